/*
 * Drives the home screen inside the tab container through the fixture's driver and local server.
 * It covers the start-up requests and their order, the overlay, the expired-session path, category
 * chips, taps on strips, banners and rows, and release while loading. open pushes a fresh
 * container and, by default, settles so every start-up answer is in; home() then reaches its home
 * view controller. recordNavigation swaps the screen's navigation callbacks for recorders, so taps
 * are checked without pushing screens. Faults are injected before open, since the requests go out
 * as the view loads.
 */
#include "HomeFixture.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Authenticate/LoginViewController.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Home/HomeSearchViewController.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"
#include "Quelvo/ViewControllers/Home/Views/CategoryCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/HeaderProductTypeView.hpp"
#include "Quelvo/ViewControllers/Home/Views/TopSaleCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/TopSaleView.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

#include <gtest/gtest.h>

namespace home_test {
namespace {

using quelvo::HomeViewController;
using quelvo::ProductCell;
using quelvo::ProductData;
using Paths = std::vector<std::string>;

// Paths sent at every start-up, in this order and without query strings; the banner path appears
// twice, once for each position asked.
const Paths startUp = {"/area/province", "/store/gets", "/product/vrk/category", "/product/vrk/gets",
                       "/banner/gets", "/banner/gets"};

class HomeScreen : public HomeFixture {
protected:
    // The tab container as the host pushes it; the home screen starts loading as its view loads.
    std::shared_ptr<HomeViewController> open(bool settled = true) {
        // Each call builds a new container, so a test that opens in a loop gets a new home screen
        // every time.
        container = std::make_shared<quelvo::TabBarViewController>();
        navigation->pushViewController(container, true);
        if (settled) settle();
        return container->homeViewController();
    }
    HomeViewController& home() { return *container->homeViewController(); }
    std::vector<int64_t> listedIDs() { return idsOf(listed<ProductCell>(*home().collectionView())); }
    // Reads names through the bar's data source, so chips further along the band that are not on
    // screen are included too; a missing Name becomes an empty string.
    std::vector<std::string> chips() {
        auto bar = home().headerProductTypeView()->collectionView();
        auto source = std::dynamic_pointer_cast<quelvo::CollectionViewDataSource<quelvo::CategoryCell, quelvo::ProductCategory>>(
            bar->dataSource());
        std::vector<std::string> names;
        for (int i = 0; i < items(*bar); ++i) names.push_back(source->dataProvider()->data().at(i).Name.value_or(""));
        return names;
    }
    // Records the navigation the screen asks for instead of letting the container push it.
    void recordNavigation() {
        // Each recorder appends the argument it receives; pops counts requests to leave the
        // module.
        home().didGoToHomeDetail = [this](const ProductData& product) { opened.push_back(product.ID.value_or(0)); };
        home().didGoToHomeSearch = [this](std::optional<bool> topSale) { searches.push_back(topSale); };
        home().didGoToWebView = [this](std::optional<std::string> url) { pages.push_back(url); };
        home().didPopView = [this] { ++pops; };
    }

