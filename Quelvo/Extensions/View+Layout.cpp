/*
 * Layout and layer helpers for views. Every set or update constraint function funnels into
 * constrain. It pairs each requested attribute with a Rule, resolves a missing constant to that
 * rule's default, then runs one layout block that makes or updates all the constraints together.
 * Safe-area values come from the application's key window. The remaining functions read or write
 * the view's layer directly: corner masks, radius, border and shadow.
 */
#include "Quelvo/Extensions/View+Layout.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/ShapeLayer.hpp"

#include <initializer_list>
#include <utility>
#include <vector>

namespace quelvo {

namespace {

// Chooses between layout::make and layout::update for the same block.
enum class Form { make, update };

// Defaults used when the caller passes no value: width widthRatio(375), height heightRatio(50),
// horizontal edges widthRatio(16), vertical edges heightRatio(16).
double designWidth(std::optional<double> value) { return value ? *value : widthRatio(375); }
double designHeight(std::optional<double> value) { return value ? *value : heightRatio(50); }
double horizontalEdge(std::optional<double> value) { return value ? *value : widthRatio(16); }
double verticalEdge(std::optional<double> value) { return value ? *value : heightRatio(16); }

// What one helper constrains: an attribute of the builder's maker (chosen by member), the length
// it takes when the caller leaves it out, and whether it is a fixed size or an edge placed at the
// superview's same edge plus the value.
struct Rule {
    // A pointer to a member of the maker, so one Rule names the chain to use and constrain reaches
    // it with m.*attribute.
    layout::AttributeChain<1> layout::detail::Names<0>::*attribute;
    double (*fallback)(std::optional<double>);
    bool edge;
};

// One namespace-scope Rule per attribute. Length holds a reference to these, so they outlive every
// call.
constexpr Rule widthRule{&layout::Maker::width, designWidth, false};
constexpr Rule heightRule{&layout::Maker::height, designHeight, false};
constexpr Rule leadingRule{&layout::Maker::leading, horizontalEdge, true};
constexpr Rule trailingRule{&layout::Maker::trailing, horizontalEdge, true};
constexpr Rule topRule{&layout::Maker::top, verticalEdge, true};
constexpr Rule bottomRule{&layout::Maker::bottom, verticalEdge, true};

// One requested attribute, with the caller's value or none for the default.
struct Length {
    const Rule& rule;
    std::optional<double> constant;
};

void constrain(ui::View& view, Form form, std::initializer_list<Length> lengths) {
    // Defaults are scaled now, at the time of the call.
    std::vector<std::pair<const Rule*, double>> values;
    // Example: setConstraintLeadingAndTrailing(view, nullopt, 8) yields the pairs {leading,
    // widthRatio(16)} and {trailing, 8}.
    for (const auto& length : lengths) values.emplace_back(&length.rule, length.rule.fallback(length.constant));
    // Every pair goes into one block, so the two-attribute helpers apply both constraints in a
    // single make or update call.
    const layout::Block block = [&](layout::Maker& m) {
        for (const auto& [rule, value] : values) {
            // Picks the chain named by the rule's member pointer on this maker.
            auto& chain = m.*rule->attribute;
            if (rule->edge)
                chain.equalToSuperview().offset(value);
            else
                chain.equalTo(value);
        }
    };
    if (form == Form::make)
        layout::make(view, block);
    else
        layout::update(view, block);
}

}  // namespace

// Each public pair below differs only in Form: set uses layout::make and update uses
// layout::update, with the same rules and defaults.
void setConstraintWidth(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::make, {{widthRule, constant}});
}
void updateConstraintWidth(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::update, {{widthRule, constant}});
}
void setConstraintHeight(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::make, {{heightRule, constant}});
}
void updateConstraintHeight(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::update, {{heightRule, constant}});
}
void setConstraintWidthAndHeight(ui::View& view, std::optional<double> widthConstant,
                                 std::optional<double> heightConstant) {
    constrain(view, Form::make, {{widthRule, widthConstant}, {heightRule, heightConstant}});
}
void updateConstraintWidthAndHeight(ui::View& view, std::optional<double> widthConstant,
                                    std::optional<double> heightConstant) {
    constrain(view, Form::update, {{widthRule, widthConstant}, {heightRule, heightConstant}});
}

