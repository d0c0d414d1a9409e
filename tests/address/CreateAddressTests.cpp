/*
 * Tests the address form in create and edit mode, its presenter alone, and the home/office
 * chooser. The form tests sign in with three cached addresses, push a form on the host's stack and
 * fill it through its text fields and the area picker. They then check the order of the validation
 * messages, the JSON body posted to /customer/address, the reread of the list before the success
 * message, and that a refused create or a failed delete leaves the form and the cache as they
 * were. A recording view checks which presenter replies reach the form, and the chooser test
 * checks that a tap calls the owner back before the new choice is drawn.
 */
#include "AddressFixture.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/ViewControllers/Address/AddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressPresenter.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/Views/TypeAddressView.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/TextField.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace address_test {
namespace {

using nlohmann::json;
using quelvo::CommonService;
using quelvo::CreateAddressViewController;

class AddressForm : public AddressFixture {
protected:
    void SetUp() override {
        AddressFixture::SetUp();
        signInWithAddresses();
    }
    // Each call pushes a new form, so the loops that pop to root between cases always start from
    // an empty one.
    std::shared_ptr<CreateAddressViewController> openForm() {
        auto form = std::make_shared<CreateAddressViewController>();
        push(form);
        return form;
    }
    // An empty argument skips that field so a case can leave it untouched; each field is found by
    // its visible label text.
    void fill(const std::string& name, const std::string& phone) {
        if (!name.empty()) {
            ASSERT_TRUE(ui::testing::type(driver, "Họ và tên", name));
        }
        if (!phone.empty()) {
            ASSERT_TRUE(ui::testing::type(driver, "Số điện thoại", phone));
        }
    }
    // Hà Nội, Cầu Giấy, Dịch Vọng and the street, through the area picker.
    void pickArea(const std::string& street = "175 Xuân Thủy") {
        // Each row tap is followed by settle so the next list has arrived before the next tap;
        // Chọn hands back the ward and street and the picker leaves.
        ASSERT_TRUE(driver.tap("Tỉnh/Thành phố, Quận/Huyện, Phường/Xã"));
        settle();
        ASSERT_TRUE(top<quelvo::SelectAddressViewController>());
        for (const char* row : {"Thành phố Hà Nội", "Quận Cầu Giấy", "Phường Dịch Vọng"}) {
            ASSERT_TRUE(driver.tap(row)) << row;
            settle();
        }
        ASSERT_TRUE(ui::testing::type(driver, "Nhập địa chỉ hiện tại của bạn", street));
        ASSERT_TRUE(driver.tap("Chọn"));
        settle();
    }
    // Only requests to the address endpoint are kept, so the picker's area lookups drop out; the
    // prefix match also catches the query-string form that a delete uses.
    std::vector<devserver::LoggedRequest> sent(const std::string& method) {
        std::vector<devserver::LoggedRequest> found;
        for (const auto& request : server().requestLog())
            if (request.method == method && request.target.starts_with("/customer/address")) found.push_back(request);
        return found;
    }
    // True when only the host's home controller remains, meaning the form has left the stack.
    bool popped() const { return stack() == std::vector<std::shared_ptr<ui::ViewController>>{hostHome}; }
};

TEST_F(AddressForm, ChecksRunInOrderAndTheFirstFailureIsShown) {
    struct Case {
        const char* name;
        const char* phone;
        bool pick;
        const char* message;
    };
    // The cases follow the order of the checks: an empty name is reported before an empty phone. A
    // blank name passes the name check, so the nine-digit phone fails its format check instead.
    // The last case fills both fields correctly and skips the picker, so only the missing area is
    // left to report.
    const Case cases[] = {
        {"", "", true, "Vui lòng nhập họ tên"},
        {"Lê Văn Cường", "", true, "Vui lòng nhập số điện thoại"},
        {"   ", "098765432", true, "Vui lòng nhập đúng định dạng số điện thoại"},
        {"Lê Văn Cường", "0987654321", false, "Vui lòng chọn thông tin địa chỉ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto form = openForm();
        fill(c.name, c.phone);
        if (c.pick) pickArea();
        ASSERT_TRUE(driver.tap("Hoàn thành"));
        // No overlay appears for a failed check, which shows that validation runs before any
        // request is sent.
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        EXPECT_TRUE(acknowledge(c.message));
        EXPECT_EQ(top<CreateAddressViewController>(), form);
        // Popping to root drops this form so the next case starts clean.
        navigation->popToRootViewController(false);
        settle();
    }
    // No case posted anything, so every failed check stops the send.
    EXPECT_TRUE(sent("POST").empty());
}

TEST_F(AddressForm, SendsWhatWasTypedAndPickedThenReadsTheListAgainAndLeaves) {
    struct Case {
        const char* name;
        bool officeAndDefault;
        int64_t flags;
    };
    // The first case leaves the type and the switch as they are, which gives 0 for both
    // AddressType and IsDefault. The second picks office and turns the switch on, which gives 1
    // for both, so one flags value serves both fields.
    for (const Case& c : {Case{"untouched type and switch", false, 0}, Case{"office, made default", true, 1}}) {
        SCOPED_TRACE(c.name);
        auto form = openForm();
        // Leading, trailing and doubled spaces are kept: both the posted name and the cached name
        // equal the typed text exactly.
        fill(" Lê Văn  Cường ", "0987654321");
        pickArea();
        EXPECT_TRUE(shows("Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội"));
        EXPECT_TRUE(shows("175 Xuân Thủy"));
        if (c.officeAndDefault) {
            ASSERT_TRUE(driver.tap("Văn phòng"));
            ASSERT_TRUE(driver.tap(form->toggleCurrentAddress()));
        }
        // Clearing the log here leaves only the post and the reread that follows it, hence exactly
        // two entries below.
        server().clearRequestLog();
        ASSERT_TRUE(driver.tap("Hoàn thành"));
        // The overlay is up as soon as the tap sends, before settle lets the reply arrive.
        EXPECT_TRUE(ui::ProgressHUD::isVisible());
        settle();

        auto posts = sent("POST");
        ASSERT_EQ(posts.size(), 1u);
        // Province 1, district 5 and ward 157 are the IDs picked for Hà Nội, Cầu Giấy and Dịch
        // Vọng; Lat and Long are 1.0 in both cases.
        EXPECT_EQ(json::parse(posts[0].body), (json{{"UserID", 101},
                                                   {"CustomerName", " Lê Văn  Cường "},
                                                   {"Phone", "0987654321"},
                                                   {"Province", 1},
                                                   {"District", 5},
                                                   {"Ward", 157},
                                                   {"Address", "175 Xuân Thủy"},
                                                   {"AddressType", c.flags},
                                                   {"IsDefault", c.flags},
                                                   {"Lat", 1.0},
                                                   {"Long", 1.0}}));
        auto log = server().requestLog();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1].method, "GET") << "the list is read again before the message";
        EXPECT_FALSE(ui::ProgressHUD::isVisible());
        // The new address comes last in the reread cache, and it becomes the cached default only
        // when the switch was turned on.
        auto cached = CommonService::shared().getAddresses();
        ASSERT_FALSE(cached.empty());
        EXPECT_EQ(cached.back().CustomerName, " Lê Văn  Cường ");
        EXPECT_EQ(CommonService::shared().defaultAddress()->ID == cached.back().ID, c.officeAndDefault);

        EXPECT_EQ(top<CreateAddressViewController>(), form) << "stays until the message is read";
        // Dismissing the success message is what takes the form off the stack.
        EXPECT_TRUE(acknowledge("Tạo địa chỉ thành công"));
        EXPECT_TRUE(popped());
    }
}

