#pragma once

#include "Quelvo/ViewControllers/Authenticate/SexType.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The sex choice of the sign-up form: the heading "Giới tính" over three radio buttons, "Chưa xác
// định" marked at first. Every tap marks the tapped option and reports it; the owner cannot read
// or set the choice.
class SelectSexView : public BuiltWhenOwned<ui::View> {
public:
    explicit SelectSexView(const ui::Rect& frame = {});
    // Never archived.
    explicit SelectSexView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Button>& buttonNone();
    virtual const std::shared_ptr<ui::Button>& buttonMale();
    virtual const std::shared_ptr<ui::Button>& buttonFemale();

    // Called after each tap, once the marks are redrawn, with the tapped option.
    std::function<void(std::optional<SexType>)> sexDidChange;

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void didTapNoneButton();
    void didTapMaleButton();
    void didTapFemaleButton();
    void choose(SexType type);
    // Redraws the marks.
    void setSexType(SexType type);
    std::shared_ptr<ui::Button> makeButton(const char* title, double imageLeftInset, void (SelectSexView::*action)());

    std::shared_ptr<ui::Button> buttonNone_;
    std::shared_ptr<ui::Button> buttonMale_;
    std::shared_ptr<ui::Button> buttonFemale_;
    SexType sexType_ = SexType::unknow;
};

}  // namespace quelvo
