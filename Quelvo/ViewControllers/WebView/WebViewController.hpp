#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "platform/ui/WebView.hpp"

#include <memory>
#include <string>

namespace quelvo {

// One web page under the module's header with a back arrow: a banner's link or the payment
// gateway's page. It loads its URL once, when its view loads, and shows the page as it comes:
// no overlay, no errors, no title of its own.
//
// Only https pages are shown: a URL of any other scheme, and text that is no URL at all (the
// empty text included), loads nothing, and links inside the page are held to the same rule.
class WebViewController : public BackNavigationVC, public ui::NavigationDelegate {
public:
    static constexpr const char* viewportScript =
        "var meta = document.createElement('meta'); meta.setAttribute('name', 'viewport'); "
        "meta.setAttribute('content', 'width=device-width'); "
        "document.getElementsByTagName('head')[0].appendChild(meta);";

    explicit WebViewController(std::string requestUrl);
    explicit WebViewController(const ui::Coder& coder);

    // The holder of the web view, made on first use.
    virtual const std::shared_ptr<ui::View>& contentView();
    // The page, made on first use with the viewport script appended to every main-frame document.
    virtual const std::shared_ptr<ui::WebView>& webView();

    void viewDidLoad() override;
    ui::NavigationActionPolicy decidePolicyFor(ui::WebView& webView, const ui::NavigationAction& action) override;

private:
    void initLayout();
    void requestWebView();

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::WebView> webView_;
    std::string requestUrl_;
};

}  // namespace quelvo
