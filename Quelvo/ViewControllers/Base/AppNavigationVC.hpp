#pragma once

#include "platform/ui/Font.hpp"
#include "platform/ui/GestureRecognizer.hpp"
#include "platform/ui/ViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation {
struct Notification;
class NotificationCenter;
}  // namespace foundation

namespace ui {
class Color;
class ImageView;
class NavigationItem;
}  // namespace ui

namespace quelvo {

class HeaderView;
class SearchHeaderView;

// The base of every screen but the tab container. It hides the host's navigation bar and draws the
// module's own top instead: a full-screen background picture and either the header bar or the
// search header. It owns the loading overlay with its screen lock, the two hooks through which
// screens put buttons into the header, and the swipe-back rule.
//
// A screen is made in code (the plain constructor) or from a storyboard archive (the coder one);
// either way nothing is built until its view loads. A screen that sets hiddenHeaderView before its
// view loads gets neither background, headers nor bar buttons (it draws its own top).
class AppNavigationVC : public ui::ViewController, public ui::GestureRecognizerDelegate {
public:
    AppNavigationVC();
    explicit AppNavigationVC(const ui::Coder& coder);
    ~AppNavigationVC() override;

    // The picture "bg_blue_color" behind everything, made on first use.
    virtual const std::shared_ptr<ui::ImageView>& backgroundImageView();
    // The transparent cover laid over the screen while it is locked.
    const std::shared_ptr<ui::View>& viewLockScreen() const { return viewLockScreen_; }
    virtual bool hiddenHeaderView() const { return hiddenHeaderView_; }
    virtual void setHiddenHeaderView(bool hidden) { hiddenHeaderView_ = hidden; }
    // The main screen's size when the screen was made: the size of the lock cover.
    double screenWidth() const { return screenWidth_; }
    double screenHeight() const { return screenHeight_; }
    // The key window's top safe-area inset, taken when a header is made.
    virtual double topPadding() const { return topPadding_; }
    virtual void setTopPadding(double padding) { topPadding_ = padding; }
    // The height of both headers: NAV_BAR_HEIGHT + STATUS_BAR_HEIGHT, grown by the part of the
    // window's top inset beyond the status bar. Content goes below it.
    virtual double headerBarHeight() const { return headerBarHeight_; }
    virtual void setHeaderBarHeight(double height) { headerBarHeight_ = height; }
    // The two headers, each made on first use with the frame (0, 0, screen width, headerBarHeight).
    virtual const std::shared_ptr<HeaderView>& headerView();
    virtual const std::shared_ptr<SearchHeaderView>& searchHeaderView();
    virtual bool isUsingSearchHeader() const { return isUsingSearchHeader_; }
    // Shows the search header instead of the header bar (true) or the other way round.
    virtual void setUsingSearchHeader(bool using_);

    virtual std::shared_ptr<const ui::Color> navTintColor() const;
    virtual ui::Font navFont() const;
    // The header bar's first navigation item, where screens put their bar buttons; none when the
    // bar has no item.
    virtual std::shared_ptr<ui::NavigationItem> firstNavItem();
    virtual bool allowSwipeBack() const { return true; }

    // Hooks run once the header is built: empty here.
    virtual void setUpLeftBarButton() {}
    virtual void setUpRightBarButton() {}

    // Shows the process-wide progress overlay and locks the screen at once: no control of the
    // screen takes a touch until hideLoading.
    virtual void showLoading();
    // Dismisses the overlay at once and unlocks the screen on the next turn of the main loop,
    // unless showLoading came in between (the screen then stays locked for that load).
    virtual void hideLoading();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // False alone on the navigation stack or without one; otherwise allowSwipeBack.
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

protected:
    // Runs the block for every notification of that name on the default notification centre while
    // the screen lives (the keyboard's, for screens with text fields); the screen stops observing
    // when it goes. Blocks hold the screen weakly, as every callback does.
    void observeNotification(const std::string& name, std::function<void(const foundation::Notification&)> block);
    void removeNotificationObservers();

private:
    void setupUIAppnNav();
    void lockScreen();
    void unlockScreen();
    void measureHeader();

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::View> viewLockScreen_;
    bool hiddenHeaderView_ = false;
    double screenWidth_;
    double screenHeight_;
    double topPadding_ = 0;
    double headerBarHeight_;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<SearchHeaderView> searchHeaderView_;
    bool isUsingSearchHeader_ = false;
    // Counts the locks: an unlock queued by hideLoading applies only to the lock it was meant for.
    uint64_t lockGeneration_ = 0;
    // The process-wide overlay is this screen's to dismiss until hideLoading.
    bool showsOverlay_ = false;
    std::vector<std::shared_ptr<void>> observers_;
};

}  // namespace quelvo
