/*
 * Tests the voucher list screen, which shows the cached vouchers in cache order in the device time
 * zone. It keeps only those whose expiry day starts at or after the current moment. Each row shows
 * an icon, code, expiry day and count, and its button is labelled by whether its code matches the
 * cart's applied voucher. The use-now button hands the voucher to useNow on a later turn and pops.
 * Use-later clears the applied voucher, hands over none and pops, while the back item leaves the
 * cart untouched.
 */
#include "PickersFixture.hpp"

#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/ViewControllers/Voucher/VoucherViewController.hpp"
#include "Quelvo/ViewControllers/Voucher/Views/VoucherCell.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationItem.hpp"

#include <optional>
#include <string>
#include <vector>

namespace pickers_test {
namespace {

using quelvo::CartManager;
using quelvo::Voucher;
using quelvo::VoucherCell;
using quelvo::VoucherService;
using quelvo::VoucherViewController;
using Names = std::vector<std::string>;

// Moments in Ho Chi Minh City time (UTC+7).
constexpr double noonOn30January2025 = 1738213200;
constexpr double midnightStarting31January2025 = 1738256400;

// Builds a voucher usable for every order, with only the name, expiry text and optional code set.
Voucher voucher(std::string name, std::optional<std::string> expireDate, std::optional<std::string> code = {}) {
    return {.Name = std::move(name), .Code = std::move(code), .ExpireDate = std::move(expireDate), .UseFor = "ALL"};
}

class VoucherList : public PickersFixture {
protected:
    void SetUp() override {
        PickersFixture::SetUp();
        // Expiry texts carry no zone, so day boundaries are compared in the zone set here, and the
        // frozen moments below are meant in that zone.
        ASSERT_TRUE(foundation::TimeZone::setCurrent("Asia/Ho_Chi_Minh"));
    }
    std::shared_ptr<VoucherViewController> open(const std::vector<Voucher>& vouchers) {
        VoucherService::shared().setDataVouchers(vouchers);
        auto screen = std::make_shared<VoucherViewController>();
        // Records each handover by name: none for an empty handover and ? for a voucher without a
        // name.
        screen->useNow = [this](std::optional<Voucher> chosen) {
            handedOver.push_back(chosen ? chosen->Name.value_or("?") : "none");
        };
        push(screen);
        return screen;
    }
    Names names(VoucherViewController& screen) {
        return rows<VoucherCell>(*screen.tableView(), [](VoucherCell& cell) { return cell.labelTitle()->text().value_or(""); });
    }
    std::shared_ptr<VoucherCell> cell(VoucherViewController& screen, int row) {
        return std::dynamic_pointer_cast<VoucherCell>(screen.tableView()->cellForRow({row, 0}));
    }

