/*
 * Implements the base screen. The constructors record the screen size and the default header
 * height. viewDidLoad hides the host's bar and then, unless the header is hidden, adds the
 * background and both headers and runs the two bar-button hooks. Each header is made lazily and
 * measures the key window's inset when it is made. showLoading and hideLoading share
 * lockGeneration_ and showsOverlay_: showLoading locks at once, and hideLoading queues an unlock
 * tied to the lock count at that moment. Notification tokens collect in observers_ and are removed
 * in the destructor.
 */
#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/AttributedString.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ScreenEdgePanGestureRecognizer.hpp"
#include "platform/ui/Window.hpp"

namespace quelvo {

// The size is read once, so later changes to the screen's size never resize the lock cover.
AppNavigationVC::AppNavigationVC()
    : viewLockScreen_(std::make_shared<ui::View>()),
      screenWidth_(ui::Screen::main().bounds().width()),
      screenHeight_(ui::Screen::main().bounds().height()),
      headerBarHeight_(NAV_BAR_HEIGHT + STATUS_BAR_HEIGHT) {}

AppNavigationVC::AppNavigationVC(const ui::Coder& coder)
    : ui::ViewController(coder),
      viewLockScreen_(std::make_shared<ui::View>()),
      screenWidth_(ui::Screen::main().bounds().width()),
      screenHeight_(ui::Screen::main().bounds().height()),
      headerBarHeight_(NAV_BAR_HEIGHT + STATUS_BAR_HEIGHT) {}

AppNavigationVC::~AppNavigationVC() {
    // Observers are removed first, so no notification block runs against a screen that is being
    // destroyed.
    removeNotificationObservers();
    // Answers for a screen that is gone are dropped, so nothing else would ever hide its overlay.
    if (showsOverlay_) ui::ProgressHUD::dismiss();
}

const std::shared_ptr<ui::ImageView>& AppNavigationVC::backgroundImageView() {
    if (!backgroundImageView_) {
        backgroundImageView_ =
            std::make_shared<ui::ImageView>(getImage(ui::Image{}, "bg_blue_color", &ui::Bundle::module()));
        backgroundImageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    }
    return backgroundImageView_;
}

// Each header measures afresh: the key window may have changed since the other was made.
void AppNavigationVC::measureHeader() {
    // Resetting to the default first means repeated calls never add the inset twice. With inset i,
    // the height becomes NAV_BAR_HEIGHT + STATUS_BAR_HEIGHT + i − STATUS_BAR_HEIGHT, which is
    // NAV_BAR_HEIGHT + i.
    setHeaderBarHeight(NAV_BAR_HEIGHT + STATUS_BAR_HEIGHT);
    auto window = keyWindowInConnectedScenes(ui::Application::shared());
    // Without a key window, or with a zero inset, the height stays at the default and topPadding
    // keeps its earlier value.
    if (!window) return;
    double inset = window->safeAreaInsets().top;
    if (inset <= 0) return;
    setHeaderBarHeight(headerBarHeight() + inset - STATUS_BAR_HEIGHT);
    setTopPadding(inset);
}

const std::shared_ptr<HeaderView>& AppNavigationVC::headerView() {
    if (!headerView_) {
        measureHeader();
        // The width is read from the screen now, not from screenWidth_.
        headerView_ = std::make_shared<HeaderView>(ui::Rect{0, 0, ui::Screen::main().bounds().width(), headerBarHeight()});
        headerView_->setShowBottomUnderline(false);
        headerView_->setBackgroundColor(ui::Color::clear());
        auto& bar = *headerView_->navigationBar();
        bar.setTintColor(navTintColor());
        ui::TextAttributes attributes;
        attributes.font = navFont();
        // The title colour is taken from navTintColor, so a screen that overrides it recolours
        // both the bar buttons and the title.
        attributes.foregroundColor = ui::rgbaColor(*navTintColor());
        bar.setTitleTextAttributes(attributes);
    }
    return headerView_;
}

const std::shared_ptr<SearchHeaderView>& AppNavigationVC::searchHeaderView() {
    if (!searchHeaderView_) {
        measureHeader();
        searchHeaderView_ =
            std::make_shared<SearchHeaderView>(ui::Rect{0, 0, ui::Screen::main().bounds().width(), headerBarHeight()});
        searchHeaderView_->setBackgroundColor(ui::Color::clear());
        // The search header starts hidden, and the header bar shows until
        // setUsingSearchHeader(true) is called.
        searchHeaderView_->setHidden(true);
    }
    return searchHeaderView_;
}

void AppNavigationVC::setUsingSearchHeader(bool using_) {
    isUsingSearchHeader_ = using_;
    // Both getters are called here, so whichever header does not exist yet is made and measured
    // now.
    headerView()->setHidden(using_);
    searchHeaderView()->setHidden(!using_);
}

std::shared_ptr<const ui::Color> AppNavigationVC::navTintColor() const { return ui::Color::white(); }

ui::Font AppNavigationVC::navFont() const { return ui::Font::systemFont(18); }

std::shared_ptr<ui::NavigationItem> AppNavigationVC::firstNavItem() {
    // headerView() builds the header if needed. The bar pointer itself may still be null, and that
    // case is checked.
    auto& bar = headerView()->navigationBar();
    if (!bar || bar->items().empty()) return nullptr;
    return bar->items().front();
}

void AppNavigationVC::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // The host bar is hidden without animation, and this happens even for screens that draw their
    // own top.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    // A screen without the header gets none of the setup below, including the two hooks.
    if (hiddenHeaderView()) return;
    setupUIAppnNav();
    setUpLeftBarButton();
    setUpRightBarButton();
}

