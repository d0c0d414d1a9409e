/*
 * Tests the area picker, which lists provinces, then the districts of the chosen province, then
 * the wards of the chosen district, and finally takes a street. Once it has these it hands the
 * ward and street to its opener through didDone and leaves the stack. The fixture pushes a fresh
 * picker whose didDone records the call count, the values and whether the picker was still on top.
 * The fixture can also hold the next area reply on the test server, which lets tests show that
 * stale replies and rows chosen too early or outside the list are ignored. A recording view tests
 * the presenter alone: only its latest request is answered, and cancelRequests drops the pending
 * one.
 */
#include "AddressFixture.hpp"

#include "Quelvo/ViewControllers/Address/SelectAddressPresenter.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Address/Views/ABCView.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/NavigationItem.hpp"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace address_test {
namespace {

using quelvo::SelectAddressViewController;
using quelvo::StepSelectAddress;
using quelvo::WardDistrictData;

// What didDone last delivered, how often it ran, and whether the picker was still on top when it
// ran.
struct Done {
    int calls = 0;
    std::optional<WardDistrictData> ward;
    std::optional<std::string> street;
    bool pickerOnStack = false;
};

class AreaPicker : public AddressFixture {
protected:
    void SetUp() override {
        AddressFixture::SetUp();
        openPicker();
    }
    // A new picker on the host's stack, as an opener pushes it.
    void openPicker() {
        // Reset so each case counts only the callbacks of its own picker.
        done = {};
        picker = std::make_shared<SelectAddressViewController>();
        picker->didDone = [this](std::optional<WardDistrictData> ward, std::optional<std::string> street) {
            ++done.calls;
            done.ward = std::move(ward);
            done.street = std::move(street);
            // Read inside the callback, this shows whether the picker reports before it pops.
            done.pickerOnStack = top<SelectAddressViewController>() == picker;
        };
        push(picker);
    }

    std::vector<std::string> listed() { return rowTitles(*picker->tableView()); }
    // Taps a listed row and lets its list arrive.
    void choose(std::string_view row) {
        ASSERT_TRUE(driver.tap(row)) << row;
        settle();
    }
    void pickWard() {
        choose("Thành phố Hà Nội");
        choose("Quận Cầu Giấy");
        choose("Phường Dịch Vọng");
    }
    // The next list of `path` is held on its way until the server releases it.
    void holdAreaReply(const std::string& path) {
        // With times set to 1 only the next reply on that path is held, and it stays held until
        // releaseHeld.
        devserver::Fault held;
        held.held = true;
        held.times = 1;
        server().injectFault(path, held);
    }
    // A label with no text reads as an empty string.
    std::string stepText(quelvo::ABCView& step) { return step.label()->text().value_or(""); }

    std::shared_ptr<SelectAddressViewController> picker;
    Done done;
};

TEST_F(AreaPicker, ProvinceThenDistrictThenWardThenTheStreetGoBackToTheOpener) {
    // Five provinces on opening, with neither the reset button nor the street field visible yet.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Thành phố Hà Nội", "Thành phố Hồ Chí Minh", "Thành phố Đà Nẵng",
                                                  "Thành phố Cần Thơ", "Tỉnh Khánh Hòa"}));
    EXPECT_TRUE(shows("Tỉnh/Thành phố"));
    EXPECT_FALSE(shows("Thiết lập lại"));
    EXPECT_FALSE(driver.isVisible(*picker->addressTextField()));

    ASSERT_TRUE(driver.tap("Thành phố Hà Nội"));
    // The step moves to district at once, while the list stays empty until the reply arrives.
    EXPECT_EQ(picker->stepSelectAddress(), StepSelectAddress::district);
    EXPECT_TRUE(listed().empty()) << "the provinces go as soon as one is chosen";
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Quận Ba Đình", "Quận Hoàn Kiếm", "Quận Cầu Giấy", "Huyện Thanh Trì"}));
    EXPECT_TRUE(shows("Khu vực được chọn"));
    EXPECT_TRUE(shows("Thiết lập lại"));
    EXPECT_EQ(stepText(*picker->labelProvince()), "Thành phố Hà Nội");
    // Only the province step shows; the district label appears once a district is chosen.
    EXPECT_FALSE(driver.isVisible(*picker->labelDistrict()));

    ASSERT_TRUE(driver.tap("Quận Cầu Giấy"));
    EXPECT_TRUE(listed().empty());
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Phường Nghĩa Đô", "Phường Dịch Vọng", "Phường Yên Hòa"}));
    EXPECT_EQ(stepText(*picker->labelDistrict()), "Quận Cầu Giấy");
    // Once a later step exists, the district step shows its connector line.
    EXPECT_TRUE(driver.isVisible(*picker->labelDistrict()->viewLine()));

    // No list follows the ward, so the table stays empty and the street field takes over.
    choose("Phường Dịch Vọng");
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(stepText(*picker->labelWard()), "Phường Dịch Vọng");
    EXPECT_FALSE(driver.isVisible(*picker->labelWard()->viewLine())) << "the last step has no connector";
    ASSERT_TRUE(ui::testing::type(driver, "Nhập địa chỉ hiện tại của bạn", "175 Xuân Thủy"));

    ASSERT_TRUE(driver.tap("Chọn"));
    EXPECT_EQ(done.calls, 1);
    EXPECT_TRUE(done.pickerOnStack) << "told before it leaves";
    // The delivered ward carries ID 157 together with its province and district IDs and names, and
    // its Name holds the province name.
    EXPECT_EQ(done.ward, (WardDistrictData{.ID = 157,
                                           .Name = "Thành phố Hà Nội",
                                           .ProvinceID = 1,
                                           .DistrictID = 5,
                                           .DistrictName = "Quận Cầu Giấy",
                                           .WardName = "Phường Dịch Vọng"}));
    EXPECT_EQ(done.street, "175 Xuân Thủy");
    settle();
    // After settling the picker has popped, leaving only the host.
    EXPECT_EQ(stack(), (std::vector<std::shared_ptr<ui::ViewController>>{hostHome}));
}

