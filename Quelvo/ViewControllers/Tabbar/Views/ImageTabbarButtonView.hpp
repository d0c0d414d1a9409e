#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class Image;
class ImageView;
class Label;
class StackView;
}  // namespace ui

namespace quelvo {

// One item of the tab bar: an icon above a label. Selected, the icon moves into a circular
// highlight at the top of the item and the item casts a shadow.
class ImageTabbarButtonView : public BuiltWhenOwned<ui::View> {
public:
    explicit ImageTabbarButtonView(const ui::Rect& frame = {});
    // Built from an archive: the defaults and no subviews (the module never does this).
    explicit ImageTabbarButtonView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::View>& viewContainIcon();
    virtual const std::shared_ptr<ui::View>& viewCornor();
    virtual const std::shared_ptr<ui::ImageView>& iconImageView();
    virtual const std::shared_ptr<ui::ImageView>& iconImageSelectView();
    virtual const std::shared_ptr<ui::Label>& labelInfo();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual bool settingSelect() const { return settingSelect_; }
    // Applies the look of the state on every set, also when it does not change.
    virtual void setSettingSelect(bool selected);
    virtual const std::shared_ptr<const ui::Image>& imageItem() const { return imageItem_; }

    // Gives the image to both icons and the text to the label.
    virtual void setup(std::shared_ptr<const ui::Image> image, const std::string& text);

protected:
    virtual void initLayout();
    void build() override { initLayout(); }

private:

    std::shared_ptr<ui::View> viewContainIcon_;
    std::shared_ptr<ui::View> viewCornor_;
    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<ui::ImageView> iconImageSelectView_;
    std::shared_ptr<ui::Label> labelInfo_;
    std::shared_ptr<ui::StackView> contentStackView_;
    bool settingSelect_ = false;
    std::shared_ptr<const ui::Image> imageItem_;
};

}  // namespace quelvo
