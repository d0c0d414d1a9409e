#pragma once

#include "platform/net/URL.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/WebViewConfiguration.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class WebView;

// A navigation about to happen in a web view: the page asked for and whether the person started it.
struct NavigationAction {
    enum class Type { linkActivated, other };

    net::URLRequest request;
    Type navigationType = Type::other;
};

enum class NavigationActionPolicy { cancel, allow };

// Decides which navigations a web view carries out; without one, every navigation goes ahead.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;
    virtual NavigationActionPolicy decidePolicyFor(WebView& webView, const NavigationAction& action) {
        return NavigationActionPolicy::allow;
    }
};

// An embedded browser, as a recording stand-in: it renders nothing and fetches nothing, but keeps
// what it was asked to do (the requests it loaded, with their cache policy and time-out) so tests,
// the demo and screen dumps can read it. Every navigation, a load from code or a link followed
// inside the page, passes the navigation delegate's check first.
class WebView : public View {
public:
    explicit WebView(const Rect& frame = {}, WebViewConfiguration configuration = {});

    const WebViewConfiguration& configuration() const { return configuration_; }

    std::shared_ptr<NavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(const std::shared_ptr<NavigationDelegate>& delegate) { navigationDelegate_ = delegate; }

    // Loads the page unless the navigation delegate cancels it.
    void load(const net::URLRequest& request);
    // What a person following a link inside the shown page does. Returns whether it went ahead.
    bool followLink(const net::URLRequest& request);

    // The requests carried out, oldest first.
    const std::vector<net::URLRequest>& loadedRequests() const { return loaded_; }
    // The page shown; none before the first load.
    std::optional<net::URL> url() const;

    // The shown page's URL.
    std::string debugText() const override;

private:
    bool navigate(const NavigationAction& action);

    WebViewConfiguration configuration_;
    std::weak_ptr<NavigationDelegate> navigationDelegate_;
    std::vector<net::URLRequest> loaded_;
};

}  // namespace ui
