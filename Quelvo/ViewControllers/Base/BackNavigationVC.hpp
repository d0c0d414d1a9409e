#pragma once

#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

namespace ui {
class Image;
}

namespace quelvo {

// A base screen with a back arrow at the left of its header that pops it.
class BackNavigationVC : public AppNavigationVC {
public:
    BackNavigationVC() = default;
    explicit BackNavigationVC(const ui::Coder& coder) : AppNavigationVC(coder) {}

    // The white arrow "ic_arrow_left" as the header item's left button, running backAction.
    void setUpLeftBarButton() override;
    // Pops the screen, animated; nothing without a navigation controller.
    virtual void backAction();

protected:
    // The image, tinted white, as the header item's left button running backAction; nothing when
    // the header has no item.
    void setLeftBarButton(std::shared_ptr<const ui::Image> image);
};

}  // namespace quelvo
