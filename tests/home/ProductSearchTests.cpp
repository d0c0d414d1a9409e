/*
 * Exercises the product search screen on the fixture's navigation stack. It covers the opening
 * page for the empty text, the typing pause, paging up to the server's count, failed and empty
 * pages, answers to stale queries, navigation and release. open pushes the screen in search or
 * best-seller mode; search types and moves the driver's clock past the 1.5 s pause, then settles
 * so one request is sent and answered. searches() filters the request log to the search path, and
 * several tests clear that log so counts start from a known point.
 */
#include "HomeFixture.hpp"

#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeSearchViewController.hpp"
#include "Quelvo/ViewControllers/Home/SearchViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductCell.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/ImageView.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace home_test {
namespace {

using quelvo::HomeSearchViewController;
using quelvo::ProductCell;
using Targets = std::vector<std::string>;

const char* const searchPath = "/product/vrk/search";
// "áo" as the query carries it.
const std::string ao = "%C3%A1o";

class ProductSearch : public HomeFixture {
protected:
    std::shared_ptr<HomeSearchViewController> open(bool topSale = false) {
        // topSale true opens the screen in best-seller mode.
        screen = std::make_shared<HomeSearchViewController>(topSale);
        push(screen);
        return screen;
    }
    std::shared_ptr<quelvo::TextField> field() { return screen->searchHeaderView()->searchTextField(); }
    std::vector<quelvo::ProductData> rows() { return listed<ProductCell>(*screen->collectionView()); }
    Targets searches() { return targets(searchPath); }
    // Types and lets the pause of 1.5 s pass, so the text is searched.
    void search(std::string_view text) {
        ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), text));
        driver.advance(1.5);
        settle();
    }
    void scrollToEnd() { ui::testing::scrollToEnd(driver, screen->collectionView()); settle(); }

    std::shared_ptr<HomeSearchViewController> screen;
};

TEST_F(ProductSearch, OpensWithThePageOfTheEmptyTextWithoutTheOverlay) {
    // Both modes open with page 0 of the empty text and show no overlay on the first turn.
    for (bool topSale : {false, true}) {
        SCOPED_TRACE(topSale ? "best sellers" : "search");
        server().clearRequestLog();
        screen = std::make_shared<HomeSearchViewController>(topSale);
        navigation->pushViewController(screen, true);
        loop().runOneTurn();
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        settle();
        EXPECT_EQ(searches(), (Targets{"/product/vrk/search?key=&page=0"}));
        // A page holds 10 rows.
        EXPECT_EQ(rows().size(), 10u);
        EXPECT_EQ(rows().front().ID, fixtureIDs("BestSellers").front()) << "as the server orders them";
        EXPECT_TRUE(screen->searchHeaderView()->iconCart()->isHidden());
        EXPECT_FALSE(field()->isFirstResponder()) << "the keyboard waits for a tap";
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(ProductSearch, BestSellerModeTakesNoInputAndNoFurtherPage) {
    open(true);
    EXPECT_EQ(field()->text(), "Sản phẩm bán chạy");
    // In best-seller mode the field shows a fixed title and refuses typing.
    EXPECT_FALSE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "a"));
    scrollToEnd();
    // Only the opening page is fetched; reaching the end asks for nothing more.
    EXPECT_EQ(searches().size(), 1u);
}

TEST_F(ProductSearch, TypingSearchesOnceAfterThePauseWithTheOverlay) {
    open();
    server().clearRequestLog();
    // Each letter restarts the pause: "o" comes 1 s after "á", so nothing goes 1.4 s after "o" and
    // the search goes at 1.5 s.
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "á"));
    driver.advance(1.0);
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "o"));
    driver.advance(1.4);
    EXPECT_TRUE(sent().back().find("/product/vrk/search?key=&page=0") != std::string::npos) << "nothing new yet";
    driver.advance(0.1);
    // The typed text is percent-encoded into the key.
    EXPECT_EQ(sent().back(), "/product/vrk/search?key=" + ao + "&page=0");
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    settle();
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(searches().size(), 1u) << "one request per pause, not one per letter";
    ASSERT_EQ(rows().size(), 10u);
    for (const auto& product : rows()) EXPECT_NE(product.Name->find("Áo"), std::string::npos) << *product.Name;

    // Emptied within the pause: nothing is sent; ending the editing searches the empty text at once.
    ASSERT_TRUE(ui::testing::clear(driver, std::shared_ptr<ui::View>(field())));
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "x"));
    ASSERT_TRUE(ui::testing::clear(driver, std::shared_ptr<ui::View>(field())));
    driver.advance(2);
    EXPECT_EQ(searches().size(), 1u);
    ASSERT_TRUE(ui::testing::endEditing(driver));
    // The empty-text search on ending the editing runs without the overlay.
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    settle();
    EXPECT_EQ(searches().back(), "/product/vrk/search?key=&page=0");
    EXPECT_EQ(rows().front().ID, fixtureIDs("BestSellers").front());

    // A typed text has its own search: ending the editing sends nothing more.
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "a&b=c"));
    ASSERT_TRUE(ui::testing::endEditing(driver));
    driver.advance(1.5);
    settle();
    EXPECT_EQ(searches().size(), 3u);
    // The ampersand and equals sign are escaped, so the whole text stays a single key value.
    EXPECT_EQ(searches().back(), "/product/vrk/search?key=a%26b%3Dc&page=0");
    EXPECT_TRUE(rows().empty());
}