TEST_F(AddressForm, ARefusedAddressKeepsEverythingTyped) {
    // A 400 reply with a message body on the address path makes the create fail.
    devserver::Fault refused;
    refused.status = 400;
    refused.body = R"({"Message":"Lỗi"})";
    server().injectFault("/customer/address", refused);
    auto form = openForm();
    fill("Lê Văn Cường", "0987654321");
    pickArea();
    ASSERT_TRUE(driver.tap("Hoàn thành"));
    // After the failure the form keeps the typed name and ward 157, and the cache still holds
    // three addresses.
    EXPECT_TRUE(acknowledge("Tạo địa chỉ thất bại"));
    EXPECT_FALSE(ui::ProgressHUD::isVisible());
    EXPECT_EQ(top<CreateAddressViewController>(), form);
    EXPECT_TRUE(shows("Lê Văn Cường"));
    EXPECT_EQ(form->addressParam()->Ward, 157);
    EXPECT_EQ(CommonService::shared().getAddresses().size(), 3u);

    // With the fault cleared, the same form sends again without any retyping.
    server().clearFaults();
    ASSERT_TRUE(driver.tap("Hoàn thành"));
    EXPECT_TRUE(acknowledge("Tạo địa chỉ thành công"));
}

TEST_F(AddressForm, ThePhoneKeepsTenCharactersAndThePickerCanBeRunAgain) {
    auto form = openForm();
    // Forty letters fit in the name, while the eleven typed digits of the phone stop at ten.
    fill(std::string(40, 'A'), "09876543210");
    EXPECT_EQ(form->phoneTextField()->text(), "0987654321");
    EXPECT_EQ(form->nameTextField()->text(), std::string(40, 'A'));
    // A paste that goes two past the limit loses one character only.
    ASSERT_TRUE(ui::testing::paste(driver, form->phoneTextField(), "12"));
    // "0987654321" plus the pasted "12" gives "09876543211", eleven characters, which the format
    // check then rejects.
    EXPECT_EQ(form->phoneTextField()->text(), "09876543211");
    pickArea();
    ASSERT_TRUE(driver.tap("Hoàn thành"));
    // The rejection keeps the form open for the second pick below.
    EXPECT_TRUE(acknowledge("Vui lòng nhập đúng định dạng số điện thoại"));

    // A second pick replaces the area, the street and both titles.
    ASSERT_TRUE(driver.tap("Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội"));
    settle();
    for (const char* row : {"Thành phố Đà Nẵng", "Quận Hải Châu", "Phường Thạch Thang"}) {
        ASSERT_TRUE(driver.tap(row)) << row;
        settle();
    }
    ASSERT_TRUE(ui::testing::type(driver, "Nhập địa chỉ hiện tại của bạn", "21 Trần Phú"));
    ASSERT_TRUE(driver.tap("Chọn"));
    settle();
    EXPECT_TRUE(shows("Phường Thạch Thang, Quận Hải Châu, Thành phố Đà Nẵng"));
    EXPECT_TRUE(shows("21 Trần Phú"));
    // The Đà Nẵng IDs 48, 492 and 20194 replace the Hà Nội ones in the form's parameters.
    EXPECT_EQ(form->addressParam()->Province, 48);
    EXPECT_EQ(form->addressParam()->District, 492);
    EXPECT_EQ(form->addressParam()->Ward, 20194);
    EXPECT_EQ(form->addressParam()->Address, "21 Trần Phú");
}

