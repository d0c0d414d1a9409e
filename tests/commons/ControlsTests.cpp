/*
 * Checks the app's small controls on the fixture's screen: the common button, the padded text
 * field, the form input and the row button. Each test places a control with the fixture's place
 * helper, which lays the window out. It then reads frames through the driver's visibleRect, taps
 * through the driver and records callbacks by name in a shared log. Some tests switch screen size
 * with useScreen to show which measures scale with screen height and which with width.
 */
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Personal/Views/PersonalButtonView.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/InputView.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "tests/commons/CommonsFixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace commons_test {
namespace {

using Log = std::vector<std::string>;

class Controls : public CommonsFixture {
protected:
    // Logs only the name, since these controls have no dismissal for the callback to be ordered
    // against.
    std::function<void()> record(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    ui::Rect rectOf(const std::shared_ptr<ui::View>& view) const { return driver->visibleRect(*view); }
    Log log;
};

// ---- Common button

TEST_F(Controls, CommonButtonRunsDidTapOnEveryTapOfItsTitleLoadingOrNot) {
    auto button = place(std::make_shared<quelvo::CommonButton>(), {20, 100, 335, 50});
    button->setup("Đăng nhập");
    EXPECT_TRUE(driver->tap("Đăng nhập")) << "an unset callback is skipped";

    button->didTap = record("tap");
    driver->tap("Đăng nhập");
    // Loading leaves the button enabled, so the tap after setIsLoading still logs, giving two
    // entries.
    button->setIsLoading(true);
    EXPECT_TRUE(button->isEnabled());
    driver->tap("Đăng nhập");
    EXPECT_EQ(log, (Log{"tap", "tap"}));

    // The picture under the clear inner button, both filling the button.
    EXPECT_EQ(driver->imageName(*button->backgroundButton()), "bg_button");
    EXPECT_EQ(rectOf(button->backgroundButton()), rectOf(button));
    EXPECT_EQ(rectOf(button->button()), rectOf(button));
    auto& parts = button->subviews();
    // The background button is second from the top and the clear title button is topmost, both
    // covering the whole control.
    EXPECT_EQ(parts.at(parts.size() - 2), button->backgroundButton());
    EXPECT_EQ(parts.back(), button->button());
    EXPECT_EQ(button->titleButton(), "Đăng nhập");
}

TEST_F(Controls, CommonButtonSetupRoundsByTheScreenHeightAndSetsTheFontOnlyWhenGivenASize) {
    struct Case {
        double screenHeight;
        std::optional<double> radius;
        std::optional<double> fontSize;
        double expectedRadius;
        ui::Font expectedFont;
    };
    // The radius is 10 at 812 points high and 20 at 1624 unless one is given. The font stays
    // medium 16 unless a size is passed, and passing a size also switches it to light weight.
    const Case cases[] = {
        {812, std::nullopt, std::nullopt, 10, ui::Font::systemFont(16, ui::Font::Weight::medium)},
        {1624, std::nullopt, std::nullopt, 20, ui::Font::systemFont(16, ui::Font::Weight::medium)},
        {1624, 5, std::nullopt, 5, ui::Font::systemFont(16, ui::Font::Weight::medium)},
        {812, 3, 13, 3, ui::Font::systemFont(13, ui::Font::Weight::light)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // Each case gets a fresh window from useScreen, so the button is placed only after it.
        useScreen(375, c.screenHeight);
        auto button = place(std::make_shared<quelvo::CommonButton>(), {20, 100, 335, 50});
        if (c.fontSize)
            button->setup("Mua lại", c.radius, *c.fontSize);
        else
            button->setup("Mua lại", c.radius);
        EXPECT_DOUBLE_EQ(button->layer().cornerRadius(), c.expectedRadius);
        EXPECT_TRUE(button->layer().masksToBounds());
        EXPECT_EQ(button->button()->titleLabel()->font(), c.expectedFont);
    }
}

TEST_F(Controls, APlainCommonButtonShowsItsColourThroughTheClearInnerButton) {
    auto button = place(std::make_shared<quelvo::CommonButton>(), {20, 100, 335, 50});
    button->setup("Tiếp tục", 5);
    // With the image removed and a colour set on the outer view, the inner button must stay clear
    // after a turn so that colour shows through.
    button->backgroundButton()->setImage(nullptr);
    button->setBackgroundColor(quelvo::Colors::white());
    driver->runOneTurn();
    EXPECT_EQ(button->button()->backgroundColor(), ui::Color::clear());
    EXPECT_EQ(driver->imageName(*button->backgroundButton()), "");
    EXPECT_TRUE(driver->findByText("Tiếp tục"));
}

// ---- Padded text field

TEST_F(Controls, TextFieldPutsTextPlaceholderAndEditingInTheSamePaddedRect) {
    auto field = place(std::make_shared<quelvo::TextField>(), {0, 0, 300, 40});
    const ui::Rect bounds{0, 0, 300, 40};
    // Padding is 10 on the left and 5 on the right: 300 minus 15 leaves 285, starting at x 10.
    const ui::Rect padded{10, 0, 285, 40};
    EXPECT_EQ(field->textRect(bounds), padded);
    EXPECT_EQ(field->placeholderRect(bounds), padded);
    EXPECT_EQ(field->editingRect(bounds), padded);

    // A negative bottom margin reaches below the field.
    field->setPadding({0, 0, -10, 0});
    // With only a bottom padding of -10, the height grows from 40 to 50 and x and width return to
    // the full bounds.
    EXPECT_EQ(field->textRect(bounds), (ui::Rect{0, 0, 300, 50}));
}

// ---- Form input

TEST_F(Controls, InputViewTurnsUserEditsIntoCallbacksAndCodeSetTextIntoNone) {
    auto input = place(std::make_shared<quelvo::InputView>(), {20, 100, 335, 44});
    input->setup("Số điện thoại");

    // With nothing set, editing only changes the text.
    ASSERT_TRUE(ui::testing::type(*driver, "Số điện thoại", "09"));
    ui::testing::pressReturn(*driver);
    ui::testing::endEditing(*driver);
    EXPECT_EQ(input->textField()->text(), "09");

    input->didBeginEditText = record("begin");
    input->didEditingChanged = record("changed");
    input->didReturnText = record("return");
    input->didTapRightView = record("right view");
    // Text set from code is the case that must log nothing, both here and after editing ends.
    input->textField()->setText("");
    EXPECT_TRUE(log.empty());

    ui::testing::type(*driver, input->textField(), "123");
    ui::testing::pressReturn(*driver);
    EXPECT_TRUE(input->textField()->isFirstResponder()) << "Return does not end editing";
    ui::testing::endEditing(*driver);
    input->textField()->setText("0987654321");
    // Three typed characters give three changed entries and Return logs once; the text set from
    // code adds nothing.
    EXPECT_EQ(log, (Log{"begin", "changed", "changed", "changed", "return"}));
}

TEST_F(Controls, InputViewPlaceholderTakesTheBrandColourOnlyWhenAssigned) {
    auto input = place(std::make_shared<quelvo::InputView>(), {20, 100, 335, 44});
    auto field = input->textField();
    // Reads the foreground colour of the first attributed run, which is empty when no colour
    // attribute was set.
    auto colourOf = [&] { return field->attributedPlaceholder()->attributes(0).foregroundColor; };

    input->setPlaceholder("Họ");
    input->setPlaceholder("Họ");
    EXPECT_EQ(field->placeholder(), "Họ");
    EXPECT_EQ(colourOf(), ui::rgbaColor(*quelvo::Colors::mainColor()));
    // setup changes the placeholder text without the brand colour, so either no attributed
    // placeholder or one without a colour passes.
    input->setup("Tên");
    EXPECT_EQ(field->placeholder(), "Tên");
    EXPECT_FALSE(field->attributedPlaceholder() && colourOf());
    input->setPlaceholder("Email");
    EXPECT_EQ(colourOf(), ui::rgbaColor(*quelvo::Colors::mainColor()));
    input->setPlaceholder("");
    EXPECT_EQ(field->placeholder().value_or(""), "");
}

TEST_F(Controls, InputViewLineIsHalfAPointHighAndAsWideAsTheInput) {
    for (double width : {335.0, 200.0}) {
        auto input = place(std::make_shared<quelvo::InputView>(), {20, 100, width, 44});
        auto line = rectOf(input->bottomLineView());
        auto field = rectOf(input->textField());
        EXPECT_DOUBLE_EQ(line.height(), 0.5);
        EXPECT_DOUBLE_EQ(line.width(), width);
        // The input sits at y 100 and is 44 high, so the line ends at 144 and, being 0.5 high,
        // starts at 143.5, one point below the field's bottom at 142.5.
        EXPECT_DOUBLE_EQ(line.maxY(), 144);
        EXPECT_DOUBLE_EQ(field.maxY() + 1, line.minY());
    }
}

// ---- Row button

TEST_F(Controls, RowButtonRunsDidTapForATouchAnywhereInItsFrame) {
    auto row = place(std::make_shared<quelvo::PersonalButtonView>(), {20, 200, 335, 50});
    row->setup("Địa chỉ giao hàng", nullptr, nullptr);
    EXPECT_TRUE(driver->tap("Địa chỉ giao hàng")) << "an unset callback is skipped";
    row->didTap = record("tap");
    const ui::Rect frame = rectOf(row);
    // The targets are the centres of the title and both icons, plus a 1 by 1 point just inside the
    // top-left corner; all four must reach didTap.
    for (auto target : {rectOf(row->labelTitle()), rectOf(row->leftIcon()), rectOf(row->rightIcon()),
                        ui::Rect{frame.minX() + 2, frame.minY() + 2, 1, 1}})
        driver->tapAt({target.midX(), target.midY()});
    EXPECT_EQ(log, (Log(4, "tap")));
}

TEST_F(Controls, RowButtonScalesItsIconsByTheScreenHeightOnly) {
    struct Case {
        double width, height;
        double left, right, inset, margin;
    };
    // The icons double from 30 and 20 when the height doubles, even at width 375, while the inset
    // and margin double only when the width goes from 375 to 750.
    const Case cases[] = {{375, 812, 30, 20, 10, 5}, {375, 1624, 60, 40, 10, 5}, {750, 1624, 60, 40, 20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        useScreen(c.width, c.height);
        // The row is twice as high as the left icon, so it grows with each case.
        auto row = place(std::make_shared<quelvo::PersonalButtonView>(), {0, 100, c.width - 40, 2 * c.left});
        row->setup("Đơn hàng của tôi", ui::Image::named("ic_location", ui::Bundle::module()), nullptr);
        window->layoutIfNeeded();
        auto left = rectOf(row->leftIcon());
        auto right = rectOf(row->rightIcon());
        auto title = rectOf(row->labelTitle());
        auto frame = rectOf(row);
        EXPECT_EQ(left.size, (ui::Size{c.left, c.left}));
        EXPECT_EQ(right.size, (ui::Size{c.right, c.right})) << "an empty icon keeps its square";
        EXPECT_DOUBLE_EQ(left.minX() - frame.minX(), c.inset + c.margin);
        EXPECT_DOUBLE_EQ(title.minX() - left.maxX(), 10);
        EXPECT_DOUBLE_EQ(right.minX() - title.maxX(), 10);
        EXPECT_DOUBLE_EQ(frame.maxX() - right.maxX(), c.inset);
        // The title font, corner radius, border width and border colour stay the same at every
        // size.
        EXPECT_DOUBLE_EQ(row->labelTitle()->font().pointSize(), 16);
        EXPECT_DOUBLE_EQ(row->layer().cornerRadius(), 10);
        EXPECT_DOUBLE_EQ(row->layer().borderWidth(), 0.5);
        EXPECT_EQ(row->layer().borderColor(), quelvo::Colors::mainColor());
    }
}

TEST(RowButtonDeathTest, IsNeverMadeFromAnArchive) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ui::Coder coder("Personal");
            coder.decode<quelvo::PersonalButtonView>();
        },
        "init\\(coder:\\) has not been implemented");
}

}  // namespace
}  // namespace commons_test