    Names handedOver;
};

TEST_F(VoucherList, OffersTheVouchersWhoseExpiryDayIsStillAheadInCacheOrder) {
    const std::vector<Voucher> vouchers{
        voucher("tomorrow, late", "2025-01-31T23:59:59"),
        voucher("no time part", "2025-01-31"),
        voucher("today", "2025-01-30T23:59:59"),
        voucher("written the other way", "31/01/2025"),
        voucher("empty", ""),
        voucher("only T", "TT"),
        voucher("none", std::nullopt),
        voucher("next year", "2026-01-01T00:00:00"),
    };
    {
        foundation::Clock::Frozen now(noonOn30January2025);
        auto screen = open(vouchers);
        EXPECT_TRUE(shows("Thêm ưu đãi"));
        // Only vouchers whose expiry day is later than the current day stay, and a time part does
        // not count, so the one ending late today is dropped. Day-first, empty, malformed and
        // missing expiries are dropped as well.
        EXPECT_EQ(names(*screen), (Names{"tomorrow, late", "no time part", "next year"}));
        navigation->popViewController(false);
        settle();
    }
    {
        // At the very instant the day starts the day still counts as ahead; a second later not.
        foundation::Clock::Frozen now(midnightStarting31January2025);
        EXPECT_EQ(names(*open(vouchers)), (Names{"tomorrow, late", "no time part", "next year"}));
        // The later frozen moment takes effect while it lives, so the vouchers whose expiry day
        // has just begun fall out.
        foundation::Clock::Frozen later(midnightStarting31January2025 + 1);
        EXPECT_EQ(names(*open(vouchers)), (Names{"next year"}));
    }
}

TEST_F(VoucherList, ARowShowsTheVoucherAndItsButtonFollowsTheAppliedCode) {
    foundation::Clock::Frozen now(noonOn30January2025);
    const Voucher gift{.Name = "Giảm 50.000đ", .Code = "KELVARN50K", .ExpireDate = "2025-01-31T00:00:00", .Type = 1,
                       .Available = 5, .UseFor = "ALL"};
    const Voucher shipping{.Name = "Miễn phí vận chuyển", .ExpireDate = "2025-02-01", .Type = 2, .UseFor = "ALL"};
    const Voucher plain{.Name = "Không rõ loại", .Code = "VRK10", .ExpireDate = "2025-03-01T10:00:00", .UseFor = "ALL"};
    auto screen = open({gift, shipping, plain});
    auto first = cell(*screen, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(driver.imageName(*first->imageType()), "ic_gift");
    EXPECT_EQ(first->labelCodeCoupon()->text(), "Mã coupon: KELVARN50K");
    EXPECT_EQ(first->labelExpriedDay()->text(), "Hạn sử dụng: 2025-01-31") << "the day as the server wrote it";
    // The count is shown as x, then Available, then three trailing spaces.
    EXPECT_EQ(first->labelAmount()->text(), "x5   ");
    auto second = cell(*screen, 1);
    EXPECT_EQ(driver.imageName(*second->imageType()), "ic_shipping1");
    // A voucher without a code shows 0 as its coupon code, and one without Available shows x0.
    EXPECT_EQ(second->labelCodeCoupon()->text(), "Mã coupon: 0");
    EXPECT_EQ(second->labelAmount()->text(), "x0   ");
    // A voucher with no Type gets the same shipping icon as Type 2; only Type 1 shows the gift
    // icon.
    EXPECT_EQ(driver.imageName(*cell(*screen, 2)->imageType()), "ic_shipping1");

    auto buttons = [&] {
        return rows<VoucherCell>(*screen->tableView(),
                                 [](VoucherCell& row) { return row.buttonUseNow()->currentTitle().value_or(""); });
    };
    // With no voucher applied in the cart, every button offers use now.
    EXPECT_EQ(buttons(), (Names{"Dùng ngay", "Dùng ngay", "Dùng ngay"}));

    struct Case {
        std::optional<std::string> appliedCode;
        Names titles;
    };
    for (const auto& c : {Case{"VRK10", {"Dùng ngay", "Dùng ngay", "Dùng sau"}},
                          Case{std::nullopt, {"Dùng ngay", "Dùng sau", "Dùng ngay"}}}) {
        SCOPED_TRACE(c.appliedCode.value_or("an applied voucher without a code"));
        CartManager::shared().setVoucher(Voucher{.Code = c.appliedCode});
        // Rows read the cart only when configured, so the table is reloaded after each change.
        screen->tableView()->reloadData();
        EXPECT_EQ(buttons(), c.titles);
    }
}

TEST_F(VoucherList, UseNowHandsTheVoucherOverOnALaterTurnThenPops) {
    foundation::Clock::Frozen now(noonOn30January2025);
    const Voucher applied = voucher("applied", "2025-02-01", "A");
    CartManager::shared().setVoucher(applied);
    auto screen = open({voucher("first", "2025-02-01", "F"), applied});
    ASSERT_TRUE(ui::testing::selectRow(driver, screen->tableView(), {0, 0}));
    EXPECT_TRUE(handedOver.empty()) << "a row outside its button does nothing";

    ASSERT_TRUE(driver.tap(cell(*screen, 0)->buttonUseNow()));
    EXPECT_TRUE(handedOver.empty()) << "on a later turn";
    settle();
    EXPECT_EQ(handedOver, (Names{"first"}));
    // Only the opener remains, so the list popped itself after the handover.
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_EQ(CartManager::shared().voucherData(), applied) << "the list applies nothing itself";
}

TEST_F(VoucherList, UseLaterHandsNothingOverClearsTheAppliedVoucherAndPops) {
    foundation::Clock::Frozen now(noonOn30January2025);
    const Voucher applied = voucher("applied", "2025-02-01", "A");
    for (bool withUseNow : {true, false}) {
        SCOPED_TRACE(withUseNow ? "with useNow" : "without useNow");
        handedOver.clear();
        CartManager::shared().setVoucher(applied);
        auto screen = open({voucher("first", "2025-02-01", "F"), applied});
        // Without a listener, use later still clears the cart's voucher and pops.
        if (!withUseNow) screen->useNow = nullptr;
        // Only the applied voucher's row carries this title, so the tap lands on that row's
        // button.
        ASSERT_TRUE(driver.tap("Dùng sau"));
        settle();
        EXPECT_EQ(handedOver, withUseNow ? Names{"none"} : Names{});
        EXPECT_EQ(CartManager::shared().voucherData(), std::nullopt);
        EXPECT_EQ(stack().size(), 1u);
    }
}

TEST_F(VoucherList, TheBackArrowLeavesTheAppliedVoucherAndSaysNothing) {
    foundation::Clock::Frozen now(noonOn30January2025);
    const Voucher applied = voucher("applied", "2025-02-01", "A");
    CartManager::shared().setVoucher(applied);
    auto screen = open({applied});
    ASSERT_TRUE(driver.tap(screen->firstNavItem()->leftBarButtonItem()));
    settle();
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(CartManager::shared().voucherData(), applied);
}

TEST_F(VoucherList, AnEmptyCacheShowsAnEmptyList) {
    auto screen = open({});
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
}

}  // namespace
}  // namespace pickers_test
