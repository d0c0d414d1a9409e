/*
 * Puts a back arrow in the screen's header. setUpLeftBarButton loads the arrow image from the
 * module bundle. setLeftBarButton wraps it in a plain bar item that calls backAction, and
 * backAction pops the navigation stack.
 */
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/NavigationItem.hpp"

namespace quelvo {

void BackNavigationVC::setUpLeftBarButton() {
    setLeftBarButton(getImage(ui::Image{}, "ic_arrow_left", &ui::Bundle::module()));
}

void BackNavigationVC::setLeftBarButton(std::shared_ptr<const ui::Image> image) {
    auto item = std::make_shared<ui::BarButtonItem>(std::move(image), ui::BarButtonItemStyle::plain,
                                                    weakAction(*this, &BackNavigationVC::backAction));
    // The bar item is built before the header item is checked, so with no header item it is
    // dropped.
    auto navItem = firstNavItem();
    if (!navItem) return;
    navItem->setLeftBarButtonItem(item);
    item->setTintColor(ui::Color::white());
}

void BackNavigationVC::backAction() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace quelvo
