#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/NumberFormatter.hpp"

namespace quelvo {

// An amount in đồng as the shop shows it: "1.234.567đ".
std::string formatMoney(double amount);
// The same for the booking screens, with a blank before the sign: "1.234.567 đ".
std::string formatMoneyBooking(double amount);

// Grouped digits without a currency sign ("1.234.567"); empty when the number cannot be written.
std::string formattedWithSeparator(double value);
std::string formattedWithSeparator(uint64_t value);

// The value rounded to `to` decimal places, halves away from zero.
double round(double value, int to);

namespace Formatter {
// The one number formatter behind formattedWithSeparator: "vi_VN", grouping ".", decimal style.
const foundation::NumberFormatter& withSeparator();
}  // namespace Formatter

}  // namespace quelvo