TEST_F(AreaPicker, ChooseNeedsAWardAndAStreetTextOfAnyKind) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool accepted;
    };
    // A single space counts as a street. A street typed before starting over does not count,
    // because reset hides the field and forgets the ward.
    const Case cases[] = {
        {"nothing chosen", [] {}, false},
        {"a district but no ward",
         [this] {
             choose("Thành phố Hà Nội");
             choose("Quận Cầu Giấy");
         },
         false},
        {"a ward and no street", [this] { pickWard(); }, false},
        {"a ward and a blank street",
         [this] {
             pickWard();
             ui::testing::type(driver, "Nhập địa chỉ hiện tại của bạn", " ");
         },
         true},
        {"a street left in the hidden field after starting over",
         [this] {
             pickWard();
             ui::testing::type(driver, "Nhập địa chỉ hiện tại của bạn", "8 Trần Phú");
             ASSERT_TRUE(driver.tap("Thiết lập lại"));
             settle();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case pops to root and pushes a new picker so no choice carries over.
        navigation->popToRootViewController(false);
        settle();
        openPicker();
        c.prepare();
        ASSERT_TRUE(driver.tap("Chọn"));
        if (c.accepted) {
            EXPECT_EQ(done.calls, 1);
            settle();
            EXPECT_EQ(stack().size(), 1u);
        } else {
            // Every rejected case shows the same message and leaves the picker on top without
            // calling didDone.
            EXPECT_TRUE(acknowledge("Vui lòng chọn và nhập địa chỉ của bạn"));
            EXPECT_EQ(done.calls, 0);
            EXPECT_EQ(top<SelectAddressViewController>(), picker);
        }
    }
}

TEST_F(AreaPicker, TheBackArrowLeavesWithoutAWord) {
    pickWard();
    // The back arrow pops the picker even after a full ward choice, and didDone is never called.
    ASSERT_TRUE(driver.tap(picker->firstNavItem()->leftBarButtonItem()));
    settle();
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_EQ(done.calls, 0);
}

TEST_F(AreaPicker, StartingOverOnALaterTurnShowsTheProvincesAndForgetsTheChoice) {
    pickWard();
    ASSERT_TRUE(driver.tap("Thiết lập lại"));
    EXPECT_EQ(picker->stepSelectAddress(), StepSelectAddress::ward) << "not in the same turn";
    settle();
    EXPECT_EQ(picker->stepSelectAddress(), StepSelectAddress::province);
    // Reset also empties the chosen IDs and names and hides every step label, the street field and
    // the reset button.
    EXPECT_EQ(picker->wardDistrictData(), WardDistrictData{});
    EXPECT_EQ(listed().size(), 5u);
    for (ui::View* view : std::initializer_list<ui::View*>{picker->labelProvince().get(), picker->labelDistrict().get(),
                                                          picker->labelWard().get(), picker->addressTextField().get(),
                                                          picker->buttonReset().get()})
        EXPECT_FALSE(driver.isVisible(*view));
    EXPECT_TRUE(shows("Khu vực được chọn")) << "the title keeps its text";

    // A second full pass after reset gives ward 157 again.
    pickWard();
    EXPECT_EQ(picker->wardDistrictData()->ID, 157);
    EXPECT_EQ(stepText(*picker->labelProvince()), "Thành phố Hà Nội");
}

TEST_F(AreaPicker, AReplyFromBeforeStartingOverIsDropped) {
    choose("Thành phố Hà Nội");
    // The reply with Ba Đình's wards is held while reset runs, so it can only arrive after the
    // picker is back at provinces.
    holdAreaReply("/area/ward");
    ASSERT_TRUE(driver.tap("Quận Ba Đình"));
    ASSERT_TRUE(driver.tap("Thiết lập lại"));
    // One turn is enough for the deferred reset to reach the province step.
    driver.runOneTurn();
    ASSERT_EQ(picker->stepSelectAddress(), StepSelectAddress::province);
    // The wards of Ba Đình come back only once Đà Nẵng's districts are listed.
    ASSERT_TRUE(driver.tap("Thành phố Đà Nẵng"));
    ASSERT_TRUE(waitFor([&] { return !listed().empty(); }));
    server().releaseHeld();
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Quận Hải Châu", "Quận Sơn Trà", "Quận Ngũ Hành Sơn"}));
    EXPECT_EQ(stepText(*picker->labelProvince()), "Thành phố Đà Nẵng");
    EXPECT_FALSE(driver.isVisible(*picker->labelDistrict())) << "the wards of Ba Đình never arrive";

    choose("Quận Hải Châu");
    // A district chosen afterwards records 492, so nothing from Ba Đình leaked into the choice.
    EXPECT_EQ(picker->wardDistrictData()->DistrictID, 492);
    EXPECT_FALSE(picker->wardDistrictData()->ID) << "no district was taken for a ward";
}

TEST_F(AreaPicker, RowsCannotBeChosenWhileAListIsOnItsWayNorOutsideTheList) {
    // With the district reply held, the table stays empty while the step already reads district.
    holdAreaReply("/area/district");
    ASSERT_TRUE(driver.tap("Thành phố Cần Thơ"));
    EXPECT_TRUE(listed().empty());
    // The table's own entry point, as a row still drawn by a slow display would reach it.
    picker->didSelectRowAt(*picker->tableView(), {0, 0});
    // Neither call changes the step or records a district: row 0 arrives while the list is empty,
    // and row 3 lies outside any list.
    picker->didSelectRowAt(*picker->tableView(), {3, 0});
    EXPECT_EQ(picker->stepSelectAddress(), StepSelectAddress::district);
    EXPECT_FALSE(picker->wardDistrictData()->DistrictID);
    server().releaseHeld();
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Quận Ninh Kiều", "Quận Cái Răng"}));
    // With two districts listed, rows 2 and -1 lie outside the list and are ignored as well.
    picker->didSelectRowAt(*picker->tableView(), {2, 0});
    picker->didSelectRowAt(*picker->tableView(), {-1, 0});
    EXPECT_EQ(picker->stepSelectAddress(), StepSelectAddress::district);
    EXPECT_FALSE(picker->wardDistrictData()->DistrictID);
    EXPECT_EQ(server().requestLog().size(), 1u) << "one request, for the districts";
}

TEST_F(AreaPicker, AFailedListIsAnEmptyOneWithNoMessage) {
    devserver::Fault broken;
    broken.status = 500;
    // A 500 on the district path gives an empty list and no alert, while the step title still
    // changes.
    server().injectFault("/area/district", broken);
    choose("Thành phố Hà Nội");
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(shows("Khu vực được chọn"));
    EXPECT_EQ(stepText(*picker->labelProvince()), "") << "no district names a province";
    EXPECT_FALSE(picker->presentedViewController()) << "no alert";

    server().clearFaults();
    // Once the fault is cleared, reset and the same province list Hà Nội's four districts.
    ASSERT_TRUE(driver.tap("Thiết lập lại"));
    settle();
    choose("Thành phố Hà Nội");
    EXPECT_EQ(listed().size(), 4u);
}

// The presenter alone, against a view that records what reaches it.
class RecordingView : public quelvo::SelectAddressView {
public:
    // Each override records which list arrived and what it held, in arrival order.
    void onCheckRequestDistrict(std::vector<WardDistrictData> with) override { heard.push_back({"districts", with}); }
    void onCheckRequestWard(std::vector<WardDistrictData> with) override { heard.push_back({"wards", with}); }
    std::vector<std::pair<std::string, std::vector<WardDistrictData>>> heard;
};

TEST_F(AddressFixture, OnlyTheLatestRequestOfThePresenterIsAnswered) {
    auto view = std::make_shared<RecordingView>();
    quelvo::SelectAddressPresenter presenter(view);
    auto waitAll = [&] { settle(); };

    // A ward request sent right after a district request replaces it: only the three wards of
    // district 5 arrive.
    presenter.requestDistrict(1);
    presenter.requestWard(5);
    waitAll();
    ASSERT_EQ(view->heard.size(), 1u);
    EXPECT_EQ(view->heard[0].first, "wards");
    EXPECT_EQ(view->heard[0].second.size(), 3u);
    EXPECT_EQ(view->heard[0].second[0].DistrictID, 5);

    view->heard.clear();
    presenter.requestDistrict(48);
    // cancelRequests drops the pending district reply for province 48, so nothing is heard.
    presenter.cancelRequests();
    waitAll();
    EXPECT_TRUE(view->heard.empty());

    // An unknown province is still answered, with an empty district list.
    presenter.requestDistrict(999);
    waitAll();
    ASSERT_EQ(view->heard.size(), 1u);
    EXPECT_TRUE(view->heard[0].second.empty()) << "an unknown province has no districts";

    // A reply that finds the view gone does nothing.
    presenter.requestDistrict(1);
    view.reset();
    waitAll();
}

}  // namespace
}  // namespace address_test