    std::shared_ptr<quelvo::TabBarViewController> container;
    std::vector<int64_t> opened;
    std::vector<std::optional<bool>> searches;
    std::vector<std::optional<std::string>> pages;
    int pops = 0;
};

TEST_F(HomeScreen, SignedOutStartUpFillsThePageAndKeepsTheOverlayUntilTheProductsArrive) {
    // The product list answer is held once, so the overlay can be observed after the start-up
    // lists are in but before the products.
    server().injectFault("/product/vrk/foryou", {.times = 1, .held = true});
    open(false);
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    ASSERT_TRUE(waitFor([&] { return !targets("/product/vrk/foryou").empty(); }));
    // One loop turn lets the start-up answers be handled while the product request is still held.
    loop().runOneTurn();
    EXPECT_TRUE(ui::ProgressHUD::isVisible()) << "the start-up lists are in, the customer's products are not";
    // Interaction stays off for as long as the overlay shows.
    EXPECT_FALSE(home().view()->isUserInteractionEnabled());
    server().releaseHeld();
    settle();
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_TRUE(home().view()->isUserInteractionEnabled());

    auto expected = startUp;
    expected.push_back("/product/vrk/foryou");
    // sentPaths drops query strings: a signed-out start-up is exactly the start-up paths followed
    // by the product list.
    EXPECT_EQ(sentPaths(), expected) << "no address or voucher request for a signed-out customer";
    Paths banners;
    // rfind at position 0 is a prefix test, keeping the full banner targets with their queries.
    for (const auto& target : sent())
        if (target.rfind("/banner/gets", 0) == 0) banners.push_back(target);
    EXPECT_EQ(banners, (Paths{"/banner/gets?position=6", "/banner/gets?position=7"}));
    EXPECT_FALSE(console.contains("Call Get AddressData\n"));
    EXPECT_FALSE(console.contains("Call Get getVoucher"));
    // The closing log line ends with false here; after a refused token it ends with true.
    EXPECT_TRUE(console.contains("Call Get AddressData not return here false"));

    EXPECT_EQ(listedIDs(), fixtureIDs("ForYou"));
    auto names = chips();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Phổ biến");
    // One chip more than the catalogue's categories, the extra "Phổ biến" coming first.
    EXPECT_EQ(names.size(), fixture("catalogue")["Categories"].size() + 1);
    EXPECT_EQ(items(*home().bannerView()->collectionView()), 3) << "the banners of position 6";
    EXPECT_EQ(items(*home().topSaleView()->collectionView()), 3) << "the first three best sellers";
    EXPECT_TRUE(driver.findByText("Chương trình ưu đãi"));
    EXPECT_TRUE(driver.findByText("Sản phẩm bán chạy"));
    EXPECT_EQ(driver.imageName(*home().searchHeaderView()->iconLogo()), "ic_close_white");
}

TEST_F(HomeScreen, SignedInStartUpAlsoAsksForAddressesAndVouchers) {
    ASSERT_TRUE(signIn());
    open();
    auto expected = startUp;
    // Signed in, the address and voucher requests come between the start-up lists and the product
    // list.
    expected.insert(expected.end(), {"/customer/address", "/voucher/list", "/product/vrk/foryou"});
    EXPECT_EQ(sentPaths(), expected);
    const auto lines = console.text();
    // The three log lines must all be present and in this order: address request, voucher request
    // with false, then the closing line with false.
    auto address = lines.find("]: Call Get AddressData\n");
    auto voucher = lines.find("]: Call Get getVoucher false\n");
    auto end = lines.find("]: Call Get AddressData not return here false");
    ASSERT_NE(address, std::string::npos);
    ASSERT_NE(voucher, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(address, voucher);
    EXPECT_LT(voucher, end);
    EXPECT_FALSE(quelvo::CommonService::shared().getAddresses().empty());
    EXPECT_EQ(listedIDs(), fixtureIDs("ForYou"));
    // No host event such as logout is raised on a normal signed-in start-up.
    EXPECT_TRUE(host->events.empty());
}

TEST_F(HomeScreen, ARefusedTokenSignsTheCustomerOutAndOpensSignIn) {
    ASSERT_TRUE(signIn());
    // A cart line is added so the sign-out can be seen to empty the cart.
    quelvo::CartManager::shared().addNewCart(std::nullopt, 501, 50101, 2, std::nullopt);
    // Only a 401 on the address request counts as an expired session; the other address failures
    // in the next test do not.
    server().injectFault("/customer/address", {.status = 401, .body = "{}"});
    open();
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    ASSERT_TRUE(driver.findByText("Phiên đăng nhập Quelvo đã hết hạn"));
    EXPECT_TRUE(console.contains("Call Get getVoucher false"));
    EXPECT_TRUE(console.contains("Call Get AddressData not return here true"));
    // The product list is never asked for, so the main list stays at zero items.
    EXPECT_TRUE(targets("/product/vrk/foryou").empty()) << "the page is not filled";
    EXPECT_EQ(items(*home().collectionView()), 0);
    // Sign-out waits for the alert's OK; until then the host hears nothing.
    EXPECT_TRUE(host->events.empty()) << "not before OK";

    // The test drops its own container reference before OK, so the expiry check below shows
    // nothing else keeps it.
    std::weak_ptr<quelvo::TabBarViewController> weakContainer = container;
    container.reset();
    ASSERT_TRUE(driver.tap("OK"));
    settle();
    // OK raises exactly one logout event and clears the cart and the vouchers.
    EXPECT_EQ(host->events, (std::vector<std::string>{"logout"}));
    EXPECT_TRUE(quelvo::CartManager::shared().getDataCart().empty());
    EXPECT_TRUE(quelvo::VoucherService::shared().getVouchers().empty()) << "the customer's vouchers go too";
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::LoginViewController>(navigation->topViewController()));
    // The login screen replaces the container, leaving two screens on the stack.
    EXPECT_EQ(stack().size(), 2u);
    EXPECT_TRUE(weakContainer.expired()) << "going back skips the signed-out container";
}

TEST_F(HomeScreen, OtherAddressFailuresAreNoExpiredSession) {
    struct Case {
        const char* what;
        devserver::Fault fault;
    };
    // No connection, a server error and an undecodable 200 must each leave the customer signed in
    // with the cart and the page intact.
    const Case cases[] = {
        {"no answer", {.dropConnection = true}},
        {"server error", {.status = 500, .body = "[]"}},
        {"an answer that does not decode", {.status = 200, .body = R"({"Message":"bảo trì"})"}},
    };
    ASSERT_TRUE(signIn());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Re-added every round so the cart check does not depend on the previous case.
        quelvo::CartManager::shared().addNewCart(std::nullopt, 501, 50101, 1, std::nullopt);
        // Drops the previous case's fault, so only this case's address failure applies.
        server().clearFaults();
        server().injectFault("/customer/address", c.fault);
        console.clear();
        open();
        EXPECT_FALSE(driver.findByText("Phiên đăng nhập Quelvo đã hết hạn"));
        EXPECT_TRUE(console.contains("Call Get AddressData not return here false"));
        EXPECT_EQ(listedIDs(), fixtureIDs("ForYou"));
        EXPECT_TRUE(host->events.empty());
        EXPECT_FALSE(quelvo::CartManager::shared().getDataCart().empty());
        EXPECT_TRUE(quelvo::UserService::shared().isLoggedIn);
        // Pops back to the root so the next open pushes a fresh container.
        navigation->popToRootViewController(false);
        settle();
    }
}

TEST_F(HomeScreen, ChipsSwitchTheListAndFoldThePromotionsOnTheClock) {
    open();
    recordNavigation();
    // The chip lies beyond the visible band until it is scrolled 200 points.
    EXPECT_FALSE(driver.findByText("Thời trang")) << "further along the band";
    ASSERT_TRUE(ui::testing::scroll(driver, home().headerProductTypeView()->collectionView(), {200, 0}));
    ASSERT_TRUE(driver.tap("Thời trang"));
    EXPECT_TRUE(home().isSelectedType());
    EXPECT_TRUE(ui::ProgressHUD::isVisible());
    EXPECT_FALSE(home().boundPromosView()->isHidden()) << "the fold starts on a later turn";
    // The tapped chip sends the category request for its ID, here 5.
    EXPECT_EQ(sent().back(), "/product/vrk/bycategory?cat=5");
    loop().runOneTurn();
    // On the next turn the block fades to alpha 0, and it is hidden only after the half-second
    // animation runs out.
    EXPECT_EQ(home().boundPromosView()->alpha(), 0);
    EXPECT_FALSE(home().boundPromosView()->isHidden()) << "hidden when the half second is over";
    driver.advance(0.5);
    settle();
    EXPECT_TRUE(home().boundPromosView()->isHidden());
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(listedIDs(), categoryIDs(5));
    EXPECT_EQ(home().headerProductTypeView()->frame().minY(), 0) << "the bar moves up to the top";
    auto selected = quelvo::CommonService::shared().getProductCategories();
    // The shared category list marks index 5 selected and leaves index 0 unselected.
    EXPECT_TRUE(selected.at(5).isSelected.value_or(false));
    EXPECT_FALSE(selected.at(0).isSelected.value_or(false));

    // The left button leaves category mode without reloading; the next one leaves the module.
    ASSERT_TRUE(driver.tap(home().searchHeaderView()->iconLogo()));
    settle();
    // In category mode the first tap on the left button unfolds the block at full alpha, keeps the
    // category list and pops nothing.
    EXPECT_FALSE(home().boundPromosView()->isHidden());
    EXPECT_EQ(home().boundPromosView()->alpha(), 1);
    EXPECT_EQ(listedIDs(), categoryIDs(5));
    EXPECT_EQ(pops, 0);
    // Once out of category mode the same button calls didPopView.
    ASSERT_TRUE(driver.tap(home().searchHeaderView()->iconLogo()));
    EXPECT_EQ(pops, 1);

    // Scrolls back to the band's start, where "Phổ biến" is.
    ASSERT_TRUE(ui::testing::scroll(driver, home().headerProductTypeView()->collectionView(), {-200, 0}));
    ASSERT_TRUE(driver.tap("Phổ biến"));
    settle();
    EXPECT_TRUE(home().boundPromosView()->isHidden()) << "every chip folds the block, \"Phổ biến\" too";
    // "Phổ biến" asks for the customer's list again rather than a category.
    EXPECT_EQ(sent().back(), "/product/vrk/foryou");
    EXPECT_EQ(listedIDs(), fixtureIDs("ForYou"));
}

TEST_F(HomeScreen, StripBannersAndRowsReportWhatWasTapped) {
    open();
    recordNavigation();
    auto strip = home().topSaleView()->collectionView();
    std::vector<std::string> medals;
    // The first three strip cells each carry a fixed medal icon by rank.
    for (int i = 0; i < 3; ++i)
        medals.push_back(driver.imageName(
            *std::dynamic_pointer_cast<quelvo::TopSaleCell>(strip->cellForItem({i, 0}))->iconClass()));
    EXPECT_EQ(medals, (Paths{"ic_gold.png", "ic_silver.png", "ic_cu.png"}));
    auto bestSellers = fixtureIDs("BestSellers");
    EXPECT_EQ(idsOf(listed<quelvo::TopSaleCell>(*strip)),
              (std::vector<int64_t>{bestSellers[0], bestSellers[1], bestSellers[2]}));

    // Taps in order: the second best seller, "Xem thêm", the first banner, the third row of the
    // main list and the search field, each landing in one recorder.
    ASSERT_TRUE(ui::testing::selectItem(driver, strip, {1, 0}));
    ASSERT_TRUE(driver.tap("Xem thêm"));
    ASSERT_TRUE(ui::testing::selectItem(driver, home().bannerView()->collectionView(), {0, 0}));
    ASSERT_TRUE(ui::testing::selectItem(driver, home().collectionView(), {2, 0}));
    ASSERT_TRUE(driver.tap(std::shared_ptr<ui::View>(home().searchHeaderView()->searchTextField())));

    EXPECT_EQ(opened, (std::vector<int64_t>{bestSellers[1], fixtureIDs("ForYou")[2]}));
    // "Xem thêm" reports true for best-seller mode; the search field reports false.
    EXPECT_EQ(searches, (std::vector<std::optional<bool>>{true, false}));
    // The banner reports its LinkTo as the page to open.
    EXPECT_EQ(pages, (std::vector<std::optional<std::string>>{fixture("banners")[0]["LinkTo"].get<std::string>()}));
    EXPECT_TRUE(console.contains("Home Collection View Tapped"));
}

TEST_F(HomeScreen, TheContainerOpensTheBestSellerList) {
    open();
    // With no recorders installed, the container's own handler pushes the search screen in
    // best-seller mode.
    ASSERT_TRUE(driver.tap("Xem thêm"));
    settle();
    auto search = std::dynamic_pointer_cast<quelvo::HomeSearchViewController>(navigation->topViewController());
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->isTopSale());
}

