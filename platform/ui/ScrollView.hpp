#pragma once

#include "platform/ui/View.hpp"

#include <memory>

namespace ui {

class ScrollView;

// Told of a scroll view's scrolling; every method is optional.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = 0;
    // After every change of the content offset, whoever made it.
    virtual void scrollViewDidScroll(ScrollView& scrollView) {}
    virtual void scrollViewWillBeginDragging(ScrollView& scrollView) {}
    // `targetContentOffset` may be changed to make the scrolling end elsewhere.
    virtual void scrollViewWillEndDragging(ScrollView& scrollView, Point velocity, Point& targetContentOffset) {}
    virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {}
    virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) {}
};

// A view whose content is larger than itself. The bounds origin is the content offset, so the
// subviews appear shifted and hit-testing follows. Constraints between the scroll view and views
// inside it refer to its content: their edges set the content size, while its width and height
// stay those of its frame.
class ScrollView : public View {
public:
    explicit ScrollView(const Rect& frame = {});

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    Point contentOffset() const { return bounds().origin; }
    // Not clamped: that is the caller's business. An animated change tells the delegate that the
    // scrolling animation ended once the animation's time has passed on the main loop.
    void setContentOffset(Point offset, bool animated = false);
    void setBounds(const Rect& bounds) override;

    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& insets) { contentInset_ = insets; }

    // Whether a person can scroll it; code can always set the offset.
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool showsVerticalScrollIndicator() const { return showsVerticalScrollIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalScrollIndicator_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalScrollIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalScrollIndicator_ = shows; }

    // Held weakly.
    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }

    // How long an animated offset change takes.
    static constexpr double scrollAnimationDuration = 0.3;

private:
    Size contentSize_;
    EdgeInsets contentInset_;
    bool scrollEnabled_ = true;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool showsVerticalScrollIndicator_ = true;
    bool showsHorizontalScrollIndicator_ = true;
    std::weak_ptr<ScrollViewDelegate> delegate_;
};

}  // namespace ui
