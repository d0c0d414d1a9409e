/*
 * Tests Label sizing and drawing with a system font measured at 5 points a character and 12 a line
 * at size 10. Intrinsic size, sizeThatFits and sizeToFit wrap text only when the label allows more
 * than one line. Subclasses that override textRect, drawText or intrinsicContentSize show which
 * sizing calls go through which override. Drawn text is centred vertically and aligned within the
 * frame, and attributed text takes the label's font and colour wherever its runs leave them unset.
 */
#include <gtest/gtest.h>

#include "platform/ui/Label.hpp"

namespace {

using ui::EdgeInsets;
using ui::Font;
using ui::Label;
using ui::Rect;
using ui::Size;

// Sets the font and line count before the text. One line is the default, as for a new Label.
std::shared_ptr<Label> makeLabel(std::string text, int lines = 1) {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFont(10));  // 5 points a character, 12 a line
    label->setNumberOfLines(lines);
    label->setText(std::move(text));
    return label;
}

// Insets its text by overriding the text rect and the drawing, so every size goes through them.
class InsetLabel : public Label {
public:
    EdgeInsets edgeInset;

    // Measures the text inside the inset bounds, then adds the insets back, so the result is the
    // text plus its padding at the bounds' origin. For example, "hello world" is 55×12, and 8 on
    // every side gives 71×28.
    Rect textRect(const Rect& bounds, int numberOfLines) const override {
        const Rect inner = Label::textRect(bounds.inset(edgeInset), numberOfLines);
        return {bounds.origin,
                {inner.width() + edgeInset.left + edgeInset.right, inner.height() + edgeInset.top + edgeInset.bottom}};
    }
    // Draws in the inset rect, so the text frame moves in by the insets.
    void drawText(const Rect& rect) override { Label::drawText(rect.inset(edgeInset)); }
};

// Grows only the intrinsic size, leaving the text rect and the fitting size to the base label.
class GrownLabel : public Label {
public:
    // Only this size grows by 16 each way. textRect and sizeThatFits stay the base label's, which
    // lets the test tell which path each sizing call takes.
    Size intrinsicContentSize() const override {
        const Size base = Label::intrinsicContentSize();
        return {base.width + 16, base.height + 16};
    }
};

// A fresh label has no text at all, not empty text, and its intrinsic size is zero.
TEST(LabelTest, Defaults) {
    Label label;
    EXPECT_FALSE(label.text().has_value());
    EXPECT_FALSE(label.attributedText().has_value());
    EXPECT_EQ(label.font(), Font::systemFont(17));
    EXPECT_EQ(label.textColor(), ui::Color::black());
    EXPECT_EQ(label.numberOfLines(), 1);
    EXPECT_EQ(label.lineBreakMode(), ui::LineBreakMode::byTruncatingTail);
    EXPECT_EQ(label.textAlignment(), ui::TextAlignment::natural);
    EXPECT_TRUE(label.isEnabled());
    EXPECT_FALSE(label.isUserInteractionEnabled());
    EXPECT_EQ(label.intrinsicContentSize(), Size::zero());
}

// Empty text still holds an empty attributed string, while nullopt clears both text and attributed
// text. debugText gives "" for either.
TEST(LabelTest, NoTextDiffersFromEmptyText) {
    Label label;
    label.setText("");
    ASSERT_TRUE(label.text().has_value());
    EXPECT_EQ(*label.text(), "");
    ASSERT_TRUE(label.attributedText().has_value());
    EXPECT_TRUE(label.attributedText()->empty());
    EXPECT_EQ(label.intrinsicContentSize(), Size::zero());

    label.setText("Xin chào");
    EXPECT_EQ(label.debugText(), "Xin chào");
    label.setText(std::nullopt);
    EXPECT_FALSE(label.text().has_value());
    EXPECT_FALSE(label.attributedText().has_value());
    EXPECT_EQ(label.debugText(), "");
}

TEST(LabelTest, IntrinsicSizeWrapsOnlyMultiLineLabels) {
    struct Case {
        const char* name;
        int lines;
        double preferredWidth;
        std::optional<double> layoutWidth;
        Size expected;
    };
    // "hello world again" is 17 characters, 85 wide on one line. At width 30 each 25-wide word
    // takes its own line, giving 25×36, and a two-line limit cuts that to 24 high. At 60, "hello
    // world" (55) fits and "again" wraps, giving 55×24. A one-line label ignores any width, and a
    // width of 0 sets no limit.
    const Case cases[] = {
        {"one line ignores the preferred width", 1, 30, std::nullopt, {85, 12}},
        {"one line ignores the layout width", 1, 0, 30, {85, 12}},
        {"unlimited lines within the preferred width", 0, 30, std::nullopt, {25, 36}},
        {"two lines within the preferred width", 2, 30, std::nullopt, {25, 24}},
        {"no width to wrap at", 0, 0, std::nullopt, {85, 12}},
        {"the layout width", 0, 0, 60, {55, 24}},
        {"the preferred width wins over the layout width", 0, 30, 60, {25, 36}},
    };
    for (const auto& c : cases) {
        auto label = makeLabel("hello world again", c.lines);
        label->setPreferredMaxLayoutWidth(c.preferredWidth);
        const Size size = c.layoutWidth ? label->intrinsicContentSizeForWidth(*c.layoutWidth)
                                        : label->intrinsicContentSize();
        EXPECT_EQ(size, c.expected) << c.name;
    }
}

TEST(LabelTest, SizesRoundUpToWholePoints) {
    auto label = makeLabel("abc");
    // Three characters at 6.5 make 19.5 wide, and a line is 15.6 high; both round up, to 20 and
    // 16.
    label->setFont(Font::systemFont(375 / 28.84));  // 6.5 points a character, 15.6 a line
    EXPECT_EQ(label->intrinsicContentSize(), (Size{20, 16}));
}