void setConstraintLeading(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::make, {{leadingRule, constant}});
}
void updateConstraintLeading(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::update, {{leadingRule, constant}});
}
void setConstraintTrailing(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::make, {{trailingRule, constant}});
}
void updateConstraintTrailing(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::update, {{trailingRule, constant}});
}
void setConstraintTop(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::make, {{topRule, constant}});
}
void updateConstraintTop(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::update, {{topRule, constant}});
}
void setConstraintBottom(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::make, {{bottomRule, constant}});
}
void updateConstraintBottom(ui::View& view, std::optional<double> constant) {
    constrain(view, Form::update, {{bottomRule, constant}});
}
void setConstraintLeadingAndTrailing(ui::View& view, std::optional<double> leadingConstant,
                                     std::optional<double> trailingConstant) {
    constrain(view, Form::make, {{leadingRule, leadingConstant}, {trailingRule, trailingConstant}});
}
void updateConstraintLeadingAndTrailing(ui::View& view, std::optional<double> leadingConstant,
                                        std::optional<double> trailingConstant) {
    constrain(view, Form::update, {{leadingRule, leadingConstant}, {trailingRule, trailingConstant}});
}
void setConstraintTopAndBottom(ui::View& view, std::optional<double> topConstant,
                               std::optional<double> bottomConstant) {
    constrain(view, Form::make, {{topRule, topConstant}, {bottomRule, bottomConstant}});
}
void updateConstraintTopAndBottom(ui::View& view, std::optional<double> topConstant,
                                  std::optional<double> bottomConstant) {
    constrain(view, Form::update, {{topRule, topConstant}, {bottomRule, bottomConstant}});
}

void addSubviews(ui::View& view, const std::vector<std::shared_ptr<ui::View>>& views) {
    for (const auto& subview : views) view.addSubview(subview);
}

// The inset comes from the key window's safe area. With no key window, top falls back to 20, and
// bottom (below) to 0.
double safeAreaTop(const ui::View&) {
    auto window = keyWindowInConnectedScenes(ui::Application::shared());
    return window ? window->safeAreaInsets().top : 20;
}

double safeAreaBottom(const ui::View&) {
    auto window = keyWindowInConnectedScenes(ui::Application::shared());
    return window ? window->safeAreaInsets().bottom : 0;
}

// Returns the first window in the application's list that reports being key. It returns nullptr
// when none does, which the safe-area helpers turn into their fallbacks.
std::shared_ptr<ui::Window> keyWindowInConnectedScenes(const ui::Application& application) {
    for (auto& window : application.windows())
        if (window->isKeyWindow()) return window;
    return nullptr;
}

// The mask path is computed once from the current bounds, so a later change of bounds does not
// reshape the mask.
void roundCorners(ui::View& view, ui::RectCorner corners, double radius) {
    auto mask = std::make_shared<ui::ShapeLayer>();
    mask->setPath(ui::BezierPath::roundedRect(view.bounds(), corners, {radius, radius}));
    view.layer().setMask(std::move(mask));
}

double cornerRadiusForView(const ui::View& view) { return view.layer().cornerRadius(); }

// Clipping follows the radius: it is on for any positive radius and off again at zero.
void setCornerRadiusForView(ui::View& view, double radius) {
    view.layer().setCornerRadius(radius);
    view.layer().setMasksToBounds(radius > 0);
}

// Reads the same layer radius as cornerRadiusForView; which corners are rounded is held in the
// masked corners, not in this value.
double topCornerRadius(const ui::View& view) { return view.layer().cornerRadius(); }

// Only the two minimum-Y corners are rounded, and clipping stays on even for a radius of 0.
void setTopCornerRadius(ui::View& view, double radius) {
    auto& layer = view.layer();
    layer.setCornerRadius(radius);
    layer.setMasksToBounds(true);
    layer.setMaskedCorners(ui::CornerMask::minXMinY | ui::CornerMask::maxXMinY);
}

// The accessors below forward straight to the view's layer, with no defaults or checks.
double borderWidth(const ui::View& view) { return view.layer().borderWidth(); }
void setBorderWidth(ui::View& view, double width) { view.layer().setBorderWidth(width); }
std::shared_ptr<const ui::Color> borderColor(const ui::View& view) { return view.layer().borderColor(); }
void setBorderColor(ui::View& view, std::shared_ptr<const ui::Color> color) {
    view.layer().setBorderColor(std::move(color));
}
double shadowRadius(const ui::View& view) { return view.layer().shadowRadius(); }
void setShadowRadius(ui::View& view, double radius) { view.layer().setShadowRadius(radius); }
float shadowOpacity(const ui::View& view) { return view.layer().shadowOpacity(); }
void setShadowOpacity(ui::View& view, float opacity) { view.layer().setShadowOpacity(opacity); }
ui::Size shadowOffset(const ui::View& view) { return view.layer().shadowOffset(); }
void setShadowOffset(ui::View& view, ui::Size offset) { view.layer().setShadowOffset(offset); }
std::shared_ptr<const ui::Color> shadowColor(const ui::View& view) { return view.layer().shadowColor(); }
void setShadowColor(ui::View& view, std::shared_ptr<const ui::Color> color) {
    view.layer().setShadowColor(std::move(color));
}

}  // namespace quelvo