TEST_F(AddressForm, ASavedAddressOpensReadOnlyAndIsDeletedAfterConfirmation) {
    auto list = std::make_shared<quelvo::AddressViewController>();
    push(list);
    // Row 1 is the Cầu Giấy office address with ID 202, the ID the delete target names below.
    ASSERT_TRUE(ui::testing::selectRow(driver, list->tableView(), {1, 0}));
    settle();
    auto form = top<CreateAddressViewController>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(shows("Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội"));
    EXPECT_TRUE(shows("Tầng 8, 175 Đường Xuân Thủy"));
    EXPECT_FALSE(ui::testing::type(driver, form->nameTextField(), "x")) << "read-only";
    EXPECT_EQ(form->typeAddressView()->buttonOffice()->backgroundColor(), quelvo::Colors::mainColor())
        << "the saved office address shows as one";
    EXPECT_FALSE(form->toggleCurrentAddress()->isOn());
    // The tap's result is ignored; what matters is that no picker is pushed over the form.
    driver.tap(form->buttonSelectAddress1());
    settle();
    EXPECT_EQ(top<CreateAddressViewController>(), form) << "the area cannot be picked again";

    ASSERT_TRUE(driver.tap("Xoá địa chỉ"));
    settle();
    ASSERT_TRUE(shows("Bạn có muốn xoá địa chỉ?"));
    // Backing out of the confirmation sends no DELETE.
    ASSERT_TRUE(driver.tap("Trở lại"));
    settle();
    EXPECT_TRUE(sent("DELETE").empty());

    ASSERT_TRUE(driver.tap("Xoá địa chỉ"));
    settle();
    // Confirming sends the delete with userID and addressID as query parameters.
    ASSERT_TRUE(driver.tap("Đồng ý"));
    EXPECT_FALSE(ui::ProgressHUD::isVisible()) << "no overlay for a delete";
    settle();
    auto deletes = sent("DELETE");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].target, "/customer/address?userID=101&addressID=202");
    // The cache drops to two before the message is dismissed; dismissing it returns to the list,
    // which now has two rows and lacks the deleted one.
    EXPECT_EQ(CommonService::shared().getAddresses().size(), 2u);
    EXPECT_TRUE(acknowledge("Xoá địa chỉ thành công"));
    EXPECT_EQ(top<quelvo::AddressViewController>(), list);
    EXPECT_FALSE(shows("Tầng 8, 175 Đường Xuân Thủy, Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội"));
    EXPECT_EQ(list->tableView()->numberOfRows(0), 2);
}