TEST_F(ProductSearch, PagesFollowUntilTheCountAndANewTextStartsAgain) {
    open();
    // The fixture holds 25 rows for this text, so paging stops after page 2.
    search("áo");
    server().clearRequestLog();
    scrollToEnd();
    EXPECT_EQ(rows().size(), 20u);
    scrollToEnd();
    EXPECT_EQ(rows().size(), 25u) << "three pages: 10, 10 and 5";
    // Two more scrolls after the last page send nothing, since 25 rows reach the count.
    scrollToEnd();
    scrollToEnd();
    EXPECT_EQ(searches(), (Targets{"/product/vrk/search?key=" + ao + "&page=1",
                                   "/product/vrk/search?key=" + ao + "&page=2"}));
    auto ids = idsOf(rows());
    std::sort(ids.begin(), ids.end());
    // After sorting, unique returning end means no ID appears twice.
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "no page twice";

    ASSERT_TRUE(ui::testing::clear(driver, std::shared_ptr<ui::View>(field())));
    search("quần");
    // The new text starts again at page 0.
    EXPECT_EQ(searches().back(), "/product/vrk/search?key=qu%E1%BA%A7n&page=0");
    EXPECT_EQ(rows().size(), 1u) << "the new text's first page replaces the list";
}

TEST_F(ProductSearch, AFailedPageIsAskedAgainOnlyWhenTheLastRowComesBack) {
    open();
    search("áo");
    // The next page request fails once with a 500.
    server().injectFault(searchPath, {.status = 500, .body = "", .times = 1});
    scrollToEnd();
    EXPECT_EQ(rows().size(), 10u);
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    driver.advance(5);
    settle();
    EXPECT_EQ(searches().back(), "/product/vrk/search?key=" + ao + "&page=1");
    // The opening page, the typed page 0 and the failed page 1; five seconds of waiting adds
    // nothing.
    EXPECT_EQ(searches().size(), 3u) << "no retry by itself";

    // Scrolling up and back to the end brings the last row back, which asks for page 1 again.
    ui::testing::scroll(driver, screen->collectionView(), {0, -200});
    scrollToEnd();
    EXPECT_EQ(searches().back(), "/product/vrk/search?key=" + ao + "&page=1") << "the same page again";
    EXPECT_EQ(rows().size(), 20u);
}

TEST_F(ProductSearch, APageThatBringsNothingEndsTheList) {
    open();
    search("áo");
    // An empty page while the count still claims 90.
    server().injectFault(searchPath, {.status = 200, .body = R"({"Items": [], "Count": 90})", .times = 1});
    scrollToEnd();
    scrollToEnd();
    driver.advance(5);
    settle();
    // The opening page, page 0 and the empty page 1; the second scroll sends nothing.
    EXPECT_EQ(searches().size(), 3u) << "a server counting more than it delivers is not asked again and again";
    EXPECT_EQ(rows().size(), 10u);
}

