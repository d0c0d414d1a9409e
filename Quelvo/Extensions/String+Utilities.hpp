#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Date.hpp"
#include "platform/ui/Font.hpp"

namespace quelvo {

// Character references replaced in one left-to-right pass: numeric ones (decimal and hex) and a
// few named ones. What cannot be decoded stays as written, and a decoded "&" is not read again.
std::string stringByDecodingHTMLEntities(const std::string& text);

// The plain text of the text read as an HTML document; the text itself when it cannot be read.
std::string htmlDecoded(const std::string& text);

// Width in points of the text on one line; without a font, the default font applies.
double textWidth(const std::string& text, const std::optional<ui::Font>& font);

bool checkValidationEmail(const std::string& text);
// Exactly ten characters, whatever they are.
bool checkPhoneNumber(const std::string& text);

// Server dates are fixed-format: they are read with a POSIX locale and the Gregorian calendar,
// in the device's time zone, so the device's own locale or calendar cannot change the result.
std::optional<foundation::Date> convertStringtoDateWith(const std::string& text,
                                                        const std::string& format = "dd/MM/yyyy");
// The date text re-written from one pattern into another; empty when it does not parse.
std::string toDateFormat(const std::string& text, const std::string& format = "yyyy-MM-dd'T'HH:mm:ss.SSS",
                         const std::string& returnFormat = "HH:mm dd/MM/yyyy");

// The text's user-perceived characters, in order.
std::vector<std::string> charactersArray(const std::string& text);

}  // namespace quelvo
