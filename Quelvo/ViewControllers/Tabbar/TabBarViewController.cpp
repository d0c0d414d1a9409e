/*
 * The container loads the home and personal screens' views in viewDidLoad and stacks both under a
 * bottom tab bar. It shows only the view whose tag matches the selected tab. The bar's two taps
 * switch tabs, and the second also refreshes the personal screen's data. Every navigation callback
 * of the two screens goes through onNavigation. onNavigation takes the container from a weak
 * handle and defers the push or pop to the main loop on the container's navigation controller.
 * With no container or no navigation controller, nothing happens.
 */
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Address/AddressViewController.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeSearchViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"
#include "Quelvo/ViewControllers/Personal/MyOrder/MyOrderViewController.hpp"
#include "Quelvo/ViewControllers/Personal/PersonalViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/Views/TabbarButtonView.hpp"
#include "Quelvo/ViewControllers/WebView/WebViewController.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

// Default path: fresh home and personal screens, handed to the protected constructor.
TabBarViewController::TabBarViewController()
    : TabBarViewController(std::make_shared<HomeViewController>(), std::make_shared<PersonalViewController>()) {}

// The coder path also makes its own fresh tab screens, as the default constructor does.
TabBarViewController::TabBarViewController(const ui::Coder& coder)
    : ui::ViewController(coder),
      homeViewController_(std::make_shared<HomeViewController>()),
      personalViewController_(std::make_shared<PersonalViewController>()) {}

TabBarViewController::TabBarViewController(std::shared_ptr<HomeViewController> home,
                                           std::shared_ptr<PersonalViewController> personal)
    : homeViewController_(std::move(home)), personalViewController_(std::move(personal)) {}

const std::shared_ptr<TabbarButtonView>& TabBarViewController::tabbarButtonView() {
    if (!tabbarButtonView_) tabbarButtonView_ = std::make_shared<TabbarButtonView>();
    return tabbarButtonView_;
}

void TabBarViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupUI();
    tabBarAction();
    handleHomeClouser();
    handlePersonalClouser();
}

void TabBarViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    homeViewController()->searchHeaderView()->setBadgeNumber(CartManager::shared().totalQuantity());
}

void TabBarViewController::setupUI() {
    // Reading the views loads them: the home screen sets itself up (and starts its loading) first.
    viewBody_.push_back(homeViewController()->view());
    viewBody_.push_back(personalViewController()->view());
    auto root = view();
    for (size_t i = 0; i < viewBody_.size(); ++i) {
        auto& tabView = viewBody_[i];
        root->addSubview(tabView);
        // The tag is the view's position in viewBody_, home first; selectedTab shows the view
        // whose tag equals index(tab).
        tabView->setTag(int(i));
        layout::make(tabView, [](layout::Maker& m) {
            m.top.leading.trailing.equalToSuperview();
            // Tabs end heightRatio(70) above the bottom while the bar is heightRatio(90) tall, so
            // the bar covers their lowest heightRatio(20).
            m.bottom.equalToSuperview().offset(-heightRatio(70));
        });
    }
    // This can run before the bar exists because selectedTab touches only the tab views and the
    // root view's editing.
    selectedTab(TabbarCategory::home);
    // In front of both tabs and taller than the gap left under them, so it overlaps their lower edge.
    root->addSubview(tabbarButtonView());
    layout::make(tabbarButtonView(), [](layout::Maker& m) {
        m.leading.trailing.bottom.equalToSuperview();
        m.height.equalTo(heightRatio(90));
    });
}

void TabBarViewController::unselected() {
    for (auto& tabView : viewBody_) tabView->setHidden(true);
}

void TabBarViewController::selectedTab(TabbarCategory tab) {
    // Hiding all and then showing one leaves exactly one tab visible; if no tag equals index(tab),
    // every tab stays hidden.
    tabSelected_ = tab;
    unselected();
    for (auto& tabView : viewBody_)
        if (tabView->tag() == index(tab)) {
            tabView->setHidden(false);
            break;
        }
    // Ends editing across the whole container, so a keyboard raised in the tab being left does not
    // stay up.
    view()->endEditing(true);
}

