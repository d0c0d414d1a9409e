/*
 * Applies the module's popup presentation settings to a popup and presents it, either over a given
 * controller at once or over the top-most screen on a later main-loop turn.
 */
#include "Quelvo/Extensions/ViewController+Popover.hpp"

#include "Quelvo/Extensions/ViewController+TopMost.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/ui/Presentation.hpp"

namespace quelvo {

void presentPopover(const std::shared_ptr<ui::ViewController>& popup, ui::ViewController& viewController) {
    popup->setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
    popup->setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
    popup->setDefinesPresentationContext(true);
    viewController.present(popup, true);
}

void presentPopoverOnTopMost(std::shared_ptr<ui::ViewController> popup) {
    dispatch::main().async([popup = std::move(popup)] {
        // The top-most screen is looked up when the queued work runs, not at the call.
        auto top = topMostViewController();
        if (!top) return;
        presentPopover(popup, *top);
    });
}

}  // namespace quelvo
