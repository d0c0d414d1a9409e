#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Coder;
class ImageView;
class StackView;
}  // namespace ui

namespace quelvo {

class ImageTabbarButtonView;

// The bottom bar of the tab container: the home item "Đặt hàng" and the personal item "Cá nhân"
// side by side over a background picture. It draws the selection itself (the left item from the
// start) and reports each tap, after the selection has changed, through its two closures.
class TabbarButtonView : public BuiltWhenOwned<ui::View> {
public:
    explicit TabbarButtonView(const ui::Rect& frame = {});
    // Built from an archive: the defaults and no subviews (the module never does this).
    explicit TabbarButtonView(const ui::Coder& coder);

    virtual const std::shared_ptr<ImageTabbarButtonView>& firstView();
    virtual const std::shared_ptr<ImageTabbarButtonView>& secondView();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<ui::ImageView>& imageBackground();

    std::function<void()> didTapFirst;
    std::function<void()> didTapSecond;

    virtual void didTapFirstView();
    virtual void didTapSecondView();

protected:
    virtual void initLayout();
    void build() override { initLayout(); }

private:
    void select(bool first);
    std::shared_ptr<ImageTabbarButtonView> makeItem(const char* imageName, const std::string& text,
                                                    void (TabbarButtonView::*action)());

    std::shared_ptr<ImageTabbarButtonView> firstView_;
    std::shared_ptr<ImageTabbarButtonView> secondView_;
    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<ui::ImageView> imageBackground_;
};

}  // namespace quelvo
