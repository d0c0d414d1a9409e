#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class Coder;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

class TextField;

// The top bar of the home and search screens: a left icon, a white search field and a cart icon
// with a red count badge, in one row. It only reports what the person does, through its closures;
// none of them receives the text (screens read searchTextField).
class SearchHeaderView : public BuiltWhenOwned<ui::View> {
public:
    explicit SearchHeaderView(const ui::Rect& frame = {});
    // Built from an archive: the defaults and no subviews (the module never does this).
    explicit SearchHeaderView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& iconLogo();
    virtual const std::shared_ptr<ui::ImageView>& iconCart();
    virtual const std::shared_ptr<ui::Label>& labelBadgeNumber();
    virtual const std::shared_ptr<TextField>& searchTextField();
    virtual int64_t badgeNumber() const { return badgeNumber_; }
    // Below 1 hides the badge; otherwise it shows the number in plain digits, however large.
    virtual void setBadgeNumber(int64_t badgeNumber);

    std::function<void()> tapLeft;
    std::function<void()> tapRight;
    std::function<void()> textFieldDidEndEdit;
    std::function<void()> textFieldDidBeginEdit;
    std::function<void()> textFieldEditingChanged;

    virtual void didTapLeft();
    virtual void didTapRight();
    virtual void textFieldBeginEdit();
    virtual void textFieldEndEdit();
    virtual void textFieldEditingChangedValue();

protected:
    virtual void setupView();
    void build() override { setupView(); }

private:
    std::shared_ptr<ui::ImageView> makeIcon(const char* imageName, void (SearchHeaderView::*action)());

    std::shared_ptr<ui::ImageView> iconLogo_;
    std::shared_ptr<ui::ImageView> iconCart_;
    std::shared_ptr<ui::Label> labelBadgeNumber_;
    std::shared_ptr<TextField> searchTextField_;
    int64_t badgeNumber_ = 0;
};

}  // namespace quelvo
