/*
 * Tests PaddingLabel, which adds edge insets around a label's text. Also tests the label helpers
 * that load HTML into a label and set a label up to wrap and size itself to its text. Each inset
 * case compares a padded label with a plain one that has the same font and text, so only the
 * insets differ. The HTML tests set the main screen's width before each call, since the font size
 * depends on it, and then check the label's text and its attributed runs.
 */
#include "Quelvo/Extensions/Label+HTML.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/Screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quelvo::PaddingLabel;

TEST(PaddingLabel, InsetsGrowTheIntrinsicSizeAndMoveTheTextButNotSizeToFit) {
    for (const ui::EdgeInsets insets : {ui::EdgeInsets{}, ui::EdgeInsets{8, 8, 8, 8}, ui::EdgeInsets{1, 2, 3, 4}}) {
        SCOPED_TRACE(std::to_string(insets.top) + " " + std::to_string(insets.left));
        auto plain = std::make_shared<ui::Label>();
        auto padded = std::make_shared<PaddingLabel>();
        padded->setEdgeInset(insets);
        // Both labels get the same font and text, so any difference in size comes from the insets.
        for (ui::Label* label : {plain.get(), static_cast<ui::Label*>(padded.get())}) {
            label->setFont(ui::Font::systemFont(15));
            label->setText("Mã đơn hàng 1234");
        }
        const ui::Size base = plain->intrinsicContentSize();
        const ui::Size grown = padded->intrinsicContentSize();
        // Width grows by left plus right and height by top plus bottom. The zero-insets case shows
        // no change.
        EXPECT_EQ(grown.width, base.width + insets.left + insets.right);
        EXPECT_EQ(grown.height, base.height + insets.top + insets.bottom);

        padded->setFrame({0, 0, grown.width, grown.height});
        // With the frame sized exactly to its intrinsic size, the text sits at the top-left inset
        // and keeps its unpadded size.
        EXPECT_EQ(padded->textFrame(), (ui::Rect{insets.left, insets.top, base.width, base.height}));

        padded->sizeToFit();
        plain->sizeToFit();
        EXPECT_EQ(padded->frame().size, plain->frame().size) << "sizeToFit leaves the insets out";
    }
}

TEST(PaddingLabel, IsMadeFromAnArchiveWithoutInsets) {
    ui::Coder coder("BookingCell");
    auto label = coder.decode<PaddingLabel>();
    ASSERT_TRUE(label);
    // A label decoded from an archive starts with zero insets.
    EXPECT_EQ(label->edgeInset(), ui::EdgeInsets{});
}

class HTMLText : public ::testing::Test {};

TEST_F(HTMLText, ShowsTheTextInTheModuleFontScaledToTheScreen) {
    struct Case {
        double screenWidth;
        double fontSize;
    };
    for (const Case c : {Case{375, 13.002773925104023}, Case{320, 11.095700416088766}, Case{414, 14.35506241331484}}) {
        SCOPED_TRACE(c.screenWidth);
        // The main screen width is set before each call. The point sizes expected for 375, 320 and
        // 414 are compared exactly.
        ui::Screen::main().setBounds({0, 0, c.screenWidth, 800});
        ui::Label label;
        quelvo::setHTMLFromString(label, "Hello\nworld");
        EXPECT_EQ(label.text(), "Helloworld") << "line feeds go, not into blanks";
        auto text = label.attributedText();
        ASSERT_TRUE(text);
        for (const auto& run : text->runs()) {
            ASSERT_TRUE(run.attributes.font);
            EXPECT_EQ(run.attributes.font->familyName, "OpenSans");
            EXPECT_EQ(run.attributes.font->pointSize, c.fontSize);
        }
    }
}

TEST_F(HTMLText, KeepsTagsLettersAndMarkupCharacters) {
    struct Case {
        std::string html;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Áo thun <b>cotton</b> Việt Nam", "Áo thun cotton Việt Nam"},
        {"dòng 1<br>dòng 2", "dòng 1\ndòng 2"},
        {"giảm 50%@ hôm nay &amp; mai", "giảm 50%@ hôm nay & mai"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        ui::Label label;
        quelvo::setHTMLFromString(label, c.html);
        EXPECT_EQ(label.text(), c.shown);
    }
}

TEST_F(HTMLText, MarkupTheImportRefusesEmptiesTheLabel) {
    ui::Label label;
    label.setText("cũ");
    // 700 KiB of plain text, which the HTML import refuses. The label's earlier text must not
    // survive.
    quelvo::setHTMLFromString(label, std::string(700 * 1024, 'a'));
    EXPECT_FALSE(label.attributedText());
    EXPECT_EQ(label.text().value_or(""), "");
}

TEST(ConfigSizeToFit, WrapsWordsOnUnlimitedLines) {
    ui::Label label({0, 0, 100, 10});
    label.setText("Chính sách vận chuyển và đổi trả hàng");
    quelvo::configSizeToFit(label);
    // Zero lines means no limit on the number of lines.
    EXPECT_EQ(label.numberOfLines(), 0);
    EXPECT_EQ(label.lineBreakMode(), ui::LineBreakMode::byWordWrapping);
    EXPECT_LE(label.frame().width(), 100);
    EXPECT_GT(label.frame().height(), label.font().lineHeight()) << "the text wraps onto several lines";
}

}  // namespace
