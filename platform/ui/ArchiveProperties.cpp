/*
 * Applies one archive setting, a key with its JSON value, to a view, turning the JSON into the
 * platform's value types and throwing BadValue with a description of the expected form when the
 * value is of the wrong kind. apply tries the view as each platform class in turn through
 * dynamic_cast. Each class's function returns false for a key it does not know, so the key falls
 * through to the next class and last to the plain View settings. A false result from apply means
 * no function took the key. The small readers check the JSON kind before reading, so get<> is only
 * reached on a value of the right kind; a missing image is the one case that only prints a message
 * instead of throwing.
 */
#include "platform/ui/ArchiveProperties.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/TextView.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <functional>
#include <map>
#include <utility>

namespace ui {

namespace {

using json = nlohmann::json;
using BadValue = ArchiveProperties::BadValue;

// is_number holds for whole and fractional JSON numbers alike, so "alpha": 1 and "alpha": 0.5 both
// pass and come back as double.
double number(const json& value) {
    if (!value.is_number()) throw BadValue("a number");
    return value.get<double>();
}

// is_number_integer is false for a JSON float, so "tag": 2.0 throws even though its value is
// whole.
int integer(const json& value) {
    if (!value.is_number_integer()) throw BadValue("a whole number");
    return value.get<int>();
}

// No number or text is taken as a truth value: 0, 1 and "true" all throw.
bool boolean(const json& value) {
    if (!value.is_boolean()) throw BadValue("true or false");
    return value.get<bool>();
}

// Only a JSON string passes; a number such as 5 is not turned into "5".
std::string text(const json& value) {
    if (!value.is_string()) throw BadValue("a text");
    return value.get<std::string>();
}

// The array must have exactly `count` elements, all numbers; `what` shows the expected shape in
// the message, so [0, 0, 100] for a rect throws "[x, y, width, height]".
std::vector<double> numbers(const json& value, size_t count, const char* what) {
    if (!value.is_array() || value.size() != count) throw BadValue(what);
    std::vector<double> list;
    for (const auto& element : value) {
        if (!element.is_number()) throw BadValue(what);
        list.push_back(element.get<double>());
    }
    return list;
}

// Order is x, y, width, height: [0, 0, 320, 44] is a 320 by 44 rectangle at the origin.
Rect rect(const json& value) {
    auto v = numbers(value, 4, "[x, y, width, height]");
    return {v[0], v[1], v[2], v[3]};
}

// Order is top, left, bottom, right: [8, 16, 8, 16] gives 8 above and below and 16 at the sides.
EdgeInsets insets(const json& value) {
    auto v = numbers(value, 4, "[top, left, bottom, right]");
    return {v[0], v[1], v[2], v[3]};
}

// One of the names; `what` lists them for the message.
template <typename E>
E named(const json& value, const std::map<std::string, E>& names) {
    // The accepted names are joined for the message; a std::map iterates in key order, so for the
    // axes the list reads "horizontal, vertical".
    std::string list;
    for (const auto& [name, unused] : names) list += (list.empty() ? "" : ", ") + name;
    // A value that is not a string and a string that is not a key both throw the same message,
    // which lists every accepted name.
    if (!value.is_string() || !names.count(value.get<std::string>())) throw BadValue("one of " + list);
    return names.at(value.get<std::string>());
}

// A colour is either a name from the table or a hex string with '#'; names are looked up first.
std::shared_ptr<const Color> color(const json& value) {
    // The table holds the Color factory functions, and one is called on each lookup rather than
    // its result being stored here.
    static const std::map<std::string, std::function<std::shared_ptr<const Color>()>> colors = {
        {"white", Color::white},         {"black", Color::black},   {"clear", Color::clear},
        {"red", Color::red},             {"green", Color::green},   {"blue", Color::blue},
        {"yellow", Color::yellow},       {"orange", Color::orange}, {"lightGray", Color::lightGray},
        {"gray", Color::gray},           {"darkGray", Color::darkGray}, {"systemBlue", Color::systemBlue},
    };
    const char* expected = "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or a colour's name";
    if (!value.is_string()) throw BadValue(expected);
    const std::string name = value.get<std::string>();
    if (auto found = colors.find(name); found != colors.end()) return found->second();
    // Only "#RRGGBB" (7 characters) or "#RRGGBBAA" (9 characters) gets past this point; "#FFF"
    // throws.
    if ((name.size() != 7 && name.size() != 9) || name[0] != '#') throw BadValue(expected);
    // Every character after '#' must be a hex digit, so the later std::stoi calls always get two
    // valid digits.
    for (size_t i = 1; i < name.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) throw BadValue(expected);
    // Each channel is two hex digits scaled to 0…1: for "#FF8000" red is 255/255 = 1.0, green
    // 128/255 ≈ 0.502 and blue 0/255 = 0.
    auto channel = [&](size_t at) { return std::stoi(name.substr(at, 2), nullptr, 16) / 255.0; };
    // Alpha is the fourth pair when the string has 9 characters and fully opaque (1.0) otherwise.
    return Color::make(channel(1), channel(3), channel(5), name.size() == 9 ? channel(7) : 1.0);
}

// "size" is required and "weight" and "name" are optional; a weight only matters when the system
// font is used.
Font font(const json& value) {
    static const std::map<std::string, Font::Weight> weights = {
        {"ultraLight", Font::Weight::ultraLight}, {"thin", Font::Weight::thin},
        {"light", Font::Weight::light},           {"regular", Font::Weight::regular},
        {"medium", Font::Weight::medium},         {"semibold", Font::Weight::semibold},
        {"bold", Font::Weight::bold},             {"heavy", Font::Weight::heavy},
        {"black", Font::Weight::black},
    };
    // Without an object holding "size" the message shows an example form instead of naming the
    // missing key.
    if (!value.is_object() || !value.contains("size")) throw BadValue("a font: {\"size\": 15, \"weight\": \"bold\"}");
    double size = number(value["size"]);
    // When Font::named gives nothing for the custom name, no error is raised and the system font
    // of the same size and weight is used instead.
    if (value.contains("name")) {
        if (auto custom = Font::named(text(value["name"]), size)) return *custom;
    }
    // Weight defaults to regular; an unknown weight name throws with the list of the nine accepted
    // names.
    return Font::systemFont(size, value.contains("weight") ? named(value["weight"], weights) : Font::Weight::regular);
}

// The value must be text; when no image of that name is in the bundle, a console message names it
// and the empty result is still returned to the setter, so the archive keeps loading.
std::shared_ptr<const Image> image(const json& value, const Bundle& bundle) {
    std::string name = text(value);
    auto found = Image::named(name, bundle);
    if (!found) foundation::Console::shared().print("Could not load the \"" + name + "\" image referenced from an archive");
    return found;
}

// A value for each state given: one for the normal state, or an object by state.
template <typename T>
void perState(const json& value, const std::function<T(const json&)>& read,
              const std::function<void(T, ControlState)>& set) {
    // The four state names accepted as keys of an object value.
    static const std::map<std::string, ControlState> states = {{"normal", ControlState::normal},
                                                               {"highlighted", ControlState::highlighted},
                                                               {"selected", ControlState::selected},
                                                               {"disabled", ControlState::disabled}};
    // A non-object value applies to the normal state only: "title": "OK" becomes set("OK",
    // normal); an object such as {"normal": "OK", "disabled": "…"} calls set once per key, and an
    // unknown state key throws.
    if (!value.is_object()) return set(read(value), ControlState::normal);
    for (const auto& [state, stateValue] : value.items()) set(read(stateValue), named(json(state), states));
}

// The five alignment names; any other text throws with that list.
TextAlignment alignment(const json& value) {
    return named(value, std::map<std::string, TextAlignment>{{"left", TextAlignment::left},
                                                             {"center", TextAlignment::center},
                                                             {"right", TextAlignment::right},
                                                             {"justified", TextAlignment::justified},
                                                             {"natural", TextAlignment::natural}});
}

// Priorities run from 1 to 1000 inclusive, and fractions are allowed: 750.5 passes, while 0 and
// 1001 throw.
LayoutPriority priority(const json& value) {
    double raw = number(value);
    if (raw < 1 || raw > 1000) throw BadValue("a priority from 1 to 1000");
    return LayoutPriority(float(raw));
}

// Priorities by axis: {"horizontal": 251, "vertical": 750}.
void byAxis(const json& value, const std::function<void(LayoutPriority, Axis)>& set) {
    static const std::map<std::string, Axis> axes = {{"horizontal", Axis::horizontal}, {"vertical", Axis::vertical}};
    if (!value.is_object()) throw BadValue("priorities by axis: {\"horizontal\": 251, \"vertical\": 750}");
    for (const auto& [axis, raw] : value.items()) set(priority(raw), named(json(axis), axes));
}

// Settings every View takes; it runs last in apply's chain, so its false means the key is unknown
// for this view.
bool applyView(View& view, const std::string& key, const json& value) {
    static const std::map<std::string, ContentMode> modes = {
        {"scaleToFill", ContentMode::scaleToFill}, {"scaleAspectFit", ContentMode::scaleAspectFit},
        {"scaleAspectFill", ContentMode::scaleAspectFill}, {"redraw", ContentMode::redraw},
        {"center", ContentMode::center}, {"top", ContentMode::top}, {"bottom", ContentMode::bottom},
        {"left", ContentMode::left}, {"right", ContentMode::right}, {"topLeft", ContentMode::topLeft},
        {"topRight", ContentMode::topRight}, {"bottomLeft", ContentMode::bottomLeft},
        {"bottomRight", ContentMode::bottomRight}};
    // cornerRadius, borderWidth and borderColor go to the view's layer instead of the view itself.
    if (key == "frame") view.setFrame(rect(value));
    else if (key == "backgroundColor") view.setBackgroundColor(color(value));
    else if (key == "hidden") view.setHidden(boolean(value));
    else if (key == "alpha") view.setAlpha(number(value));
    else if (key == "userInteractionEnabled") view.setUserInteractionEnabled(boolean(value));
    else if (key == "tag") view.setTag(integer(value));
    else if (key == "accessibilityIdentifier") view.setAccessibilityIdentifier(text(value));
    else if (key == "contentMode") view.setContentMode(named(value, modes));
    else if (key == "clipsToBounds") view.setClipsToBounds(boolean(value));
    else if (key == "cornerRadius") view.layer().setCornerRadius(number(value));
    else if (key == "borderWidth") view.layer().setBorderWidth(number(value));
    else if (key == "borderColor") view.layer().setBorderColor(color(value));
    else if (key == "tintColor") view.setTintColor(color(value));
    else if (key == "translatesAutoresizingMaskIntoConstraints") view.setTranslatesAutoresizingMaskIntoConstraints(boolean(value));
    else if (key == "layoutMargins") view.setLayoutMargins(insets(value));
    else if (key == "contentHuggingPriority")
        byAxis(value, [&](LayoutPriority p, Axis axis) { view.setContentHuggingPriority(p, axis); });
    else if (key == "contentCompressionResistancePriority")
        byAxis(value, [&](LayoutPriority p, Axis axis) { view.setContentCompressionResistancePriority(p, axis); });
    else return false;
    return true;
}

// Label settings; font and textAlignment use the same readers as TextView and TextField.
bool applyLabel(Label& label, const std::string& key, const json& value) {
    if (key == "text") label.setText(text(value));
    else if (key == "textColor") label.setTextColor(color(value));
    else if (key == "font") label.setFont(font(value));
    else if (key == "textAlignment") label.setTextAlignment(alignment(value));
    else if (key == "numberOfLines") label.setNumberOfLines(integer(value));
    else if (key == "adjustsFontSizeToFitWidth") label.setAdjustsFontSizeToFitWidth(boolean(value));
    else if (key == "minimumScaleFactor") label.setMinimumScaleFactor(number(value));
    else return false;
    return true;
}

// apply's chain stops only on true, so a key a more specific function declines is tried here and
// then in the later functions down to applyView.
bool applyControl(Control& control, const std::string& key, const json& value) {
    if (key == "enabled") control.setEnabled(boolean(value));
    else if (key == "selected") control.setSelected(boolean(value));
    else return false;
    return true;
}

// title, titleColor, image and backgroundImage accept one value or an object by control state;
// font is set on the button's titleLabel.
bool applyButton(Button& button, const std::string& key, const json& value, const Bundle& bundle) {
    using ImageRef = std::shared_ptr<const Image>;
    using ColorRef = std::shared_ptr<const Color>;
    // Binds the bundle so image reading fits the one-argument read function perState takes.
    auto readImage = [&bundle](const json& v) { return image(v, bundle); };
    if (key == "title")
        perState<std::string>(value, text, [&](std::string t, ControlState s) { button.setTitle(std::move(t), s); });
    else if (key == "titleColor")
        perState<ColorRef>(value, color, [&](ColorRef c, ControlState s) { button.setTitleColor(std::move(c), s); });
    else if (key == "image")
        perState<ImageRef>(value, readImage, [&](ImageRef i, ControlState s) { button.setImage(std::move(i), s); });
    else if (key == "backgroundImage")
        perState<ImageRef>(value, readImage,
                           [&](ImageRef i, ControlState s) { button.setBackgroundImage(std::move(i), s); });
    else if (key == "font") button.titleLabel()->setFont(font(value));
    else if (key == "contentEdgeInsets") button.setContentEdgeInsets(insets(value));
    else if (key == "titleEdgeInsets") button.setTitleEdgeInsets(insets(value));
    else if (key == "imageEdgeInsets") button.setImageEdgeInsets(insets(value));
    else return false;
    return true;
}

// TextView settings; "text" is only reached here for a view that is not a Button or TextField and
// whose Label function (if any) declined it.
bool applyTextView(TextView& textView, const std::string& key, const json& value) {
    if (key == "text") textView.setText(text(value));
    else if (key == "textColor") textView.setTextColor(color(value));
    else if (key == "font") textView.setFont(font(value));
    else if (key == "textAlignment") textView.setTextAlignment(alignment(value));
    else if (key == "editable") textView.setEditable(boolean(value));
    else if (key == "selectable") textView.setSelectable(boolean(value));
    else if (key == "textContainerInset") textView.setTextContainerInset(insets(value));
    else return false;
    return true;
}

// TextField settings, tried right after Button so a field's "text" and "font" are taken here
// before later functions are tried.
bool applyTextField(TextField& field, const std::string& key, const json& value) {
    if (key == "text") field.setText(text(value));
    else if (key == "placeholder") field.setPlaceholder(text(value));
    else if (key == "textColor") field.setTextColor(color(value));
    else if (key == "font") field.setFont(font(value));
    else if (key == "textAlignment") field.setTextAlignment(alignment(value));
    else if (key == "secureTextEntry") field.setSecureTextEntry(boolean(value));
    else return false;
    return true;
}

// Stack axis, distribution and alignment each accept only the names listed with them; spacing is a
// plain number.
bool applyStackView(StackView& stack, const std::string& key, const json& value) {
    if (key == "axis")
        stack.setAxis(named(value, std::map<std::string, Axis>{{"horizontal", Axis::horizontal}, {"vertical", Axis::vertical}}));
    else if (key == "distribution")
        stack.setDistribution(named(value, std::map<std::string, StackViewDistribution>{
                                               {"fill", StackViewDistribution::fill},
                                               {"fillEqually", StackViewDistribution::fillEqually},
                                               {"fillProportionally", StackViewDistribution::fillProportionally},
                                               {"equalSpacing", StackViewDistribution::equalSpacing},
                                               {"equalCentering", StackViewDistribution::equalCentering}}));
    else if (key == "alignment")
        stack.setAlignment(named(value, std::map<std::string, StackViewAlignment>{
                                            {"fill", StackViewAlignment::fill},
                                            {"leading", StackViewAlignment::leading},
                                            {"top", StackViewAlignment::top},
                                            {"center", StackViewAlignment::center},
                                            {"trailing", StackViewAlignment::trailing},
                                            {"bottom", StackViewAlignment::bottom}}));
    else if (key == "spacing") stack.setSpacing(number(value));
    else if (key == "layoutMarginsRelativeArrangement") stack.setLayoutMarginsRelativeArrangement(boolean(value));
    else return false;
    return true;
}

// ScrollView settings; a TableView that declines a key is tried here next, when it is a
// ScrollView.
bool applyScrollView(ScrollView& scroll, const std::string& key, const json& value) {
    if (key == "scrollEnabled") scroll.setScrollEnabled(boolean(value));
    else if (key == "bounces") scroll.setBounces(boolean(value));
    else if (key == "showsVerticalScrollIndicator") scroll.setShowsVerticalScrollIndicator(boolean(value));
    else if (key == "showsHorizontalScrollIndicator") scroll.setShowsHorizontalScrollIndicator(boolean(value));
    else if (key == "contentInset") scroll.setContentInset(insets(value));
    else return false;
    return true;
}

// Heights take a number or the text "automatic"; any other text goes to number and throws "a
// number".
bool applyTableView(TableView& table, const std::string& key, const json& value) {
    auto height = [](const json& v) {
        return v.is_string() && v.get<std::string>() == "automatic" ? TableView::automaticDimension : number(v);
    };
    if (key == "rowHeight") table.setRowHeight(height(value));
    else if (key == "estimatedRowHeight") table.setEstimatedRowHeight(height(value));
    else if (key == "sectionHeaderHeight") table.setSectionHeaderHeight(height(value));
    else if (key == "sectionFooterHeight") table.setSectionFooterHeight(height(value));
    else if (key == "separatorStyle")
        table.setSeparatorStyle(named(value, std::map<std::string, TableViewCellSeparatorStyle>{
                                                 {"none", TableViewCellSeparatorStyle::none},
                                                 {"singleLine", TableViewCellSeparatorStyle::singleLine}}));
    else if (key == "separatorColor") table.setSeparatorColor(color(value));
    else if (key == "allowsSelection") table.setAllowsSelection(boolean(value));
    else return false;
    return true;
}

// The only cell setting; its "default" name maps to default_.
bool applyTableViewCell(TableViewCell& cell, const std::string& key, const json& value) {
    if (key != "selectionStyle") return false;
    cell.setSelectionStyle(named(value, std::map<std::string, TableViewCellSelectionStyle>{
                                            {"none", TableViewCellSelectionStyle::none},
                                            {"blue", TableViewCellSelectionStyle::blue},
                                            {"gray", TableViewCellSelectionStyle::gray},
                                            {"default", TableViewCellSelectionStyle::default_}}));
    return true;
}

// The seven colour keys share one table of member-function pointers, so each goes through color()
// the same way before its setter is called.
bool applyCalendarView(CalendarView& calendar, const std::string& key, const json& value) {
    using ColorSetter = void (CalendarView::*)(std::shared_ptr<const Color>);
    static const std::map<std::string, ColorSetter> colors = {
        {"headerTitleColor", &CalendarView::setHeaderTitleColor},
        {"weekdayTextColor", &CalendarView::setWeekdayTextColor},
        {"titleDefaultColor", &CalendarView::setTitleDefaultColor},
        {"titlePlaceholderColor", &CalendarView::setTitlePlaceholderColor},
        {"titleSelectionColor", &CalendarView::setTitleSelectionColor},
        {"selectionColor", &CalendarView::setSelectionColor},
        {"todayColor", &CalendarView::setTodayColor}};
    // A key found in the table calls that setter on this calendar through its member-function
    // pointer.
    if (auto setter = colors.find(key); setter != colors.end()) (calendar.*(setter->second))(color(value));
    else if (key == "locale") calendar.setLocale(foundation::Locale(text(value)));
    else if (key == "headerDateFormat") calendar.setHeaderDateFormat(text(value));
    else if (key == "firstWeekday") {
        int weekday = integer(value);
        // 1 is Sunday and 7 Saturday, so 0 and 8 throw.
        if (weekday < 1 || weekday > 7) throw BadValue("a weekday from 1 (Sunday) to 7 (Saturday)");
        calendar.setFirstWeekday(weekday);
    } else return false;
    return true;
}

// The view as T when it is one, and the setting applied by `apply`.
template <typename T, typename Apply>
bool as(View& view, Apply apply) {
    // False when the view is not a T, or when it is one and `apply` declines the key; either way
    // apply's chain goes on.
    auto* typed = dynamic_cast<T*>(&view);
    return typed && apply(*typed);
}

}  // namespace

// The || chain stops at the first function that takes the key. A BadValue thrown by the reader of
// the function that took it leaves apply at once, so the value is not tried elsewhere. Example:
// "hidden" on a Label is declined by each class function that matches the view and then set by
// applyView, returning true.
bool ArchiveProperties::apply(View& view, const std::string& key, const json& value, const Bundle& bundle) {
    // The most derived platform classes first, so a name two of them share goes to the right one.
    return as<Button>(view, [&](Button& v) { return applyButton(v, key, value, bundle); }) ||
           as<TextField>(view, [&](TextField& v) { return applyTextField(v, key, value); }) ||
           as<Control>(view, [&](Control& v) { return applyControl(v, key, value); }) ||
           as<Label>(view, [&](Label& v) { return applyLabel(v, key, value); }) ||
           as<ImageView>(view, [&](ImageView& v) { return key == "image" && (v.setImage(image(value, bundle)), true); }) ||
           as<TextView>(view, [&](TextView& v) { return applyTextView(v, key, value); }) ||
           as<TableView>(view, [&](TableView& v) { return applyTableView(v, key, value); }) ||
           as<ScrollView>(view, [&](ScrollView& v) { return applyScrollView(v, key, value); }) ||
           as<StackView>(view, [&](StackView& v) { return applyStackView(v, key, value); }) ||
           as<TableViewCell>(view, [&](TableViewCell& v) { return applyTableViewCell(v, key, value); }) ||
           as<CalendarView>(view, [&](CalendarView& v) { return applyCalendarView(v, key, value); }) ||
           applyView(view, key, value);
}

}  // namespace ui