TEST_F(ProductSearch, AnswersToAnOlderQueryNeverShow) {
    // The opening page is held; the typed text is answered first.
    server().injectFault(searchPath, {.times = 1, .held = true});
    screen = std::make_shared<HomeSearchViewController>(false);
    navigation->pushViewController(screen, true);
    // Requests on separate connections reach the server in any order: the held one must be there first.
    ASSERT_TRUE(waitFor([&] { return searches().size() == 1u; }));
    driver.advance(1);
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "áo"));
    driver.advance(1.5);
    // The typed answer is shown while the opening answer is still held.
    ASSERT_TRUE(waitFor([&] { return rows().size() == 10u; }));
    server().releaseHeld();
    settle();
    // The released opening page, being older, does not replace the typed results.
    EXPECT_EQ(rows().size(), 10u);
    for (const auto& product : rows()) EXPECT_NE(product.Name->find("Áo"), std::string::npos) << *product.Name;

    // A page on its way when a new text is searched is not added to the new text's list.
    server().injectFault(searchPath, {.times = 1, .held = true});
    // Counts the searches so far, to wait for exactly the held page request.
    const size_t searched = searches().size();
    ui::testing::scrollToEnd(driver, screen->collectionView());
    ASSERT_TRUE(waitFor([&] { return searches().size() == searched + 1; }));
    ASSERT_TRUE(ui::testing::clear(driver, std::shared_ptr<ui::View>(field())));
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "quần"));
    driver.advance(1.5);
    ASSERT_TRUE(waitFor([&] { return rows().size() == 1u; }));
    server().releaseHeld();
    settle();
    const auto asked = searches();
    // The page-1 request did go out, yet after its release the list holds only the new text's
    // single row.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/product/vrk/search?key=" + ao + "&page=1"), asked.end())
        << "the slow page was on its way";
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_NE(rows()[0].Name->find("Quần"), std::string::npos);
}

TEST_F(ProductSearch, ARowOpensTheProductAndTheLeftButtonGoesBack) {
    open();
    search("áo");
    const auto third = rows()[2];
    // Selecting a row logs the tap and pushes the detail screen.
    ASSERT_TRUE(ui::testing::selectItem(driver, screen->collectionView(), {2, 0}));
    settle();
    EXPECT_TRUE(console.contains("Search Collection View Tapped"));
    auto detail = std::dynamic_pointer_cast<quelvo::HomeDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    navigation->popViewController(false);
    settle();
    // The left button pops the search screen back to the fixture's host home screen.
    ASSERT_TRUE(driver.tap(screen->searchHeaderView()->iconLogo()));
    settle();
    EXPECT_EQ(navigation->topViewController(), hostHome);
}

TEST_F(ProductSearch, AReleasedScreenGoesAtOnceWithItsPendingSearch) {
    open();
    ASSERT_TRUE(ui::testing::type(driver, std::shared_ptr<ui::View>(field()), "áo"));
    // Answers from now on come 300 ms late, so the page asked below is still in flight when the
    // screen goes.
    server().injectFault(searchPath, {.delay = std::chrono::milliseconds(300)});
    // Asked before the pause has passed, so the typed search is still pending at release.
    ui::testing::scrollToEnd(driver, screen->collectionView());
    std::weak_ptr<HomeSearchViewController> weak = screen;
    screen.reset();
    navigation->popViewController(false);
    EXPECT_TRUE(weak.expired()) << "neither the pending search nor the request on its way holds it";
    // Advancing past the pause shows the typed search never goes out.
    driver.advance(2);
    settle();
    EXPECT_EQ(searches().size(), 2u) << "the opening page and the page asked before leaving; no typed search";
}

class SecondSearch : public HomeFixture {};

TEST_F(SecondSearch, RunsTheStartUpLoadingAgainAndListsWhatItIsGiven) {
    // Pushing this screen repeats the store request once and the banner request twice, with no
    // expired-session alert and an empty list.
    auto screen = std::make_shared<quelvo::SearchViewController>();
    push(screen);
    EXPECT_EQ(targets("/store/gets").size(), 1u);
    EXPECT_EQ(targets("/banner/gets").size(), 2u);
    EXPECT_FALSE(driver.findByText("Phiên đăng nhập Quelvo đã hết hạn"));
    EXPECT_EQ(items(*screen->collectionView()), 0);
    EXPECT_TRUE(driver.isVisible(*screen->headerView()));
    // It shows the plain header and hides the search header.
    EXPECT_FALSE(driver.isVisible(*screen->searchHeaderView()));

    auto product = fixture("catalogue")["Products"][0];
    quelvo::ProductData shown;
    shown.ID = product["ID"].get<int64_t>();
    shown.Name = product["Name"].get<std::string>();
    // Feeding the view callback directly lists the product; selecting it opens the detail screen
    // without any search request.
    screen->onReloadProduct({shown});
    settle();
    ASSERT_TRUE(driver.findByText(*shown.Name));
    ASSERT_TRUE(ui::testing::selectItem(driver, screen->collectionView(), {0, 0}));
    settle();
    EXPECT_TRUE(console.contains("Search Collection View Tapped"));
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::HomeDetailViewController>(navigation->topViewController()));
    EXPECT_TRUE(targets(searchPath).empty()) << "its search step sends nothing";
}

}  // namespace
}  // namespace home_test
