/*
 * Holds a date kept within optional bounds. Changing a bound re-clamps the date silently. Only
 * selectDate sends value-changed, and only when the clamped date differs from the current one.
 */
#include "platform/ui/DatePicker.hpp"

namespace ui {

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(foundation::Date::now()) {}

foundation::Date DatePicker::clamped(foundation::Date date) const {
    // The minimum is checked first. If the minimum lies after the maximum, a date before the
    // minimum becomes the minimum and a later one becomes the maximum.
    if (minimumDate_ && date < *minimumDate_) return *minimumDate_;
    if (maximumDate_ && date > *maximumDate_) return *maximumDate_;
    return date;
}

void DatePicker::setDate(foundation::Date date, bool animated) { date_ = clamped(date); }

void DatePicker::setPreferredDatePickerStyle(DatePickerStyle style) {
    preferredStyle_ = style;
    // The intrinsic size depends on the style, so it must be measured again.
    invalidateIntrinsicContentSize();
}

DatePickerStyle DatePicker::datePickerStyle() const {
    return preferredStyle_ == DatePickerStyle::automatic ? DatePickerStyle::wheels : preferredStyle_;
}

void DatePicker::setMinimumDate(std::optional<foundation::Date> date) {
    minimumDate_ = date;
    date_ = clamped(date_);
}

void DatePicker::setMaximumDate(std::optional<foundation::Date> date) {
    maximumDate_ = date;
    date_ = clamped(date_);
}

void DatePicker::selectDate(foundation::Date date) {
    if (!isEnabled()) return;
    auto chosen = clamped(date);
    // Example: at the maximum already, choosing a later date clamps back to the same date and
    // sends nothing.
    if (chosen == date_) return;
    date_ = chosen;
    sendActions(ControlEvent::valueChanged);
}

Size DatePicker::intrinsicContentSize() const {
    // Automatic resolves to wheels, so it takes the default 320 by 216.
    switch (datePickerStyle()) {
        case DatePickerStyle::compact: return {120, 34};
        case DatePickerStyle::inline_: return {320, 360};
        default: return {320, 216};
    }
}

}  // namespace ui