void TabBarViewController::tabBarAction() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    tabbarButtonView()->didTapFirst = [weak] {
        if (auto self = std::static_pointer_cast<TabBarViewController>(weak.lock())) self->selectedTab(TabbarCategory::home);
    };
    tabbarButtonView()->didTapSecond = [weak] {
        auto self = std::static_pointer_cast<TabBarViewController>(weak.lock());
        if (!self) return;
        self->selectedTab(TabbarCategory::personal);
        // Every tap on the second tab, even when it is already selected, reloads the customer
        // shown on the personal screen.
        self->personalViewController()->setupData();
    };
}

template <typename Work>
void TabBarViewController::onNavigation(const std::weak_ptr<ui::ViewController>& weak, Work work) {
    // Locked once, now; if the container is already gone, the work is dropped without being
    // queued.
    auto self = std::static_pointer_cast<TabBarViewController>(weak.lock());
    if (!self) return;
    // The queued block holds the container strongly, and the navigation controller is read when
    // the block runs, not when the callback fired.
    dispatch::main().async([self, work = std::move(work)] {
        if (auto navigation = self->navigationController()) work(*self, *navigation);
    });
}

void TabBarViewController::handleHomeClouser() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto& home = *homeViewController();
    // product is copied into the queued work because the reference passed in is only good for the
    // duration of the callback.
    home.didGoToHomeDetail = [weak](const ProductData& product) {
        onNavigation(weak, [product](TabBarViewController&, ui::NavigationController& navigation) {
            navigation.pushViewController(std::make_shared<HomeDetailViewController>(product.ID, product), true);
        });
    };
    home.didGoToCart = [weak] {
        onNavigation(weak, [](TabBarViewController&, ui::NavigationController& navigation) {
            navigation.pushViewController(std::make_shared<CartViewController>(), true);
        });
    };
    home.didPopView = [weak] {
        onNavigation(weak, [](TabBarViewController&, ui::NavigationController& navigation) {
            navigation.popViewController(true);
        });
    };
    home.didGoToHomeSearch = [weak](std::optional<bool> isTopSale) {
        // No value means no search screen is opened.
        if (!isTopSale) return;
        onNavigation(weak, [isTopSale = *isTopSale](TabBarViewController& self, ui::NavigationController& navigation) {
            self.view()->endEditing(true);
            navigation.pushViewController(std::make_shared<HomeSearchViewController>(isTopSale), true);
        });
    };
    home.didGoToWebView = [weak](std::optional<std::string> url) {
        // Without a URL, no web view is pushed.
        if (!url) return;
        onNavigation(weak, [url = *url](TabBarViewController&, ui::NavigationController& navigation) {
            navigation.pushViewController(std::make_shared<WebViewController>(url), true);
        });
    };
    home.didGotoLogin = [weak] {
        onNavigation(weak, [](TabBarViewController& self, ui::NavigationController& navigation) {
            navigation.pushViewController(std::make_shared<LoginViewController>(), true);
            // Going back from the sign-in screen must not land on the signed-out container.
            self.removeFromParent();
        });
    };
}

void TabBarViewController::handlePersonalClouser() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto& personal = *personalViewController();
    personal.didGoToMyOrder = [weak] {
        onNavigation(weak, [](TabBarViewController&, ui::NavigationController& navigation) {
            navigation.pushViewController(std::make_shared<MyOrderViewController>(), true);
        });
    };
    personal.didGoToAddress = [weak] {
        onNavigation(weak, [](TabBarViewController&, ui::NavigationController& navigation) {
            navigation.pushViewController(std::make_shared<AddressViewController>(), true);
        });
    };
    personal.didTapBack = [weak] {
        onNavigation(weak, [](TabBarViewController&, ui::NavigationController& navigation) {
            // Pops the top of the host's stack, which is the container's own screen while its tabs
            // show; the close cross and a confirmed sign-out both end here.
            navigation.popViewController(true);
        });
    };
}

}  // namespace quelvo
