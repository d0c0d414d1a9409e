#include "Quelvo/Views/CommonButton.hpp"

#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"

namespace quelvo {

CommonButton::CommonButton(const ui::Rect& frame) : ui::Button(frame) {}

CommonButton::CommonButton(bool isTrailingSuperView) : CommonButton(ui::Rect{}) {
    isTrailingSuperView_ = isTrailingSuperView;
}

// The archive runs awakeFromNib once the button is built, which lays it out.
CommonButton::CommonButton(const ui::Coder&) : CommonButton(ui::Rect{}) {}

// A view under construction cannot be a parent, nor hand its inner button a weak handle to itself,
// so the layout step runs as soon as the button is owned: on first use of its parts, when it
// enters a tree, or from the archive.
void CommonButton::buildIfNeeded() {
    if (laidOut_ || weak_from_this().expired()) return;
    laidOut_ = true;
    ui::Button::awakeFromNib();
    // The base button's own title and image views join the tree on a refresh once it is owned;
    // refreshing now puts them below the picture and the inner button.
    setTitle(title(ui::ControlState::normal));
    addSubviews(*this, {backgroundButton(), button()});
    layout::make(button(), [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.trailing.equalToSuperview();
    });
    layout::make(backgroundButton(), [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.trailing.equalToSuperview();
    });
}

void CommonButton::awakeFromNib() { buildIfNeeded(); }

void CommonButton::didMoveToSuperview() {
    ui::Button::didMoveToSuperview();
    buildIfNeeded();
}

const std::shared_ptr<ui::Button>& CommonButton::button() {
    buildIfNeeded();
    if (!button_) {
        button_ = std::make_shared<ui::Button>();
        button_->titleLabel()->setFont(ui::Font::systemFont(16, ui::Font::Weight::medium));
        button_->setBackgroundColor(ui::Color::clear());
        button_->setTitleColor(ui::Color::white());
        std::weak_ptr<View> weak = weak_from_this();
        button_->addTarget(ui::ControlEvent::touchUpInside, [weak] {
            if (auto self = std::static_pointer_cast<CommonButton>(weak.lock())) self->didTapButton();
        });
    }
    return button_;
}

const std::shared_ptr<ui::ImageView>& CommonButton::backgroundButton() {
    buildIfNeeded();
    if (!backgroundButton_) {
        backgroundButton_ = std::make_shared<ui::ImageView>(getImage(ui::Image{}, "bg_button", &ui::Bundle::module()));
        backgroundButton_->setContentMode(ui::ContentMode::scaleAspectFill);
        backgroundButton_->layer().setMasksToBounds(true);
    }
    return backgroundButton_;
}

const std::shared_ptr<ui::ImageView>& CommonButton::rightIcon() {
    if (!rightIcon_) {
        rightIcon_ = std::make_shared<ui::ImageView>();
        rightIcon_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return rightIcon_;
}

void CommonButton::round(std::optional<double> cornerRadius) {
    layer().setCornerRadius(cornerRadius.value_or(heightRatio(10)));
    layer().setMasksToBounds(true);
}

void CommonButton::setup(const std::string& title, std::optional<double> cornerRadius) {
    setTitleButton(title);
    button()->setTitle(title);
    round(cornerRadius);
}

void CommonButton::setup(const std::string& title, std::optional<double> cornerRadius, double fontSize) {
    setup(title, cornerRadius);
    button()->titleLabel()->setFont(ui::Font::systemFont(fontSize, ui::Font::Weight::light));
}

void CommonButton::setup(const std::string& title, std::shared_ptr<const ui::Image> icon,
                         std::optional<double> cornerRadius) {
    setTitleButton(title);
    rightIcon()->setImage(std::move(icon));
    round(cornerRadius);
}

void CommonButton::didTapButton() {
    if (auto tap = didTap) tap();
}

}  // namespace quelvo
