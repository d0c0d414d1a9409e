/*
 * Shows one web page below the shared header and keeps navigation to https. The page URL given at
 * construction is checked by httpsURL and loaded once, in viewDidLoad. The controller is also the
 * web view's navigation delegate, and decidePolicyFor cancels every navigation whose URL fails the
 * same check. The web view sits on a silver container view, and both are pinned below the header.
 */
#include "Quelvo/ViewControllers/WebView/WebViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/net/URL.hpp"

namespace quelvo {

namespace {

// Pages travel encrypted or not at all: a bank's customers may pay on them.
std::optional<net::URL> httpsURL(const std::string& text) {
    auto url = net::URL::make(text);
    // Text that does not parse, or any other scheme such as http, gives nothing.
    if (!url || url->scheme() != "https") return std::nullopt;
    return url;
}

}  // namespace

WebViewController::WebViewController(std::string requestUrl) : requestUrl_(std::move(requestUrl)) {}

// An archive-built controller keeps an empty URL, which fails httpsURL, so no page loads.
WebViewController::WebViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

const std::shared_ptr<ui::View>& WebViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::colorSilverGround());
    }
    return contentView_;
}

const std::shared_ptr<ui::WebView>& WebViewController::webView() {
    if (!webView_) {
        ui::WebViewConfiguration configuration;
        // viewportScript is added to each page at document end.
        configuration.userContentController->addUserScript(
            {viewportScript, ui::UserScriptInjectionTime::atDocumentEnd, true});
        webView_ = std::make_shared<ui::WebView>(ui::Rect{}, std::move(configuration));
        webView_->setBackgroundColor(ui::Color::white());
        // This aliasing pointer shares the controller's ownership while pointing at its
        // NavigationDelegate base.
        std::shared_ptr<ui::NavigationDelegate> delegate(shared_from_this(), this);
        webView_->setNavigationDelegate(delegate);
    }
    return webView_;
}

void WebViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    initLayout();
    requestWebView();
}

void WebViewController::initLayout() {
    view()->addSubview(contentView());
    contentView()->addSubview(webView());
    auto header = headerView();
    layout::make(contentView(), [&](layout::Maker& m) {
        // The content view and the web view both start at the header's bottom and fill to the
        // view's other edges.
        m.top.equalTo(layout::anchor(header).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });
    layout::make(webView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(header).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });
}

void WebViewController::requestWebView() {
    auto url = httpsURL(requestUrl_);
    // A non-https or unreadable URL leaves the page blank, with no message.
    if (!url) return;
    // The page loads with the protocol's cache policy and a timeout of 60.
    webView()->load(net::URLRequest{*url, net::URLRequest::CachePolicy::useProtocolCachePolicy, 60});
}

ui::NavigationActionPolicy WebViewController::decidePolicyFor(ui::WebView&, const ui::NavigationAction& action) {
    // This applies to every navigation the web view asks about, including links tapped on the
    // page: anything that is not https is cancelled.
    return httpsURL(action.request.url.absoluteString()) ? ui::NavigationActionPolicy::allow
                                                         : ui::NavigationActionPolicy::cancel;
}

}  // namespace quelvo
