/*
 * Drives the UI from tests. It finds views in a fixed window or the key window, taps them through
 * TouchDelivery, advances the main loop, and prints the screen as a text tree. Every loop step
 * ends with a layout pass, so frames read afterwards are current. Searches walk the tree front to
 * back and keep only views whose visible rectangle is non-empty. Controller queries follow root,
 * navigation, tab and presentation chains.
 */
#include "platform/testing/Driver.hpp"

#include "platform/dispatch/MainLoop.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/TabBarController.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/TouchDelivery.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ui::testing {

namespace {

// Formats a coordinate for the tree. Whole values get no decimals, and others get two places with
// trailing zeros dropped: 12.50 gives "12.5" and 3.0 gives "3". -0.001 prints as "-0.00", becomes
// "-0", then "0".
std::string number(double value) {
    char text[32];
    if (std::abs(value - std::round(value)) < 1e-9)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// Alpha below 0.01 counts as hidden, and the callers skip the whole subtree of such a view.
bool shows(const View& view) { return !view.isHidden() && view.alpha() >= 0.01; }

// A text on one line of the tree: its line breaks written as \n and \r.
std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

// The subviews in the order a person reads them: a list's rows and items top to bottom (left to
// right within a row), whatever order the list added them in; other views as they stand.
std::vector<std::shared_ptr<View>> readingOrder(const View& view) {
    auto subviews = view.subviews();
    // Only lists are reordered, by frame origin, since their row order can differ from their add
    // order.
    if (dynamic_cast<const TableView*>(&view) || dynamic_cast<const CollectionView*>(&view)) {
        // stable_sort keeps the added order for views that share an origin.
        std::stable_sort(subviews.begin(), subviews.end(), [](const auto& a, const auto& b) {
            const Point p = a->frame().origin, q = b->frame().origin;
            return p.y != q.y ? p.y < q.y : p.x < q.x;
        });
    }
    return subviews;
}

}  // namespace

Driver::Driver(std::shared_ptr<Window> window) : window_(std::move(window)) {}

// A window given at construction wins; otherwise the key window is looked up anew on each call.
std::shared_ptr<Window> Driver::window() const { return window_ ? window_ : Application::shared().keyWindow(); }

std::shared_ptr<Window> Driver::requireWindow() const {
    auto window = this->window();
    // Searches, taps and the tree throw here instead of working on nothing, and they lay out first
    // so frames are current.
    if (!window) throw std::logic_error("no key window to drive");
    window->layoutIfNeeded();
    return window;
}

void Driver::runOneTurn() {
    dispatch::main().runOneTurn();
    if (auto window = this->window()) window->layoutIfNeeded();
}

void Driver::runUntilIdle() {
    dispatch::main().runUntilIdle();
    if (auto window = this->window()) window->layoutIfNeeded();
}

void Driver::advance(double seconds) {
    // The cast to the loop's duration truncates toward zero.
    dispatch::main().advance(std::chrono::duration_cast<dispatch::Duration>(std::chrono::duration<double>(seconds)));
    if (auto window = this->window()) window->layoutIfNeeded();
}

Rect Driver::visibleRect(const View& view) const {
    auto window = this->window();
    // A view outside the window has no visible area.
    if (!window || !view.isDescendant(*window)) return {};
    // Starts from the view's bounds in window coordinates, clipped to the window. Each clipping
    // ancestor narrows it further, and a hidden or transparent view anywhere up the chain, the
    // window included, empties it.
    Rect visible = view.convertTo(view.bounds(), nullptr).intersection(window->bounds());
    for (const View* v = &view; v;) {
        if (!shows(*v)) return {};
        auto parent = v->superview();
        if (parent && parent->clipsToBounds())
            visible = visible.intersection(parent->convertTo(parent->bounds(), nullptr));
        v = parent.get();
    }
    return visible;
}

bool Driver::isVisible(const View& view) const { return !visibleRect(view).isEmpty(); }

std::vector<std::shared_ptr<View>> Driver::findAll(const std::function<bool(const View&)>& match) const {
    auto window = requireWindow();
    std::vector<std::shared_ptr<View>> found;
    // Front to back: later subviews first, each before its superview.
    std::function<void(const std::shared_ptr<View>&)> visit = [&](const std::shared_ptr<View>& view) {
        if (!shows(*view)) return;
        auto& subviews = view->subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) visit(*it);
        // Visibility is checked per match, so a match clipped out entirely is skipped while its
        // visible descendants still count.
        if (match(*view) && isVisible(*view)) found.push_back(view);
    };
    visit(window);
    return found;
}

