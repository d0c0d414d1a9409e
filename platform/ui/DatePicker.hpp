#pragma once

#include "platform/foundation/Date.hpp"
#include "platform/ui/Control.hpp"

#include <optional>

namespace ui {

enum class DatePickerMode : int { time = 0, date = 1, dateAndTime = 2, countDownTimer = 3 };

// `inline_` stands for the platform's `inline`, a reserved word here.
enum class DatePickerStyle : int { automatic = 0, wheels = 1, compact = 2, inline_ = 3 };

// Picks a date; it starts at the present moment. Choosing a date (as turning the wheels does)
// keeps it within the minimum and maximum and sends value-changed; setting it in code sends nothing.
class DatePicker : public Control {
public:
    explicit DatePicker(const Rect& frame = {});

    foundation::Date date() const { return date_; }
    void setDate(foundation::Date date, bool animated = false);

    DatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(DatePickerMode mode) { mode_ = mode; }
    DatePickerStyle preferredDatePickerStyle() const { return preferredStyle_; }
    void setPreferredDatePickerStyle(DatePickerStyle style);
    // The style in use: automatic resolves to wheels.
    DatePickerStyle datePickerStyle() const;

    const std::optional<foundation::Date>& minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<foundation::Date> date);
    const std::optional<foundation::Date>& maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<foundation::Date> date);

    // The colour of the wheels' text; none means the default.
    const std::shared_ptr<const Color>& textColor() const { return textColor_; }
    void setTextColor(std::shared_ptr<const Color> color) { textColor_ = std::move(color); }

    // What the person does: turns the wheels to `date`.
    void selectDate(foundation::Date date);

    Size intrinsicContentSize() const override;

private:
    foundation::Date clamped(foundation::Date date) const;

    foundation::Date date_;
    DatePickerMode mode_ = DatePickerMode::dateAndTime;
    DatePickerStyle preferredStyle_ = DatePickerStyle::automatic;
    std::optional<foundation::Date> minimumDate_;
    std::optional<foundation::Date> maximumDate_;
    std::shared_ptr<const Color> textColor_;
};

}  // namespace ui
