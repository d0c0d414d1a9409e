/*
 * Tests the constraint builder (make, update, remake, removeAll) and the layout pass on plain
 * views, scroll views and wrapping labels. The fixture builds a 375×812 root and a parent placed
 * by frame at (10, 20) with size 300×200. Two children hang from that parent: other, fixed by
 * constraints at (10, 10) with size 50×30, and child, which each test lays out. Checks run
 * layoutIfNeeded on the root and then read frames, which are relative to each view's superview.
 */
#include "platform/foundation/Console.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/View.hpp"
#include "tests/layout/LayoutFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using layout::Maker;
using layout_test::Box;
using layout_test::expectFrame;
using ui::Rect;
using ui::Size;
using ui::View;

class LayoutTest : public ::testing::Test {
protected:
    // The parent is placed by frame, as the module's headers are; the rest hangs from it.
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 375, 812));
    std::shared_ptr<View> parent = std::make_shared<View>(Rect(10, 20, 300, 200));
    std::shared_ptr<View> other = std::make_shared<View>();
    std::shared_ptr<View> child = std::make_shared<View>();

    void SetUp() override {
        root->addSubview(parent);
        parent->addSubview(other);
        parent->addSubview(child);
        // other's top-left sits 10 in from the parent's, so its bottom is at 40 and its centre x
        // at 35. Later cases rely on both numbers.
        layout::make(other, [](Maker& m) {
            m.top.leading.equalToSuperview().offset(10);
            m.size.equalTo(Size{50, 30});
        });
    }
};

// A named layout block for child, given the parent and other, and the frame it must produce inside
// the 300×200 parent.
struct FrameCase {
    std::string name;
    std::function<void(Maker&, const std::shared_ptr<View>& parent, const std::shared_ptr<View>& other)> block;
    Rect expected;
};

