/*
 * Records navigations instead of carrying them out: load and followLink wrap the request in a
 * NavigationAction of their type and hand it to navigate, and url and debugText read the newest
 * recorded request.
 */
#include "platform/ui/WebView.hpp"

namespace ui {

WebView::WebView(const Rect& frame, WebViewConfiguration configuration)
    : View(frame), configuration_(std::move(configuration)) {
    if (!configuration_.userContentController)
        configuration_.userContentController = std::make_shared<UserContentController>();
}

void WebView::load(const net::URLRequest& request) { navigate({request, NavigationAction::Type::other}); }

bool WebView::followLink(const net::URLRequest& request) {
    // A link needs a page to be in.
    if (loaded_.empty()) return false;
    return navigate({request, NavigationAction::Type::linkActivated});
}

bool WebView::navigate(const NavigationAction& action) {
    // The delegate is held weakly; once it is gone, every navigation is allowed.
    if (auto delegate = navigationDelegate_.lock())
        if (delegate->decidePolicyFor(*this, action) == NavigationActionPolicy::cancel) return false;
    // A cancelled navigation leaves the list, and so url, unchanged.
    loaded_.push_back(action.request);
    return true;
}

std::optional<net::URL> WebView::url() const {
    if (loaded_.empty()) return std::nullopt;
    return loaded_.back().url;
}

std::string WebView::debugText() const {
    auto shown = url();
    return shown ? shown->absoluteString() : std::string{};
}

}  // namespace ui
