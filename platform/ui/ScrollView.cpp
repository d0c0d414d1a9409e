/*
 * Reports every content offset change to the delegate. For an animated change, it also reports the
 * end of the animation later on the main loop.
 */
#include "platform/ui/ScrollView.hpp"

#include "platform/dispatch/MainLoop.hpp"

#include <chrono>

namespace ui {

ScrollViewDelegate::~ScrollViewDelegate() = default;

ScrollView::ScrollView(const Rect& frame) : View(frame) {}

void ScrollView::setBounds(const Rect& bounds) {
    const Point before = contentOffset();
    View::setBounds(bounds);
    // Setting the same offset again tells nobody, so a delegate may correct the offset from
    // within scrollViewDidScroll.
    if (contentOffset() != before)
        if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    setBounds({offset, bounds().size});
    if (!animated) return;
    // The constant in seconds is converted to the main loop's duration type.
    auto wait = std::chrono::duration_cast<dispatch::Duration>(std::chrono::duration<double>(scrollAnimationDuration));
    // A weak pointer lets the view be destroyed before the callback runs; the callback then does
    // nothing.
    std::weak_ptr<View> weak = weak_from_this();
    dispatch::main().asyncAfter(wait, [weak] {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self) return;
        if (auto d = self->delegate()) d->scrollViewDidEndScrollingAnimation(*self);
    });
}

}  // namespace ui