TEST_F(AddressForm, AFailedDeleteSaysNothingAndChangesNothing) {
    // A 500 reply on the address path makes the delete fail.
    devserver::Fault broken;
    broken.status = 500;
    server().injectFault("/customer/address", broken);
    auto saved = CommonService::shared().getAddresses()[0];
    // The form is built directly in edit mode from the first cached address, which is the default
    // home address.
    auto form = std::make_shared<CreateAddressViewController>(true, saved);
    push(form);
    EXPECT_TRUE(form->toggleCurrentAddress()->isOn()) << "the saved default";
    EXPECT_EQ(form->typeAddressView()->buttonHome()->backgroundColor(), quelvo::Colors::mainColor());
    ASSERT_TRUE(driver.tap("Xoá địa chỉ"));
    settle();
    ASSERT_TRUE(driver.tap("Đồng ý"));
    settle();
    EXPECT_EQ(sent("DELETE").size(), 1u);
    // Nothing is presented after the failed delete, so no message appears, and the cache keeps all
    // three addresses.
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_EQ(top<CreateAddressViewController>(), form);
    EXPECT_EQ(CommonService::shared().getAddresses().size(), 3u);
}

// The presenter alone: the set-default road no control of the form reaches.
class RecordingForm : public quelvo::CreateAddressView {
public:
    void onCheckCreateAddressSuccess() override { heard.push_back("created"); }
    void onCheckCreateAddressFailed() override { heard.push_back("not created"); }
    void onCheckSetIsDefaultSuccess() override { heard.push_back("default set"); }
    void onDeleteAddressSuccess() override { heard.push_back("deleted"); }
    // Each callback appends one label, so the vector records which outcomes reached the view and
    // in what order.
    std::vector<std::string> heard;
};

TEST_F(AddressForm, ThePresenterTellsOnlyOfAcceptedChanges) {
    auto view = std::make_shared<RecordingForm>();
    quelvo::CreateAddressPresenter presenter(view);
    // Address 203 is in the cache, so making it default succeeds; 999 matches none, so neither the
    // set-default nor the delete calls back, and only one entry is heard.
    presenter.requestSetDefaultAddress(203);
    settle();
    presenter.requestSetDefaultAddress(999);
    presenter.requestDeleteAddress(999);
    settle();
    EXPECT_EQ(view->heard, (std::vector<std::string>{"default set"}));

    // The form gone, an accepted create still refreshes the cached list.
    presenter.requestCreateAddress({.UserID = 101, .CustomerName = "An", .Phone = "0901234567", .Province = 1,
                                    .District = 1, .Ward = 4, .Address = "8 Phố Trúc Bạch"});
    // The view is released before the reply arrives, yet the cache still grows from three to four.
    view.reset();
    settle();
    EXPECT_EQ(CommonService::shared().getAddresses().size(), 4u);
}

TEST(AddressType, ATapTellsTheOwnerFirstThenShowsTheTappedChoice) {
    auto chooser = std::make_shared<quelvo::TypeAddressView>();
    auto& home = *chooser->buttonHome();
    auto& office = *chooser->buttonOffice();
    // A chosen button is read from its colors: the main background with a white normal title.
    auto looks = [&] {
        return std::vector<bool>{home.backgroundColor() == quelvo::Colors::mainColor(),
                                 home.titleColor(ui::ControlState::normal) == quelvo::Colors::white(),
                                 office.backgroundColor() == quelvo::Colors::mainColor(),
                                 office.titleColor(ui::ControlState::normal) == quelvo::Colors::white()};
    };
    const std::vector<bool> homeChosen{true, true, false, false}, officeChosen{false, false, true, true};
    // A new chooser starts on home, with the office title in the authenticate color.
    EXPECT_TRUE(chooser->isSelectHome());
    EXPECT_EQ(looks(), homeChosen);
    EXPECT_EQ(office.titleColor(ui::ControlState::normal), quelvo::Colors::authenticateColor());

    // Without a callback the choice changes all the same.
    chooser->tappedOffice();
    EXPECT_EQ(looks(), officeChosen);
    chooser->tappedHome();

    std::vector<std::string> heard;
    // The office callback reads isSelectHome while it runs: the first tap still sees home, so the
    // callback fires before the choice changes. A second tap on office calls back again even
    // though office is already chosen.
    chooser->didTapOffice = [&] { heard.push_back(chooser->isSelectHome() ? "office while home" : "office"); };
    chooser->didTapHome = [&] { heard.push_back("home"); };
    chooser->tappedOffice();
    chooser->tappedOffice();
    EXPECT_EQ(heard, (std::vector<std::string>{"office while home", "office"}));
    EXPECT_FALSE(chooser->isSelectHome());
    EXPECT_EQ(looks(), officeChosen);

    // setIsSelectHome redraws both buttons but calls neither callback, so heard stays at two.
    chooser->setIsSelectHome(true);
    EXPECT_EQ(looks(), homeChosen);
    chooser->setIsSelectHome(false);
    EXPECT_EQ(looks(), officeChosen);
    EXPECT_EQ(heard.size(), 2u) << "the owner's own setting tells nobody";
}

}  // namespace
}  // namespace address_test
