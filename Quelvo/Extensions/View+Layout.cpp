#include "Quelvo/Extensions/View+Layout.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/ShapeLayer.hpp"

namespace quelvo {

namespace {

enum class Form { make, update };

void describe(ui::View& view, Form form, const layout::Block& block) {
    if (form == Form::make)
        layout::make(view, block);
    else
        layout::update(view, block);
}

double designWidth(std::optional<double> value) { return value ? *value : widthRatio(375); }
double designHeight(std::optional<double> value) { return value ? *value : heightRatio(50); }
double horizontalEdge(std::optional<double> value) { return value ? *value : widthRatio(16); }
double verticalEdge(std::optional<double> value) { return value ? *value : heightRatio(16); }

void width(ui::View& view, Form form, std::optional<double> constant) {
    const double value = designWidth(constant);
    describe(view, form, [&](layout::Maker& m) { m.width.equalTo(value); });
}

void height(ui::View& view, Form form, std::optional<double> constant) {
    const double value = designHeight(constant);
    describe(view, form, [&](layout::Maker& m) { m.height.equalTo(value); });
}

void widthAndHeight(ui::View& view, Form form, std::optional<double> widthConstant,
                    std::optional<double> heightConstant) {
    const double w = designWidth(widthConstant), h = designHeight(heightConstant);
    describe(view, form, [&](layout::Maker& m) {
        m.width.equalTo(w);
        m.height.equalTo(h);
    });
}

void leading(ui::View& view, Form form, std::optional<double> constant) {
    const double value = horizontalEdge(constant);
    describe(view, form, [&](layout::Maker& m) { m.leading.equalToSuperview().offset(value); });
}

void trailing(ui::View& view, Form form, std::optional<double> constant) {
    const double value = horizontalEdge(constant);
    describe(view, form, [&](layout::Maker& m) { m.trailing.equalToSuperview().offset(value); });
}

void top(ui::View& view, Form form, std::optional<double> constant) {
    const double value = verticalEdge(constant);
    describe(view, form, [&](layout::Maker& m) { m.top.equalToSuperview().offset(value); });
}

void bottom(ui::View& view, Form form, std::optional<double> constant) {
    const double value = verticalEdge(constant);
    describe(view, form, [&](layout::Maker& m) { m.bottom.equalToSuperview().offset(value); });
}

void leadingAndTrailing(ui::View& view, Form form, std::optional<double> leadingConstant,
                        std::optional<double> trailingConstant) {
    const double l = horizontalEdge(leadingConstant), t = horizontalEdge(trailingConstant);
    describe(view, form, [&](layout::Maker& m) {
        m.leading.equalToSuperview().offset(l);
        m.trailing.equalToSuperview().offset(t);
    });
}

void topAndBottom(ui::View& view, Form form, std::optional<double> topConstant, std::optional<double> bottomConstant) {
    const double t = verticalEdge(topConstant), b = verticalEdge(bottomConstant);
    describe(view, form, [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(t);
        m.bottom.equalToSuperview().offset(b);
    });
}

}  // namespace

void setConstraintWidth(ui::View& view, std::optional<double> constant) { width(view, Form::make, constant); }
void updateConstraintWidth(ui::View& view, std::optional<double> constant) { width(view, Form::update, constant); }
void setConstraintHeight(ui::View& view, std::optional<double> constant) { height(view, Form::make, constant); }
void updateConstraintHeight(ui::View& view, std::optional<double> constant) { height(view, Form::update, constant); }

void setConstraintWidthAndHeight(ui::View& view, std::optional<double> widthConstant,
                                 std::optional<double> heightConstant) {
    widthAndHeight(view, Form::make, widthConstant, heightConstant);
}
void updateConstraintWidthAndHeight(ui::View& view, std::optional<double> widthConstant,
                                    std::optional<double> heightConstant) {
    widthAndHeight(view, Form::update, widthConstant, heightConstant);
}

void setConstraintLeading(ui::View& view, std::optional<double> constant) { leading(view, Form::make, constant); }
void updateConstraintLeading(ui::View& view, std::optional<double> constant) { leading(view, Form::update, constant); }
void setConstraintTrailing(ui::View& view, std::optional<double> constant) { trailing(view, Form::make, constant); }
void updateConstraintTrailing(ui::View& view, std::optional<double> constant) {
    trailing(view, Form::update, constant);
}
void setConstraintTop(ui::View& view, std::optional<double> constant) { top(view, Form::make, constant); }
void updateConstraintTop(ui::View& view, std::optional<double> constant) { top(view, Form::update, constant); }
void setConstraintBottom(ui::View& view, std::optional<double> constant) { bottom(view, Form::make, constant); }
void updateConstraintBottom(ui::View& view, std::optional<double> constant) { bottom(view, Form::update, constant); }

void setConstraintLeadingAndTrailing(ui::View& view, std::optional<double> leadingConstant,
                                     std::optional<double> trailingConstant) {
    leadingAndTrailing(view, Form::make, leadingConstant, trailingConstant);
}
void updateConstraintLeadingAndTrailing(ui::View& view, std::optional<double> leadingConstant,
                                        std::optional<double> trailingConstant) {
    leadingAndTrailing(view, Form::update, leadingConstant, trailingConstant);
}
void setConstraintTopAndBottom(ui::View& view, std::optional<double> topConstant,
                               std::optional<double> bottomConstant) {
    topAndBottom(view, Form::make, topConstant, bottomConstant);
}
void updateConstraintTopAndBottom(ui::View& view, std::optional<double> topConstant,
                                  std::optional<double> bottomConstant) {
    topAndBottom(view, Form::update, topConstant, bottomConstant);
}

void addSubviews(ui::View& view, const std::vector<std::shared_ptr<ui::View>>& views) {
    for (const auto& subview : views) view.addSubview(subview);
}

double safeAreaTop(const ui::View&) {
    auto window = keyWindowInConnectedScenes(ui::Application::shared());
    return window ? window->safeAreaInsets().top : 20;
}

double safeAreaBottom(const ui::View&) {
    auto window = keyWindowInConnectedScenes(ui::Application::shared());
    return window ? window->safeAreaInsets().bottom : 0;
}

std::shared_ptr<ui::Window> keyWindowInConnectedScenes(const ui::Application& application) {
    for (auto& window : application.windows())
        if (window->isKeyWindow()) return window;
    return nullptr;
}

void roundCorners(ui::View& view, ui::RectCorner corners, double radius) {
    auto mask = std::make_shared<ui::ShapeLayer>();
    mask->setPath(ui::BezierPath::roundedRect(view.bounds(), corners, {radius, radius}));
    view.layer().setMask(std::move(mask));
}

double cornerRadiusForView(const ui::View& view) { return view.layer().cornerRadius(); }

void setCornerRadiusForView(ui::View& view, double radius) {
    view.layer().setCornerRadius(radius);
    view.layer().setMasksToBounds(radius > 0);
}

double topCornerRadius(const ui::View& view) { return view.layer().cornerRadius(); }

void setTopCornerRadius(ui::View& view, double radius) {
    auto& layer = view.layer();
    layer.setCornerRadius(radius);
    layer.setMasksToBounds(true);
    layer.setMaskedCorners(ui::CornerMask::minXMinY | ui::CornerMask::maxXMinY);
}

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
