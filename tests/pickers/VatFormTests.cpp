/*
 * Tests the VAT invoice form. The form prefills its four fields from the stored user record only
 * when the record's VAT flag is true and details are present. On the update button it validates
 * fields in order and names the first failure without sending. On success it posts the details,
 * shows the success message and saves them to the user record, so the next visit shows them. Every
 * passing tap sends again, a refusal shows a fixed error, and an answer arriving after the form is
 * gone is still saved.
 */
#include "PickersFixture.hpp"

#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/ViewControllers/Order/VatViewController.hpp"
#include "Quelvo/ViewControllers/Order/Views/TitleTextField.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/TextField.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>

namespace pickers_test {
namespace {

using quelvo::UserData;
using quelvo::UserService;
using quelvo::VatInfor;
using quelvo::VatViewController;
using Texts = std::array<std::string, 4>;

const VatInfor anPhat{.CompanyName = "Công ty TNHH Thương mại An Phát", .TaxCode = "0101234567",
                      .Email = "ketoan@anphat.example.com", .Address = "25 Phố Quán Thánh, Ba Đình, Hà Nội"};
// Holds the expected field texts in the order texts() and fill() use: company, tax code, email,
// address.
const Texts anPhatTexts{*anPhat.CompanyName, *anPhat.TaxCode, *anPhat.Email, *anPhat.Address};

class VatForm : public PickersFixture {
protected:
    std::shared_ptr<VatViewController> open() {
        auto screen = std::make_shared<VatViewController>();
        push(screen);
        return screen;
    }
    // A field with no text reads as an empty string, so an untouched form compares equal to an
    // empty Texts.
    static Texts texts(VatViewController& form) {
        return {form.companyField()->textField()->text().value_or(""), form.taxField()->textField()->text().value_or(""),
                form.emailField()->textField()->text().value_or(""), form.addressField()->textField()->text().value_or("")};
    }
    void fill(VatViewController& form, const Texts& values) {
        const std::shared_ptr<quelvo::TitleTextField> fields[] = {form.companyField(), form.taxField(), form.emailField(),
                                                                  form.addressField()};
        for (size_t i = 0; i < values.size(); ++i) {
            auto field = std::static_pointer_cast<ui::View>(fields[i]->textField());
            // Each field is cleared before typing, so a value from a later case replaces the
            // earlier text instead of appending to it. An empty value leaves the field cleared.
            ui::testing::clear(driver, field);
            if (!values[i].empty()) {
                ASSERT_TRUE(ui::testing::type(driver, field, values[i]));
            }
        }
        // Editing ends before settling so that no field is still active when the update button is
        // tapped.
        ui::testing::endEditing(driver);
        settle();
    }
    int vatRequests() { return requestsTo("/customer/vat"); }
};

TEST_F(VatForm, FillsInTheDetailsOnlyWhenTheRecordSaysTheCustomerHasThem) {
    struct Case {
        const char* name;
        std::optional<bool> isVAT;
        std::optional<VatInfor> details;
        Texts shown;
    };
    // Details fill the fields only when IsVAT is true and details exist. A single missing detail
    // leaves just its own field empty.
    const Case cases[] = {
        {"has them", true, anPhat, anPhatTexts},
        {"flag absent", std::nullopt, anPhat, {}},
        {"flag false", false, anPhat, {}},
        {"flag without details", true, std::nullopt, {}},
        {"a detail missing", true, VatInfor{.CompanyName = "An Phát", .Email = "a@b.vn"}, {"An Phát", "", "a@b.vn", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserService::shared().setDataUser(UserData{.ID = 101, .IsVAT = c.isVAT, .VatInfor = c.details});
        auto form = open();
        EXPECT_TRUE(shows("Thông tin xuất hoá đơn"));
        EXPECT_EQ(texts(*form), c.shown);
        // Popping after each case lets the next case open a fresh form that reads the newly set
        // user record.
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(VatForm, TheFirstFailingCheckIsNamedAndNothingIsSent) {
    ASSERT_TRUE(signIn("0912345678"));
    auto form = open();
    struct Case {
        Texts typed;
        const char* message;
    };
    // Each case fixes the previous failure, so the checks are seen to run in order: company, tax
    // code, email presence, email format, then address.
    const Case cases[] = {
        {{"", "", "", ""}, "Vui lòng nhập tên công ty"},
        {{"An Phát", "", "", ""}, "Vui lòng nhập mã số thuế"},
        {{"An Phát", "0101", "", ""}, "Vui lòng nhập Email"},
        {{"An Phát", "0101", "abc", ""}, "Vui lòng nhập đúng định dạng Email"},
        {{"An Phát", "0101", "a@b.vn", ""}, "Vui lòng nhập địa chỉ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fill(*form, c.typed);
        ASSERT_TRUE(driver.tap("Cập nhật"));
        EXPECT_TRUE(acknowledge(c.message));
    }
    EXPECT_EQ(vatRequests(), 0);
    EXPECT_EQ(texts(*form), (Texts{"An Phát", "0101", "a@b.vn", ""})) << "the typed texts stay";
}

TEST_F(VatForm, AcceptedDetailsShowTheServersTextAndComeBackOnTheNextVisit) {
    ASSERT_TRUE(signIn("0912345678"));
    auto form = open();
    EXPECT_EQ(texts(*form), Texts{});
    // Blanks are not trimmed: a one-blank company name passes and is sent as it is.
    fill(*form, {" ", "0109998887", "hoadon@binh.example.vn", "12 Lý Thường Kiệt, Hà Nội"});
    ASSERT_TRUE(driver.tap("Cập nhật"));
    EXPECT_TRUE(acknowledge("Cập nhật thông tin xuất hóa đơn thành công"));
    auto sent = nlohmann::json::parse(lastRequest("/customer/vat").body);
    EXPECT_EQ(sent["VATCompanyName"], " ");
    EXPECT_EQ(stack().back(), form) << "the form stays";

    navigation->popViewController(false);
    settle();
    // A freshly opened form reads the saved record, so the sent details reappear exactly, single
    // blank included.
    EXPECT_EQ(texts(*open()), (Texts{" ", "0109998887", "hoadon@binh.example.vn", "12 Lý Thường Kiệt, Hà Nội"}));
}

TEST_F(VatForm, EveryTapThatPassesSendsAgainWithoutAnOverlay) {
    ASSERT_TRUE(signIn());
    auto form = open();
    // Both taps pass validation untouched, so the default signed-in account already holds details
    // that prefill the form; the refusal case below relies on the same stored tax code.
    ASSERT_TRUE(driver.tap("Cập nhật"));
    ASSERT_TRUE(driver.tap("Cập nhật")) << "the form is not locked while the first is out";
    settle();
    EXPECT_EQ(vatRequests(), 2);
    EXPECT_TRUE(acknowledge("Cập nhật thông tin xuất hóa đơn thành công"));
    EXPECT_TRUE(acknowledge("Cập nhật thông tin xuất hóa đơn thành công"));
}

TEST_F(VatForm, ARefusalShowsTheFixedTextNotTheServers) {
    ASSERT_TRUE(signIn());
    devserver::Fault refused;
    refused.status = 400;
    refused.body = R"({"Message":"Mã số thuế không hợp lệ"})";
    server().injectFault("/customer/vat", refused);
    auto form = open();
    ASSERT_TRUE(driver.tap("Cập nhật"));
    EXPECT_TRUE(acknowledge("Đã có lỗi xảy ra, Quý khách vui lòng thử lại"));
    // A refused update leaves the stored details as they were before the tap.
    EXPECT_EQ(UserService::shared().getDataUser().VatInfor->TaxCode, anPhat.TaxCode);
}

TEST_F(VatForm, AnAnswerAfterTheFormHasGoneOnlyKeepsTheDetails) {
    ASSERT_TRUE(signIn("0912345678"));
    auto form = open();
    fill(*form, {"Bình An", "0105556667", "ketoan@binhan.vn", "8 Tràng Tiền, Hà Nội"});
    ASSERT_TRUE(driver.tap("Cập nhật"));
    // Gone before the answer can arrive.
    navigation->popViewController(false);
    // The weak pointer confirms the form is really destroyed before the answer is delivered.
    std::weak_ptr<VatViewController> gone = form;
    form.reset();
    ASSERT_TRUE(gone.expired());
    settle();
    EXPECT_FALSE(shows("Cập nhật thông tin xuất hóa đơn thành công"));
    EXPECT_EQ(UserService::shared().getDataUser().IsVAT, true);
    EXPECT_EQ(UserService::shared().getDataUser().VatInfor->CompanyName, "Bình An");
}

}  // namespace
}  // namespace pickers_test