void AppNavigationVC::setupUIAppnNav() {
    // The background is added first, so both headers are drawn above it. Each header keeps its
    // fixed frame; only the background is pinned.
    addSubviews(*view(), {backgroundImageView(), headerView(), searchHeaderView()});
    layout::make(backgroundImageView(), [](layout::Maker& m) {
        m.top.bottom.equalToSuperview();
        m.leading.trailing.equalToSuperview();
    });
}

void AppNavigationVC::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    if (auto recognizer = navigation->interactivePopGestureRecognizer()) {
        // This aliasing pointer shares ownership of the whole controller while pointing at its
        // delegate base. Each appearance sets the visible screen as the delegate again.
        std::shared_ptr<ui::GestureRecognizerDelegate> delegate(shared_from_this(), this);
        recognizer->setDelegate(delegate);
    }
}

bool AppNavigationVC::gestureRecognizerShouldBegin(ui::GestureRecognizer&) {
    auto navigation = navigationController();
    // On the root screen, a swipe would have nothing to pop.
    if (!navigation || navigation->viewControllers().size() < 2) return false;
    return allowSwipeBack();
}

void AppNavigationVC::showLoading() {
    // The flag is set so that the destructor dismisses the overlay if hideLoading never comes.
    showsOverlay_ = true;
    ui::ProgressHUD::show();
    lockScreen();
}

void AppNavigationVC::hideLoading() {
    showsOverlay_ = false;
    ui::ProgressHUD::dismiss();
    unlockScreen();
}

void AppNavigationVC::lockScreen() {
    // Each lock bumps the count, so any unlock queued before it becomes stale.
    ++lockGeneration_;
    auto& cover = *viewLockScreen_;
    cover.setFrame({0, 0, screenWidth_, screenHeight_});
    cover.setBackgroundColor(ui::Color::clear());
    // Turning off interaction on the root view blocks touches for all of its subviews. The clear
    // cover draws nothing.
    cover.setUserInteractionEnabled(false);
    auto root = view();
    root->setUserInteractionEnabled(false);
    root->addSubview(viewLockScreen_);
}

void AppNavigationVC::unlockScreen() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // The count is captured when hideLoading runs. For example, showLoading (count 1), then
    // hideLoading queues 1, then showLoading (count 2): the block sees 2 ≠ 1 and leaves the screen
    // locked.
    dispatch::main().async([weak, generation = lockGeneration_] {
        // The weak pointer lets a screen that has closed be freed before the queued block runs;
        // the block then does nothing.
        auto self = std::static_pointer_cast<AppNavigationVC>(weak.lock());
        // A showLoading since this was queued locked the screen again for a load still running.
        if (!self || self->lockGeneration_ != generation) return;
        // viewIfLoaded avoids loading a view just to unlock it.
        if (auto root = self->viewIfLoaded()) root->setUserInteractionEnabled(true);
        self->viewLockScreen_->removeFromSuperview();
    });
}

void AppNavigationVC::observeNotification(const std::string& name,
                                          std::function<void(const foundation::Notification&)> block) {
    // A null object means notifications of that name are taken from any sender. The returned token
    // is kept so that it can be removed later.
    observers_.push_back(foundation::NotificationCenter::shared().addObserver(name, nullptr, std::move(block)));
}

void AppNavigationVC::removeNotificationObservers() {
    // Each token is handed back to the centre, and then the list is cleared, so a second call
    // removes nothing twice.
    for (auto& token : observers_) foundation::NotificationCenter::shared().removeObserver(token.get());
    observers_.clear();
}

}  // namespace quelvo
