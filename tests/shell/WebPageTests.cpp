/*
 * Checks the web page screen: it loads its address only for an https scheme, loads it once with a
 * fixed timeout and cache policy, and always injects a viewport script. It fills the screen below
 * the header, keeps a single load across appearances, follows only https links inside the page,
 * and its back arrow pops it.
 */
#include "ShellFixture.hpp"

#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/WebView/WebViewController.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationItem.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {
namespace {

using quelvo::WebViewController;

class WebPage : public ShellFixture {};

TEST_F(WebPage, LoadsOnlyHttpsOnceWithTheViewportScript) {
    struct Case {
        const char* url;
        bool loads;
    };
    // Only https loads, in any letter case; plain http, other schemes, a relative path and an
    // empty text load nothing.
    const Case cases[] = {
        {"https://quelvo.example/khuyen-mai?id=3", true},
        {"HTTPS://quelvo.example/", true},
        {"http://quelvo.example/khuyen-mai", false},
        {"javascript:alert(document.cookie)", false},
        {"file:///etc/passwd", false},
        {"khuyen-mai", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto page = std::make_shared<WebViewController>(c.url);
        push(page);
        auto& web = *page->webView();
        if (c.loads) {
            ASSERT_EQ(web.loadedRequests().size(), 1u);
            // The request keeps the address exactly as given, upper-case scheme included.
            EXPECT_EQ(web.loadedRequests()[0].url.absoluteString(), c.url);
            EXPECT_EQ(web.loadedRequests()[0].timeoutInterval, 60);
            EXPECT_EQ(web.loadedRequests()[0].cachePolicy, net::URLRequest::CachePolicy::useProtocolCachePolicy);
        } else {
            EXPECT_TRUE(web.loadedRequests().empty());
        }
        // The viewport script is added whether or not the page loads.
        EXPECT_EQ(web.configuration().userContentController->userScripts(),
                  (std::vector<ui::UserScript>{{"var meta = document.createElement('meta'); "
                                                "meta.setAttribute('name', 'viewport'); "
                                                "meta.setAttribute('content', 'width=device-width'); "
                                                "document.getElementsByTagName('head')[0].appendChild(meta);",
                                                ui::UserScriptInjectionTime::atDocumentEnd, true}}));
        EXPECT_NE(page->firstNavItem()->leftBarButtonItem(), nullptr);
        EXPECT_EQ(driver.findByText("Quelvo").get(), static_cast<ui::View*>(page->headerView()->navigationBar().get())) << "no title of its own";
        // Returns to the host root so each case pushes onto the same stack.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(WebPage, FillsTheScreenBelowTheHeaderAndLoadsOnceAcrossAppearances) {
    auto page = std::make_shared<WebViewController>("https://quelvo.example/");
    push(page);
    // The 91-point header above plus the view's 721 points make 812.
    EXPECT_EQ(page->webView()->convertTo(page->webView()->bounds(), nullptr), (ui::Rect{0, 91, 375, 721}));
    EXPECT_EQ(driver.findByText("https://quelvo.example/").get(), static_cast<ui::View*>(page->webView().get())) << "the page shows in screen dumps";
    // Pushing and popping a second page makes the first reappear without a second request.
    push(std::make_shared<WebViewController>("https://quelvo.example/khac"));
    navigation->popViewController(true);
    settle();
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(page->webView()->loadedRequests().size(), 1u);
}

TEST_F(WebPage, LinksInsideThePageKeepToHttps) {
    auto page = std::make_shared<WebViewController>("https://quelvo.example/");
    push(page);
    auto& web = *page->webView();
    // Dereferences make's result, so each text here must parse as a URL.
    auto link = [](const char* text) { return net::URLRequest{*net::URL::make(text)}; };
    EXPECT_FALSE(web.followLink(link("http://quelvo.example/plain")));
    EXPECT_FALSE(web.followLink(link("ftp://quelvo.example/file")));
    // A link to any https host is followed and becomes the view's URL.
    EXPECT_TRUE(web.followLink(link("https://pay.example/checkout")));
    EXPECT_EQ(web.url()->absoluteString(), "https://pay.example/checkout");

    // The back arrow leaves the page whatever its history holds.
    std::weak_ptr<WebViewController> weak = page;
    // Now only the stack holds the page, so the lock below still works and the pop must release
    // it.
    page.reset();
    driver.tap(weak.lock()->firstNavItem()->leftBarButtonItem());
    settle();
    EXPECT_EQ(navigation->topViewController(), hostHome);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace shell_test
