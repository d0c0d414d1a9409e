/*
 * Tests a web view that records the requests it loads instead of fetching them, and asks an
 * optional navigation delegate before each load or followed link. Requests come from requestFor.
 * Gate is the delegate: it allows only one host and logs the navigation type of every question it
 * is asked. The view holds the delegate weakly, so the test's shared_ptr decides how long the
 * delegate takes part.
 */
#include "platform/ui/WebView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Parses the text and wraps it in a request with the protocol's cache policy and the given
// timeout, which defaults to 60. A text that does not parse is reported through EXPECT_TRUE with
// the text itself.
net::URLRequest requestFor(const std::string& text, double timeout = 60) {
    auto url = net::URL::make(text);
    EXPECT_TRUE(url) << text;
    return {*url, net::URLRequest::CachePolicy::useProtocolCachePolicy, timeout};
}

// Lets through only what its rule allows, and remembers what it was asked.
class Gate : public ui::NavigationDelegate {
public:
    ui::NavigationActionPolicy decidePolicyFor(ui::WebView&, const ui::NavigationAction& action) override {
        // Each question is logged before it is answered, so refused navigations appear in asked
        // too.
        asked.push_back(action.navigationType);
        return action.request.url.host() == "shop.example" ? ui::NavigationActionPolicy::allow
                                                            : ui::NavigationActionPolicy::cancel;
    }
    std::vector<ui::NavigationAction::Type> asked;
};

TEST(WebView, RecordsLoadsAndScriptsAndShowsThePageInDumps) {
    ui::WebViewConfiguration configuration;
    configuration.userContentController->addUserScript({"init()", ui::UserScriptInjectionTime::atDocumentEnd, true});
    ui::WebView web({0, 0, 375, 600}, configuration);
    EXPECT_EQ(web.configuration().userContentController->userScripts(),
              (std::vector<ui::UserScript>{{"init()", ui::UserScriptInjectionTime::atDocumentEnd, true}}));
    EXPECT_EQ(web.url(), std::nullopt);
    EXPECT_EQ(web.debugText(), "");
    EXPECT_FALSE(web.followLink(requestFor("https://shop.example/a"))) << "no page to follow a link from";

    // The first request keeps its 30-second timeout, which is checked below as entry 0 of the two
    // recorded requests.
    web.load(requestFor("https://shop.example/", 30));
    web.followLink(requestFor("https://shop.example/b"));
    ASSERT_EQ(web.loadedRequests().size(), 2u);
    EXPECT_EQ(web.loadedRequests()[0].timeoutInterval, 30);
    EXPECT_EQ(web.url()->absoluteString(), "https://shop.example/b");
    // The debug text shows the URL of the last page the view reached.
    EXPECT_EQ(web.debugText(), "https://shop.example/b");
}

TEST(WebView, EveryNavigationPassesTheDelegatesCheck) {
    auto gate = std::make_shared<Gate>();
    ui::WebView web;
    web.setNavigationDelegate(gate);
    web.load(requestFor("https://elsewhere.example/"));
    // A refused load records nothing, so the view still has no page at this point.
    EXPECT_TRUE(web.loadedRequests().empty());
    web.load(requestFor("https://shop.example/"));
    EXPECT_FALSE(web.followLink(requestFor("https://elsewhere.example/x")));
    EXPECT_TRUE(web.followLink(requestFor("https://shop.example/y")));
    EXPECT_EQ(web.url()->absoluteString(), "https://shop.example/y");
    // Each load asks once with type other and each followLink once with linkActivated, whether it
    // is refused or allowed.
    EXPECT_EQ(gate->asked, (std::vector<ui::NavigationAction::Type>{
                               ui::NavigationAction::Type::other, ui::NavigationAction::Type::other,
                               ui::NavigationAction::Type::linkActivated, ui::NavigationAction::Type::linkActivated}));

    gate.reset();
    EXPECT_TRUE(web.followLink(requestFor("https://elsewhere.example/z"))) << "the delegate is held weakly";
}

}  // namespace