TEST_F(HomeScreen, AFailedProductListAndTooFewBestSellersShowNothing) {
    server().injectFault("/product/vrk/foryou", {.status = 500, .body = "oops"});
    // Only two best sellers are served, fewer than the strip needs.
    server().injectFault("/product/vrk/gets", {.status = 200, .body = R"([{"ID":101},{"ID":501}])"});
    open();
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(items(*home().collectionView()), 0);
    EXPECT_EQ(items(*home().topSaleView()->collectionView()), 0) << "fewer than three best sellers show none";
    // Banners load regardless of the product failures.
    EXPECT_EQ(items(*home().bannerView()->collectionView()), 3);
}

TEST_F(HomeScreen, ReleasedWhileLoadingItGoesAtOnceAndLateAnswersDoNothing) {
    auto made = std::make_shared<quelvo::TabBarViewController>();
    // The container is never pushed; asking for its view is enough to start the home screen's
    // loading.
    made->view();
    std::weak_ptr<HomeViewController> weakHome = made->homeViewController();
    // The home screen must expire with the container while its start-up requests are still out.
    made.reset();
    EXPECT_TRUE(weakHome.expired());
    settle();
    // Its late start-up answers do not go on to ask for the product list.
    EXPECT_TRUE(targets("/product/vrk/foryou").empty());
}

}  // namespace
}  // namespace home_test
