/*
 * Finds the screen on top of the key window and presents popups over it. A local helper picks the
 * key window by system version. The walk then goes down containers and presented screens
 * recursively, and showPopover runs that walk on the main loop before presenting.
 */
#include "Quelvo/Extensions/ViewController+TopMost.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/TabBarController.hpp"
#include "platform/ui/Window.hpp"

#include <cstdlib>

namespace quelvo {

namespace {

std::shared_ptr<ui::Window> findKeyWindow() {
    auto& application = ui::Application::shared();
    // Systems before 13 have a single key window to ask for; later ones keep one per scene.
    if (std::atoi(ui::Device::current().systemVersion().c_str()) < 13) return application.keyWindow();
    // The first key window in the application's list wins, and finding none gives none.
    for (auto& window : application.windows())
        if (window->isKeyWindow()) return window;
    return nullptr;
}

}  // namespace

std::shared_ptr<ui::ViewController> topMostViewController() {
    auto window = findKeyWindow();
    if (!window || !window->rootViewController()) return nullptr;
    return topMostViewController(*window->rootViewController());
}

std::shared_ptr<ui::ViewController> topMostViewController(ui::ViewController& controller) {
    // A container is checked before anything it presents, and from there only its child is
    // followed.
    if (auto* navigation = dynamic_cast<ui::NavigationController*>(&controller)) {
        auto top = navigation->topViewController();
        return top ? topMostViewController(*top) : nullptr;
    }
    if (auto* tabs = dynamic_cast<ui::TabBarController*>(&controller)) {
        auto selected = tabs->selectedViewController();
        return selected ? topMostViewController(*selected) : nullptr;
    }
    if (auto presented = controller.presentedViewController()) return topMostViewController(*presented);
    // This ends the walk; shared_from_this needs the controller to be owned by a shared_ptr
    // already.
    return controller.shared_from_this();
}

void showPopover(std::shared_ptr<ui::ViewController> popup) {
    dispatch::main().async([popup = std::move(popup)] {
        auto top = topMostViewController();
        if (!top) return;
        // Styles are set only once a screen has been found, so a dropped popup is left untouched.
        popup->setModalPresentationStyle(ui::ModalPresentationStyle::overCurrentContext);
        popup->setModalTransitionStyle(ui::ModalTransitionStyle::crossDissolve);
        popup->setDefinesPresentationContext(true);
        top->present(popup, true);
    });
}

}  // namespace quelvo
