/*
 * Implements the shared overlay. The static show and dismiss act on the single instance from
 * shared(), which place() attaches to the key window, centred, with its ring as a subview. Each
 * show and dismiss bumps a generation counter. A fade-out's completion removes the view only if
 * the counter still matches, so a show that comes during the fade keeps the overlay in the window.
 */
#include "platform/ui/ProgressHUD.hpp"

#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"

namespace ui {

namespace {
constexpr double ringSide = 30;
constexpr double ringWidth = 3;
}  // namespace

ProgressHUD::ProgressHUD() : View({0, 0, minimumSide, minimumSide}), ring_(std::make_shared<View>()) {
    setUserInteractionEnabled(false);
    setBackgroundColor(Color::make(0.95, 0.95));
    layer().setCornerRadius(cornerRadius);
    ring_->setUserInteractionEnabled(false);
    ring_->layer().setCornerRadius(ringSide / 2);
    ring_->layer().setBorderWidth(ringWidth);
    ring_->layer().setBorderColor(Color::darkGray());
}

const std::shared_ptr<ProgressHUD>& ProgressHUD::shared() {
    static const auto hud = std::make_shared<ProgressHUD>();
    return hud;
}

void ProgressHUD::place() {
    auto window = Application::shared().keyWindow();
    // With no key window nothing is placed, yet show still marks the overlay visible and animates
    // its alpha.
    if (!window) return;
    if (ring_->superview().get() != this) addSubview(ring_);
    if (superview() != window)
        window->addSubview(shared_from_this());
    else
        window->bringSubviewToFront(shared_from_this());
    Rect bounds = window->bounds();
    setFrame({bounds.midX() - minimumSide / 2, bounds.midY() - minimumSide / 2, minimumSide, minimumSide});
    ring_->setFrame({(minimumSide - ringSide) / 2, (minimumSide - ringSide) / 2, ringSide, ringSide});
}

void ProgressHUD::show() {
    auto& hud = *shared();
    hud.visible_ = true;
    ++hud.generation_;
    // Only a view that is in no window is made transparent first, so it fades in from 0.
    if (!hud.superview()) hud.setAlpha(0);
    hud.place();
    View::animate(fadeDuration, [&hud] { hud.setAlpha(1); });
}

void ProgressHUD::dismiss() {
    auto& hud = *shared();
    if (!hud.visible_) return;
    hud.visible_ = false;
    uint64_t generation = ++hud.generation_;
    View::animate(fadeDuration, [&hud] { hud.setAlpha(0); }, [generation](bool) {
        auto& hud = *shared();
        if (hud.generation_ == generation) hud.removeFromSuperview();
    });
}

bool ProgressHUD::isVisible() { return shared()->visible_; }

}  // namespace ui