std::shared_ptr<View> Driver::find(const std::function<bool(const View&)>& match) const {
    auto all = findAll(match);
    // The frontmost visible match, or null when none.
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<View> Driver::findByText(std::string_view text) const {
    return find([&](const View& v) { return v.debugText() == text; });
}

std::shared_ptr<View> Driver::findByIdentifier(std::string_view accessibilityIdentifier) const {
    return find([&](const View& v) { return v.accessibilityIdentifier() == accessibilityIdentifier; });
}

std::shared_ptr<View> Driver::findByTypeName(std::string_view typeName) const {
    return find([&](const View& v) { return v.typeName() == typeName; });
}

std::string Driver::text(const View& view) const { return view.debugText(); }

std::string Driver::imageName(const View& view) const {
    auto imageView = dynamic_cast<const ImageView*>(&view);
    // Empty for a view that is not an image view and for an image view without an image.
    return imageView && imageView->image() ? imageView->image()->name() : std::string{};
}

std::shared_ptr<View> Driver::tapAt(Point windowPoint) {
    auto window = requireWindow();
    return TouchDelivery::tap(*window, windowPoint);
}

std::shared_ptr<View> Driver::tap(const std::shared_ptr<View>& view) {
    if (!view) return nullptr;
    // Called for its layout pass, and its throw, before the visible rectangle is measured.
    requireWindow();
    Rect visible = visibleRect(*view);
    if (visible.isEmpty()) return nullptr;
    // The tap lands at the centre of the visible part, so a partly scrolled-off view is hit where
    // it shows. A null or fully hidden view is not tapped and gives null.
    return tapAt({visible.midX(), visible.midY()});
}

std::shared_ptr<View> Driver::tap(std::string_view text) { return tap(findByText(text)); }

std::shared_ptr<View> Driver::tapIdentifier(std::string_view accessibilityIdentifier) {
    return tap(findByIdentifier(accessibilityIdentifier));
}

std::shared_ptr<View> Driver::tap(const std::shared_ptr<BarButtonItem>& item) {
    // The item is tapped through its view; a null item gives null.
    return item ? tap(item->view()) : nullptr;
}

std::shared_ptr<View> Driver::swipeBack() {
    auto window = requireWindow();
    Rect bounds = window->bounds();
    // Drags from one point inside the left edge to the centre at mid height, like an edge back
    // gesture.
    return TouchDelivery::swipe(*window, {bounds.minX() + 1, bounds.midY()}, {bounds.midX(), bounds.midY()});
}

std::vector<std::shared_ptr<ViewController>> Driver::presentedChain() const {
    std::vector<std::shared_ptr<ViewController>> chain;
    auto window = this->window();
    // Root first, then each controller presented by the previous one; empty without a window.
    for (auto c = window ? window->rootViewController() : nullptr; c; c = c->presentedViewController())
        chain.push_back(c);
    return chain;
}

std::shared_ptr<ViewController> Driver::topViewController() const {
    auto window = this->window();
    auto current = window ? window->rootViewController() : nullptr;
    while (current) {
        std::shared_ptr<ViewController> next;
        // A navigation controller leads to its top child and a tab controller to its selected one.
        // Their own presented controllers are not followed; only other controllers use
        // presentedViewController.
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(current))
            next = nav->topViewController();
        else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(current))
            next = tabs->selectedViewController();
        else
            next = current->presentedViewController();
        // The result is the first controller that leads nowhere further.
        if (!next) return current;
        current = next;
    }
    return nullptr;
}

std::shared_ptr<NavigationController> Driver::navigationController() const {
    auto top = topViewController();
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(top)) return nav;
    // When the top controller is not a navigation controller, the one containing it is asked for.
    return top ? top->navigationController() : nullptr;
}

std::vector<std::shared_ptr<ViewController>> Driver::navigationStack() const {
    auto nav = navigationController();
    // Empty when no navigation controller is found.
    return nav ? nav->viewControllers() : std::vector<std::shared_ptr<ViewController>>{};
}

std::string Driver::screenTree() const {
    auto window = requireWindow();
    // Returns the lines of the view and its subtree; a view outside the visible area is kept when
    // something inside it shows.
    std::function<std::string(const View&, int)> print = [&](const View& view, int depth) -> std::string {
        if (!shows(view)) return {};
        std::string below;
        // Children are printed first, so a view with no visible area of its own still appears when
        // one of its descendants shows.
        for (auto& child : readingOrder(view)) below += print(*child, depth + 1);
        if (below.empty() && !isVisible(view)) return {};
        // Two spaces of indent for each level of depth.
        std::string line(size_t(depth) * 2, ' ');
        line += view.typeName();
        if (auto controller = view.viewController()) line += " [" + controller->describe() + "]";
        if (!view.accessibilityIdentifier().empty()) line += " #" + view.accessibilityIdentifier();
        if (auto text = view.debugText(); !text.empty()) line += " \"" + oneLine(text) + "\"";
        Rect f = view.frame();
        // The frame is in the superview's coordinates, e.g. " (0, 20.5, 320, 44)".
        line += " (" + number(f.origin.x) + ", " + number(f.origin.y) + ", " + number(f.size.width) + ", " +
                number(f.size.height) + ")\n";
        return line + below;
    };
    return print(*window, 0);
}

}  // namespace ui::testing
