#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The switch between a home address ("Nhà riêng") and an office address ("Văn phòng"): the chosen
// one filled in the brand colour. A tap tells the owner first, then shows the tapped choice; the
// owner may also set the choice, which tells nobody.
class TypeAddressView : public BuiltWhenOwned<ui::View> {
public:
    explicit TypeAddressView(const ui::Rect& frame = {});
    // The chooser is only made in code.
    explicit TypeAddressView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Button>& buttonOffice();
    virtual const std::shared_ptr<ui::Button>& buttonHome();

    // True: home is chosen. Setting it restyles both buttons, even to the same value.
    virtual bool isSelectHome() const { return isSelectHome_; }
    virtual void setIsSelectHome(bool selectHome);

    // Run on every tap of the button, chosen or not.
    std::function<void()> didTapHome;
    std::function<void()> didTapOffice;

    virtual void tappedHome();
    virtual void tappedOffice();

protected:
    virtual void setupUI();
    void build() override { setupUI(); }

private:
    std::shared_ptr<ui::Button> buttonOffice_;
    std::shared_ptr<ui::Button> buttonHome_;
    bool isSelectHome_ = true;
};

}  // namespace quelvo