TEST(LabelTest, SizeThatFitsWrapsMultiLineLabelsAtTheGivenWidth) {
    // The given width applies only to multi-line labels, and a width of 0 sets no limit.
    EXPECT_EQ(makeLabel("hello world again", 0)->sizeThatFits({30, 0}), (Size{25, 36}));
    EXPECT_EQ(makeLabel("hello world again", 0)->sizeThatFits({0, 0}), (Size{85, 12}));
    EXPECT_EQ(makeLabel("hello world again", 1)->sizeThatFits({30, 0}), (Size{85, 12}));

    auto label = makeLabel("hello world again", 0);
    label->setFrame({5, 5, 30, 0});
    label->sizeToFit();
    // sizeToFit keeps the origin and wraps at the frame's current width of 30.
    EXPECT_EQ(label->frame(), (Rect{5, 5, 25, 36}));
}

TEST(LabelTest, InsetTextRectGrowsEverySizeAndMovesTheText) {
    auto label = std::make_shared<InsetLabel>();
    label->setFont(Font::systemFont(10));
    label->setNumberOfLines(0);
    label->setText("hello world");
    EXPECT_EQ(label->intrinsicContentSize(), (Size{55, 12}));
    label->edgeInset = {8, 8, 8, 8};
    EXPECT_EQ(label->intrinsicContentSize(), (Size{55 + 16, 12 + 16}));
    // The insets narrow the width the text wraps in.
    EXPECT_EQ(label->intrinsicContentSizeForWidth(46), (Size{25 + 16, 24 + 16}));
    EXPECT_EQ(label->sizeThatFits({46, 0}), (Size{25 + 16, 24 + 16}));

    label->setFrame({0, 0, 71, 28});
    // A 71×28 frame fits the padded text exactly, so the text sits 8 in from the top and left
    // edges.
    EXPECT_EQ(label->textFrame(), (Rect{8, 8, 55, 12}));
}

TEST(LabelTest, LayoutWidthGoesThroughAnOverriddenIntrinsicSize) {
    auto label = std::make_shared<GrownLabel>();
    label->setFont(Font::systemFont(10));
    label->setNumberOfLines(0);
    label->setText("hello world");
    // intrinsicContentSizeForWidth goes through the overridden intrinsicContentSize, so the extra
    // 16 shows here.
    EXPECT_EQ(label->intrinsicContentSizeForWidth(30), (Size{25 + 16, 24 + 16}));
    // The fitting size is the base label's.
    EXPECT_EQ(label->sizeThatFits({30, 0}), (Size{25, 24}));
}

TEST(LabelTest, DrawnTextIsCentredVerticallyAndAligned) {
    auto label = makeLabel("hello");
    label->setFrame({0, 0, 100, 40});
    struct Case {
        ui::TextAlignment alignment;
        double x;
    };
    // "hello" is 25 wide in a 100×40 frame. Centred, x is (100−25)/2 = 37.5, and right-aligned it
    // is 75; natural lays out as left here. For every alignment, y is (40−12)/2 = 14.
    for (const auto& c : {Case{ui::TextAlignment::natural, 0}, Case{ui::TextAlignment::left, 0},
                          Case{ui::TextAlignment::center, 37.5}, Case{ui::TextAlignment::right, 75}}) {
        label->setTextAlignment(c.alignment);
        EXPECT_EQ(label->textFrame(), (Rect{c.x, 14, 25, 12}));
    }
}

TEST(LabelTest, AttributedTextTakesTheLabelsAttributesWhereUnset) {
    Label label;
    label.setFont(Font::boldSystemFont(14));
    label.setTextColor(ui::Color::make(0.1, 0.2, 0.3));
    // The run sets only an underline, so it takes the label's bold 14 font and its colour, with
    // the opaque alpha shown below.
    label.setAttributedText(ui::AttributedString("Sản phẩm bán chạy", {.underlineStyle = ui::UnderlineStyle::single}));
    EXPECT_EQ(label.text(), "Sản phẩm bán chạy");

    auto runs = label.attributedText()->runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].attributes.font, Font::boldSystemFont(14).attribute());
    EXPECT_EQ(runs[0].attributes.foregroundColor, (foundation::RGBAColor{0.1, 0.2, 0.3, 1}));
    EXPECT_EQ(runs[0].attributes.underlineStyle, ui::UnderlineStyle::single);

    // A colour set afterwards recolours the attributed text; plain text drops its underline.
    label.setTextColor(ui::Color::red());
    EXPECT_EQ(label.attributedText()->runs()[0].attributes.foregroundColor, ui::rgbaColor(*ui::Color::red()));
    EXPECT_EQ(label.attributedText()->runs()[0].attributes.underlineStyle, ui::UnderlineStyle::single);
    // setText rebuilds the attributed text from the label's own attributes, which carry no
    // underline.
    label.setText("Ưu đãi");
    EXPECT_FALSE(label.attributedText()->runs()[0].attributes.underlineStyle.has_value());

    // Clearing the attributed text clears the plain text as well.
    label.setAttributedText(std::nullopt);
    EXPECT_FALSE(label.text().has_value());
}

TEST(LabelTest, AttributedRunsMeasureInTheirOwnFonts) {
    Label label;
    label.setFont(Font::systemFont(10));
    ui::AttributedString text("ab");
    text.append("cd", {.font = Font::systemFont(20)});
    label.setAttributedText(text);
    // "ab" at 5 a character is 10 wide, and "cd" at 20 points is 20 wide, so the width is 30. The
    // taller 20-point line, 24 high, sets the height.
    EXPECT_EQ(label.intrinsicContentSize(), (Size{30, 24}));
}

}  // namespace
