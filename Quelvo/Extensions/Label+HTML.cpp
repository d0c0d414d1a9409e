#include "Quelvo/Extensions/Label+HTML.hpp"

#include "platform/foundation/HTMLImport.hpp"
#include "platform/ui/Screen.hpp"

#include <unicode/unistr.h>

#include <charconv>
#include <string>

namespace quelvo {

namespace {

std::string shortestDecimal(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// UTF-16 with a byte-order mark, so the import reads every character as it is; bytes that are
// not UTF-8 become replacement characters rather than failing.
std::string utf16WithByteOrderMark(std::string_view text) {
    const auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * size_t(unicode.length()));
    for (int32_t i = 0; i < unicode.length(); ++i) {
        const char16_t unit = unicode.charAt(i);
        bytes.push_back(char(unit & 0xFF));
        bytes.push_back(char(unit >> 8));
    }
    return bytes;
}

std::string htmlMarkup(std::string_view htmlText) {
    std::string text;
    text.reserve(htmlText.size());
    for (char c : htmlText)
        if (c != '\n') text.push_back(c);
    const double fontSize = ui::Screen::main().bounds().width() / 28.84;
    // The text goes in as it is: it is markup, not plain text to escape.
    return "<span style=\"font-family: 'OpenSans'; font-size: " + shortestDecimal(fontSize) + "\">" + text +
           "</span>";
}

}  // namespace

void setHTMLFromString(ui::Label& label, std::string_view htmlText) {
    label.setAttributedText(foundation::importHTML(utf16WithByteOrderMark(htmlMarkup(htmlText))));
}

void setUnderlinedText(ui::Label& label, const std::string& text) {
    ui::TextAttributes underline;
    underline.underlineStyle = ui::UnderlineStyle::single;
    label.setAttributedText(ui::AttributedString(text, underline));
}

void configSizeToFit(ui::Label& label) {
    label.setNumberOfLines(0);
    label.setLineBreakMode(ui::LineBreakMode::byWordWrapping);
    label.sizeToFit();
}

}  // namespace quelvo