TEST_F(LayoutTest, DescriptionsGiveTheirFrames) {
    // Edge insets go top, left, bottom, right: {10, 20, 30, 40} gives x 20, y 10, width 300 − 60 =
    // 240 and height 200 − 40 = 160. The margins case shows margins of 8 on every side.
    const std::vector<FrameCase> cases = {
        {"edges inset by edge insets",
         [](Maker& m, auto&, auto&) { m.edges.equalToSuperview().inset(ui::EdgeInsets{10, 20, 30, 40}); },
         Rect(20, 10, 240, 160)},
        {"leading and trailing inset, top offset, fixed height",
         [](Maker& m, auto&, auto&) {
             // 300 − 2 × 15 = 270 wide.
             m.leading.trailing.equalToSuperview().inset(15);
             m.top.equalToSuperview().offset(10);
             m.height.equalTo(44);
         },
         Rect(15, 10, 270, 44)},
        {"centred with a size",
         [](Maker& m, auto&, auto&) {
             // (300 − 40) / 2 = 130 and (200 − 40) / 2 = 80.
             m.center.equalToSuperview();
             m.size.equalTo(Size{40, 40});
         },
         Rect(130, 80, 40, 40)},
        {"fractions of the superview",
         [](Maker& m, auto&, auto&) {
             // A 150×50 box pinned to the bottom-right corner gets origin (150, 150).
             m.width.equalToSuperview().multipliedBy(0.5);
             m.height.equalToSuperview().dividedBy(4);
             m.trailing.bottom.equalToSuperview();
         },
         Rect(150, 150, 150, 50)},
        // A number is the superview's same edge plus the number, sign unchanged.
        {"numbers on edges",
         [](Maker& m, auto&, auto&) {
             // Width 300 − 16 − 16 = 268 and height 200 − 32 = 168.
             m.top.leading.equalTo(16);
             m.trailing.bottom.equalTo(-16);
         },
         Rect(16, 16, 268, 168)},
        {"three attributes named in a row",
         [](Maker& m, auto&, auto&) {
             // 200 − 5 − 5 = 190 tall.
             m.top.leading.bottom.equalToSuperview().inset(5);
             m.width.equalTo(30);
         },
         Rect(5, 5, 30, 190)},
        {"within the superview's margins",
         [](Maker& m, auto& parent, auto&) { m.edges.equalTo(layout::anchor(parent).margins); },
         Rect(8, 8, 284, 184)},
        {"below a sibling, as wide, centred on it",
         [](Maker& m, auto&, auto& other) {
             // Top is other's bottom 40 plus 8 = 48, and bottom is 200 − 10 = 190, so the height
             // is 142. The same width of 50 and the centre x of 35 give x = 10.
             m.top.equalTo(layout::anchor(other).bottom).offset(8);
             m.width.equalTo(other);
             m.centerX.equalTo(other);
             m.bottom.equalToSuperview().offset(-10);
         },
         Rect(10, 48, 50, 142)},
        {"a low-priority minimum gives way, a required one does not",
         [](Maker& m, auto&, auto&) {
             // The required minimum of 20 overrides the low wish for 10. The high height of 60
             // beats the low minimum of 100.
             m.top.leading.equalToSuperview();
             m.width.equalTo(10).priority(layout::Priority::low);
             m.width.greaterThanOrEqualTo(20);
             m.height.greaterThanOrEqualTo(100).priority(layout::Priority::low);
             m.height.equalTo(60).priority(layout::Priority::high);
         },
         Rect(0, 0, 20, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remake drops the previous case's constraints, so each case starts clean. The parent must
        // keep its frame, unmoved by its child.
        layout::remake(child, [&](Maker& m) { c.block(m, parent, other); });
        root->layoutIfNeeded();
        expectFrame(*child, c.expected);
        expectFrame(*parent, Rect(10, 20, 300, 200));
    }
}

TEST_F(LayoutTest, AKeptConstraintChangesItsConstantInPlace) {
    // make returns constraints in the order they were described (top, leading, trailing, height),
    // so index 3 is the height.
    auto made = layout::make(child, [&](Maker& m) {
        m.top.leading.trailing.equalToSuperview();
        m.height.equalTo(64);
    });
    ASSERT_EQ(made.size(), 4u);
    auto height = made[3];
    auto below = std::make_shared<View>();
    parent->addSubview(below);
    layout::make(below, [&](Maker& m) {
        m.top.equalTo(layout::anchor(child).bottom);
        m.leading.trailing.bottom.equalToSuperview();
    });
    root->layoutIfNeeded();
    // below runs from child's bottom at 64 to the parent's bottom at 200.
    expectFrame(*below, Rect(0, 64, 300, 136));

    // Changing the kept constraint's constant moves below at the next layout, with nothing
    // rebuilt.
    height->setConstant(100);
    root->layoutIfNeeded();
    expectFrame(*below, Rect(0, 100, 300, 100));

    // Once deactivated, the old height no longer counts, so a second make can add a height of 20
    // without a conflict.
    height->setActive(false);
    EXPECT_FALSE(height->isActive());
    layout::make(child, [](Maker& m) { m.height.equalTo(20); });
    root->layoutIfNeeded();
    expectFrame(*below, Rect(0, 20, 300, 180));
}

TEST_F(LayoutTest, UpdateReplacesConstantsAndRemakeReplacesConstraints) {
    // Without earlier builder constraints, update makes them.
    layout::update(child, [](Maker& m) {
        m.top.leading.equalToSuperview();
        m.width.height.equalTo(40);
    });
    root->layoutIfNeeded();
    expectFrame(*child, Rect(0, 0, 40, 40));
    // The count after the first update is the baseline for the next check.
    const size_t held = child->constraints().size();

    // Updating an attribute already constrained only changes its constant, so no constraint is
    // added.
    layout::update(child, [](Maker& m) { m.width.equalTo(70); });
    root->layoutIfNeeded();
    expectFrame(*child, Rect(0, 0, 70, 40));
    EXPECT_EQ(child->constraints().size(), held);

    // remake removes all earlier constraints, leaving four: bottom, trailing, width and height,
    // which give 300 − 10 and 200 − 20.
    layout::remake(child, [](Maker& m) {
        m.bottom.trailing.equalToSuperview();
        m.size.equalTo(Size{10, 20});
    });
    root->layoutIfNeeded();
    expectFrame(*child, Rect(290, 180, 10, 20));
    EXPECT_EQ(child->constraints().size(), 4u);

    layout::removeAll(child);
    EXPECT_TRUE(child->constraints().empty());
}

TEST_F(LayoutTest, RemovingAViewTakesItsOutsideConstraintsAlong) {
    layout::make(child, [&](Maker& m) {
        m.top.equalTo(layout::anchor(other).bottom);
        m.leading.equalToSuperview();
        m.size.equalTo(Size{20, 20});
    });
    root->layoutIfNeeded();
    expectFrame(*child, Rect(0, 40, 20, 20));
    // The first constraint described ties child's top to other's bottom at 40.
    auto tied = child->constraints()[0];

    // Removing other deactivates every constraint tying it to views outside it, this tie included.
    // child keeps its other three, and other loses its top and leading but keeps its width and
    // height.
    other->removeFromSuperview();
    EXPECT_FALSE(tied->isActive());
    EXPECT_EQ(child->constraints().size(), 3u);
    // Its own size stays; its ties to the old superview went.
    EXPECT_EQ(other->constraints().size(), 2u);
    root->layoutIfNeeded();
    EXPECT_NEAR(child->frame().size.width, 20, 1e-9);

    // In a new tree its remaining constraints still hold.
    auto elsewhere = std::make_shared<View>(Rect(0, 0, 100, 100));
    elsewhere->addSubview(other);
    elsewhere->layoutIfNeeded();
    // Its kept size constraints give 50×30 again.
    EXPECT_NEAR(other->frame().size.width, 50, 1e-9);
    EXPECT_NEAR(other->frame().size.height, 30, 1e-9);
}

TEST_F(LayoutTest, AContradictionIsLoggedAndDropped) {
    foundation::Console::Capture capture;
    // Both widths are required. The first one added stays, and the second is dropped with "Unable
    // to satisfy" logged, so the width is 100.
    layout::make(child, [](Maker& m) {
        m.top.leading.equalToSuperview();
        m.width.equalTo(100);
        m.width.equalTo(200);
        m.height.equalTo(10);
    });
    root->layoutIfNeeded();
    expectFrame(*child, Rect(0, 0, 100, 10));
    EXPECT_TRUE(capture.contains("Unable to satisfy")) << capture.text();
}

TEST_F(LayoutTest, HuggingAndCompressionFollowTheIntrinsicSize) {
    auto box = std::make_shared<Box>(Size{80, 30});
    parent->addSubview(box);
    // Only the position is constrained, so the size comes from the intrinsic 80×30.
    layout::make(box, [](Maker& m) { m.top.leading.equalToSuperview(); });
    root->layoutIfNeeded();
    expectFrame(*box, Rect(0, 0, 80, 30));

    // Setting a new intrinsic size invalidates it, so the next layout gives 120.
    box->setIntrinsic({120, 30});
    root->layoutIfNeeded();
    expectFrame(*box, Rect(0, 0, 120, 30));

    // A low-priority limit loses to compression resistance; lowered resistance gives way.
    layout::make(box, [](Maker& m) { m.width.lessThanOrEqualTo(100).priority(500); });
    root->layoutIfNeeded();
    // The limit at 500 loses, so the default compression resistance stands above 500.
    EXPECT_NEAR(box->frame().size.width, 120, 1e-9);
    // With resistance at 400, below the limit's 500, the limit wins and the width is 100.
    box->setContentCompressionResistancePriority(400, ui::Axis::horizontal);
    root->layoutIfNeeded();
    EXPECT_NEAR(box->frame().size.width, 100, 1e-9);
}

TEST_F(LayoutTest, ABoxGrowsWithItsWrappingLabelAtAFixedWidth) {
    auto box = std::make_shared<View>();
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setText("Một đoạn văn bản khá dài, đủ để xuống nhiều dòng trong một hộp hẹp.");
    parent->addSubview(box);
    box->addSubview(label);
    // The box is 120 wide and the label is inset by 10, so the label is 100 wide. The label's
    // wrapped height then sets the box's height plus 20.
    layout::make(box, [](Maker& m) {
        m.top.leading.equalToSuperview();
        m.width.equalTo(120);
    });
    layout::make(label, [](Maker& m) { m.edges.equalToSuperview().inset(10); });
    root->layoutIfNeeded();

    const double wrapped = label->sizeThatFits({100, 0}).height;
    // The height measured at width 100 is more than the one measured at {0, 0}, so the width limit
    // changes the result.
    EXPECT_GT(wrapped, label->sizeThatFits({0, 0}).height);
    expectFrame(*box, Rect(0, 0, 120, wrapped + 20));
    expectFrame(*label, Rect(10, 10, 100, wrapped));

    // Appending text changes the height at the next layout, with no constraint touched.
    label->setText(label->text().value() + " Thêm một câu nữa cho dài hơn.");
    root->layoutIfNeeded();
    const double longer = label->sizeThatFits({100, 0}).height;
    EXPECT_GT(longer, wrapped);
    expectFrame(*box, Rect(0, 0, 120, longer + 20));

    // Measuring the detached box gives the same height for the same width.
    auto cell = std::make_shared<View>();
    auto text = std::make_shared<ui::Label>();
    text->setNumberOfLines(0);
    text->setText(label->text());
    cell->addSubview(text);
    layout::make(text, [](Maker& m) { m.edges.equalToSuperview().inset(10); });
    // The width is held at 120 as required, and the height at fitting level shrinks to the
    // content: 120 wide and longer + 20 tall.
    Size fitting = cell->systemLayoutSizeFitting({120, 0}, ui::LayoutPriority::required,
                                                 ui::LayoutPriority::fittingSizeLevel);
    EXPECT_NEAR(fitting.width, 120, 1e-9);
    EXPECT_NEAR(fitting.height, longer + 20, 1e-9);
}

// Records the content offset at each scroll callback.
class Recorder : public ui::ScrollViewDelegate {
public:
    std::vector<ui::Point> offsets;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override { offsets.push_back(scrollView.contentOffset()); }
};

TEST_F(LayoutTest, AScrollViewTakesItsContentSizeFromItsContent) {
    auto scroll = std::make_shared<ui::ScrollView>();
    auto content = std::make_shared<View>();
    auto tall = std::make_shared<View>();
    parent->addSubview(scroll);
    scroll->addSubview(content);
    content->addSubview(tall);
    layout::make(scroll, [](Maker& m) { m.edges.equalToSuperview(); });
    // content pinned to scroll's edges sets the scrollable area. Its width is tied to scroll's,
    // and tall's 1500 plus 2 × 10 gives a content height of 1520.
    layout::make(content, [&](Maker& m) {
        m.edges.equalToSuperview();
        m.width.equalTo(scroll);
    });
    layout::make(tall, [](Maker& m) {
        m.edges.equalToSuperview().inset(10);
        m.height.equalTo(1500);
    });
    root->layoutIfNeeded();
    expectFrame(*scroll, Rect(0, 0, 300, 200));
    expectFrame(*content, Rect(0, 0, 300, 1520));
    EXPECT_EQ(scroll->contentSize(), (Size{300, 1520}));

    auto recorder = std::make_shared<Recorder>();
    scroll->setDelegate(recorder);
    // Setting the same offset twice calls the delegate only once, so 300, 300, 1000 leave two
    // records.
    scroll->setContentOffset({0, 300});
    scroll->setContentOffset({0, 300});
    scroll->setContentOffset({0, 1000});
    ASSERT_EQ(recorder->offsets.size(), 2u);
    EXPECT_EQ(recorder->offsets[1], (ui::Point{0, 1000}));
    // The frames stay; the content appears shifted, and touches follow it.
    root->layoutIfNeeded();
    expectFrame(*content, Rect(0, 0, 300, 1520));
    // Scroll point (0, 1010) minus the offset of 1000 is (0, 10). The parent at (10, 20) in the
    // root turns that into (10, 30).
    EXPECT_EQ(scroll->convertTo(ui::Point{0, 1010}, root.get()), (ui::Point{10, 30}));
    // Root (100, 50) is (90, 30) in the parent and (90, 1030) in the content, which lies inside
    // tall's 10–290 × 10–1510.
    EXPECT_EQ(root->hitTest({100, 50}), tall);
}

}  // namespace
