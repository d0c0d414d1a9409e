/*
 * Tests the three-option sex selector, mounted as a plain subview on the host's home screen, and
 * the integer mapping of SexType. SetUp adds and lays out the selector. marked() inspects every
 * button's image and returns the single selected title, or a count when zero or several are
 * selected. The first test sets sexDidChange partway through to show that earlier taps are applied
 * but not reported, and that each report comes after the marking.
 */
#include "AccountFixture.hpp"

#include "Quelvo/ViewControllers/Authenticate/SexType.hpp"
#include "Quelvo/ViewControllers/Authenticate/Views/SelectSexView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"

#include <gtest/gtest.h>

namespace account_test {
namespace {

using quelvo::SexType;

class SexSelector : public testsupport::ScreenFixture<testsupport::MainLoopFixture> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hostHome->view()->addSubview(selector);
        selector->setFrame({40, 200, 250, 60});
        settle();
    }
    // The marked option's title, or a note when not exactly one is marked.
    std::string marked() {
        std::string found;
        int count = 0;
        for (const auto& button : {selector->buttonNone(), selector->buttonMale(), selector->buttonFemale()})
            if (driver.imageName(*button->imageView()) == "ic_selected") {
                found = button->title(ui::ControlState::normal).value_or("");
                ++count;
            } else {
                EXPECT_EQ(driver.imageName(*button->imageView()), "ic_non_select");
            }
        // For example, two selected buttons give "2 marked", which matches no title.
        return count == 1 ? found : std::to_string(count) + " marked";
    }

    std::shared_ptr<quelvo::SelectSexView> selector = std::make_shared<quelvo::SelectSexView>();
    std::vector<std::optional<SexType>> reported;
};

TEST_F(SexSelector, StartsUndecidedAndReportsEveryTapAfterMarkingIt) {
    EXPECT_TRUE(driver.findByText("Giới tính"));
    EXPECT_EQ(marked(), "Chưa xác định");
    ASSERT_NE(driver.tap("Nam"), nullptr);
    EXPECT_EQ(marked(), "Nam") << "taps before the callback is set are not reported";

    selector->sexDidChange = [&](std::optional<SexType> sex) {
        // Called inside the callback, so it checks what the selector had already marked when it
        // reported.
        EXPECT_EQ(marked(), sex == SexType::male ? "Nam" : sex == SexType::female ? "Nữ" : "Chưa xác định")
            << "marked before the report";
        reported.push_back(sex);
    };
    for (const char* title : {"Nam", "Nữ", "Chưa xác định"}) ASSERT_NE(driver.tap(title), nullptr) << title;
    EXPECT_EQ(reported, (std::vector<std::optional<SexType>>{SexType::male, SexType::female, SexType::unknow}));
    EXPECT_EQ(marked(), "Chưa xác định");
}

TEST(SexTypeValues, RawValuesAreWhatTheSignUpBodyCarries) {
    const std::pair<SexType, int> cases[] = {{SexType::unknow, 0}, {SexType::male, 1}, {SexType::female, 2}};
    for (auto [type, raw] : cases) {
        EXPECT_EQ(quelvo::rawValue(type), raw);
        EXPECT_EQ(quelvo::fromRawValue<SexType>(raw), type);
    }
    // Integers outside 0 to 2 give nullopt rather than any case.
    EXPECT_EQ(quelvo::fromRawValue<SexType>(3), std::nullopt);
    EXPECT_EQ(quelvo::fromRawValue<SexType>(-1), std::nullopt);
}

}  // namespace
}  // namespace account_test
