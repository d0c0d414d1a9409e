/*
 * Builds one tab-bar item from subviews that are made lazily, and switches the item between its
 * selected and unselected look. Each accessor first calls buildIfNeeded, makes its subview on the
 * first call, and returns the same one on later calls. initLayout places these subviews in a
 * vertical stack, with three more views layered over that stack. setup gives both icon views the
 * same image. setSettingSelect swaps which icon shows, styles the rounded corner view behind the
 * selected icon, and turns the shadow on the item's own layer on or off.
 */
#include "Quelvo/ViewControllers/Tabbar/Views/ImageTabbarButtonView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/ImageView+URL.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

ImageTabbarButtonView::ImageTabbarButtonView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

ImageTabbarButtonView::ImageTabbarButtonView(const ui::Coder&) { skipBuilding(); }

const std::shared_ptr<ui::View>& ImageTabbarButtonView::viewContainIcon() {
    buildIfNeeded();
    if (!viewContainIcon_) {
        viewContainIcon_ = std::make_shared<ui::View>();
        viewContainIcon_->setBackgroundColor(ui::Color::clear());
    }
    return viewContainIcon_;
}

const std::shared_ptr<ui::View>& ImageTabbarButtonView::viewCornor() {
    buildIfNeeded();
    if (!viewCornor_) {
        viewCornor_ = std::make_shared<ui::View>();
        // The first call to viewCornor also sets up the shadow on the item's layer, so the shadow
        // style exists only once the corner view has been asked for; initLayout asks for it before
        // any selection is applied.
        viewCornor_->layer().setCornerRadius(widthRatioIphoneX(22));
        viewCornor_->setClipsToBounds(true);
        viewCornor_->setBackgroundColor(ui::Color::clear());
        // The item's own shadow, invisible until the item is selected.
        layer().setShadowColor(Colors::black());
        layer().setShadowOffset({8, 8});
        layer().setShadowRadius(10);
        layer().setShadowOpacity(0);
    }
    return viewCornor_;
}

const std::shared_ptr<ui::ImageView>& ImageTabbarButtonView::iconImageView() {
    buildIfNeeded();
    if (!iconImageView_) {
        iconImageView_ = std::make_shared<ui::ImageView>();
        iconImageView_->setContentMode(ui::ContentMode::scaleAspectFit);
    }
    return iconImageView_;
}

const std::shared_ptr<ui::ImageView>& ImageTabbarButtonView::iconImageSelectView() {
    buildIfNeeded();
    if (!iconImageSelectView_) {
        iconImageSelectView_ = std::make_shared<ui::ImageView>();
        iconImageSelectView_->setContentMode(ui::ContentMode::scaleAspectFit);
        // Asked for before the view has an image, so it changes nothing: the selected icon keeps
        // the image's own colours.
        changeToColor(*iconImageSelectView_, Colors::mainColor());
    }
    return iconImageSelectView_;
}

const std::shared_ptr<ui::Label>& ImageTabbarButtonView::labelInfo() {
    buildIfNeeded();
    if (!labelInfo_) {
        labelInfo_ = std::make_shared<ui::Label>();
        labelInfo_->setTextAlignment(ui::TextAlignment::center);
        labelInfo_->setNumberOfLines(0);
        labelInfo_->setTextColor(Colors::white());
        labelInfo_->setFont(ui::Font::boldSystemFont(15));
    }
    return labelInfo_;
}

const std::shared_ptr<ui::StackView>& ImageTabbarButtonView::contentStackView() {
    buildIfNeeded();
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        contentStackView_->setAlignment(ui::StackViewAlignment::fill);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
    }
    return contentStackView_;
}

void ImageTabbarButtonView::initLayout() {
    // Later subviews draw above earlier ones: the plain icon sits over the stack, the corner view
    // over the plain icon, and the selected icon over the corner view. The two icons are direct
    // subviews of the item, not of the stack, and take their position only from constraints.
    addSubviews(*this, {contentStackView(), iconImageView(), viewCornor(), iconImageSelectView()});
    // The item starts with the unselected look until setSettingSelect says otherwise.
    iconImageSelectView()->setHidden(true);
    contentStackView()->addArrangedSubview(viewContainIcon());
    contentStackView()->addArrangedSubview(labelInfo());

    // This empty slot keeps room in the stack above the label, and the plain icon is centred on
    // it, so the label keeps its place when the icons swap.
    setConstraintWidthAndHeight(*viewContainIcon(), widthRatio(120), widthRatio(50));
    // The corner view is a widthRatio(44) square at the top centre of the item, behind the
    // selected icon.
    layout::make(viewCornor(), [](layout::Maker& m) {
        m.width.height.equalTo(widthRatio(44));
        m.top.equalToSuperview();
        m.centerX.equalToSuperview();
    });
    // The pointers are copied into locals so that the lambdas, which capture by reference, use
    // these locals instead of calling the accessors inside the maker.
    auto slot = viewContainIcon();
    layout::make(iconImageView(), [&](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(25));
        m.center.equalTo(slot);
    });
    auto corner = viewCornor();
    // The selected icon is centred on the corner view, so selection moves the icon from the slot
    // into the highlight; both icons are heightRatio(25) square.
    layout::make(iconImageSelectView(), [&](layout::Maker& m) {
        m.width.height.equalTo(heightRatio(25));
        m.center.equalTo(corner);
    });
    // Only the stack's top, bottom and centre are pinned; its width comes from the 120-wide slot
    // and from the label.
    layout::make(contentStackView(), [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.bottom.equalToSuperview();
        m.centerX.equalToSuperview();
    });
}

void ImageTabbarButtonView::setSettingSelect(bool selected) {
    settingSelect_ = selected;
    auto& corner = *viewCornor();
    // Selected: the shadow goes to 0.25, the corner view turns white at alpha 0.4 with a thin
    // silver border, and the selected icon shows. Unselected: shadow 0, border 0 and a clear
    // background; the alpha keeps its last value, which a clear, borderless view does not show.
    if (selected) {
        layer().setShadowOpacity(0.25f);
        corner.setAlpha(0.4);
        corner.layer().setBorderWidth(0.5);
        corner.setBackgroundColor(Colors::white());
        corner.layer().setBorderColor(Colors::colorSilverGround());
        iconImageView()->setHidden(true);
        iconImageSelectView()->setHidden(false);
    } else {
        layer().setShadowOpacity(0);
        corner.layer().setBorderWidth(0);
        corner.setBackgroundColor(ui::Color::clear());
        iconImageSelectView()->setHidden(true);
        iconImageView()->setHidden(false);
    }
    // On every call, whichever state was chosen, the plain icon is tinted white and the label font
    // is reset.
    changeToColor(*iconImageView(), Colors::white());
    labelInfo()->setFont(ui::Font::boldSystemFont(15));
}

void ImageTabbarButtonView::setup(std::shared_ptr<const ui::Image> image, const std::string& text) {
    // The image is kept for imageItem. The plain icon gets a copy of the pointer and the selected
    // icon takes the moved one, so both show the same image.
    imageItem_ = image;
    iconImageView()->setImage(image);
    iconImageSelectView()->setImage(std::move(image));
    labelInfo()->setText(text);
}

}  // namespace quelvo
