/*
 * Checks how a StackView places its arranged subviews under each distribution and alignment, using
 * a fixture that pins a 300 × 100 horizontal stack to the top-leading corner of a screen-sized
 * root. The fixture hides one view and raises the horizontal hugging of a and b, so unless a test
 * unhides it, the expected frames come from a, b and c only, and c takes any extra width. Each
 * test changes the stack's settings or its arrangement, calls layoutIfNeeded on the root and
 * compares frames through expectFrame. A separate test lays out a screen twice, removing it from
 * its window and adding it back in between, and expects the same frames both times.
 */
#include "platform/layout/Maker.hpp"
#include "platform/ui/StackView.hpp"
#include "tests/layout/LayoutFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout::Maker;
using layout_test::Box;
using layout_test::expectFrame;
using ui::Rect;
using ui::Size;
using ui::StackView;
using ui::View;

// A 300 × 100 horizontal stack with spacing 10 of a (40 × 20), a hidden view, b (60 × 40) and
// c (20 × 60); c hugs least, so it is the one that stretches under fill.
class StackViewTest : public ::testing::Test {
protected:
    // A root sized like a phone screen; only the stack's top and leading edges are tied to it, so
    // its size never enters the expected frames.
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 375, 812));
    std::shared_ptr<StackView> stack = std::make_shared<StackView>();
    std::shared_ptr<Box> a = std::make_shared<Box>(Size{40, 20});
    std::shared_ptr<Box> hidden = std::make_shared<Box>(Size{30, 30});
    std::shared_ptr<Box> b = std::make_shared<Box>(Size{60, 40});
    std::shared_ptr<Box> c = std::make_shared<Box>(Size{20, 60});

    void SetUp() override {
        root->addSubview(stack);
        layout::make(stack, [](Maker& m) {
            m.top.leading.equalToSuperview();
            m.size.equalTo(Size{300, 100});
        });
        for (auto& v : {a, hidden, b, c}) stack->addArrangedSubview(v);
        // Hiding after adding keeps the view among arrangedSubviews, as a later test checks, while
        // the expected frames give it neither room nor a gap: three visible views mean two
        // spacings of 10, leaving 280 of the 300 for content.
        hidden->setHidden(true);
        stack->setSpacing(10);
        // 260 on a and b, against c's unchanged priority, makes c the one view that grows: under
        // fill c gets 20 + (280 − 120) = 180.
        a->setContentHuggingPriority(260, ui::Axis::horizontal);
        b->setContentHuggingPriority(260, ui::Axis::horizontal);
    }
};

// One row per distribution and alignment pair, with the expected frames of the three visible
// views; the hidden view is not checked here.
struct ArrangementCase {
    std::string name;
    StackView::Distribution distribution;
    StackView::Alignment alignment;
    Rect a, b, c;
};

TEST_F(StackViewTest, DistributionsAndAlignmentsSkipHiddenViews) {
    using D = StackView::Distribution;
    using A = StackView::Alignment;
    // Equal widths split the 280 left after two 10-point gaps among three views, so each is 93.33
    // and each next origin steps by third + 10.
    const double third = 280.0 / 3;
    // Proportional widths follow the intrinsic 40 : 60 : 20 of 280, giving 93.33, 140 and 46.67;
    // equal spacing puts the 180 left over into two gaps of 90, so b starts at 40 + 90 = 130;
    // equal centering spaces the centres 20, 155 and 290 evenly, so b starts at 155 − 30 = 125;
    // top, center and bottom keep intrinsic heights and place them at 0, (100 − h) / 2 and 100 −
    // h.
    const std::vector<ArrangementCase> cases = {
        {"fill", D::fill, A::fill, {0, 0, 40, 100}, {50, 0, 60, 100}, {120, 0, 180, 100}},
        {"fill equally", D::fillEqually, A::fill, {0, 0, third, 100}, {third + 10, 0, third, 100},
         {2 * third + 20, 0, third, 100}},
        {"fill proportionally", D::fillProportionally, A::fill, {0, 0, 280.0 / 3, 100},
         {280.0 / 3 + 10, 0, 140, 100}, {280.0 / 3 + 160, 0, 280.0 / 6, 100}},
        {"equal spacing", D::equalSpacing, A::fill, {0, 0, 40, 100}, {130, 0, 60, 100}, {280, 0, 20, 100}},
        {"equal centering", D::equalCentering, A::fill, {0, 0, 40, 100}, {125, 0, 60, 100}, {280, 0, 20, 100}},
        {"top", D::fill, A::top, {0, 0, 40, 20}, {50, 0, 60, 40}, {120, 0, 180, 60}},
        {"center", D::fill, A::center, {0, 40, 40, 20}, {50, 30, 60, 40}, {120, 20, 180, 60}},
        {"bottom", D::fill, A::bottom, {0, 80, 40, 20}, {50, 60, 60, 40}, {120, 40, 180, 60}},
    };
    // The cases share one stack, so each sets both distribution and alignment before laying out,
    // and SCOPED_TRACE names the case that fails.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        stack->setDistribution(k.distribution);
        stack->setAlignment(k.alignment);
        root->layoutIfNeeded();
        expectFrame(*a, k.a);
        expectFrame(*b, k.b);
        expectFrame(*c, k.c);
    }
}

// Lays out once while the view is hidden and again after showing it, so the second layout must
// make room instead of keeping the first arrangement.
TEST_F(StackViewTest, ShowingAViewGivesItSpace) {
    stack->setDistribution(StackView::Distribution::equalSpacing);
    root->layoutIfNeeded();
    hidden->setHidden(false);
    root->layoutIfNeeded();
    // Intrinsic widths 40 + 30 + 60 + 20 leave 150 for three equal gaps.
    expectFrame(*a, {0, 0, 40, 100});
    // hidden starts at 40 + 50 = 90, b at 90 + 30 + 50 = 170 and c at 170 + 60 + 50 = 280.
    expectFrame(*hidden, {90, 0, 30, 100});
    expectFrame(*b, {170, 0, 60, 100});
    expectFrame(*c, {280, 0, 20, 100});
}

// The column gets only a position, so its size comes from its content plus margins and spacing.
TEST_F(StackViewTest, AVerticalStackSizesItselfWithinItsMargins) {
    auto column = std::make_shared<StackView>();
    column->setAxis(ui::Axis::vertical);
    column->setAlignment(StackView::Alignment::leading);
    column->setSpacing(4);
    // Read as top 5, leading 6, bottom 7, trailing 8, as the expected frames below bear out; the
    // next call makes the arranged views sit inside these margins.
    column->setLayoutMargins({5, 6, 7, 8});
    column->setLayoutMarginsRelativeArrangement(true);
    root->addSubview(column);
    layout::make(column, [](Maker& m) { m.top.leading.equalToSuperview().offset(100); });
    auto x = std::make_shared<Box>(Size{50, 10});
    auto y = std::make_shared<Box>(Size{70, 20});
    column->addArrangedSubview(x);
    column->addArrangedSubview(y);
    root->layoutIfNeeded();
    // Width 6 + 70 (the widest view, since leading alignment stretches nothing) + 8 = 84; height 5
    // + 10 + 4 + 20 + 7 = 46.
    expectFrame(*column, {100, 100, 84, 46});
    expectFrame(*x, {6, 5, 50, 10});
    // y starts below x and the spacing: 5 + 10 + 4 = 19.
    expectFrame(*y, {6, 19, 70, 20});
}

// Membership follows the view hierarchy: moving a view into another stack or removing it from its
// superview also drops it from this stack, while removeArrangedSubview alone keeps it as a
// subview.
TEST_F(StackViewTest, ArrangedViewsLeaveWithTheirSuperview) {
    auto second = std::make_shared<StackView>();
    root->addSubview(second);
    second->addArrangedSubview(b);
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<View>>{a, hidden, c}));
    EXPECT_EQ(b->superview(), second);

    c->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<View>>{a, hidden}));
    stack->removeArrangedSubview(hidden);
    EXPECT_EQ(hidden->superview(), stack);
    root->layoutIfNeeded();
    // a alone fills the stack.
    expectFrame(*a, {0, 0, 300, 100});
    // No constraint left on the stack may still name c; each item's weak reference is locked for
    // the comparison.
    for (auto& k : stack->constraints())
        for (auto& item : k->items()) EXPECT_NE(item.view.lock(), c);
}

// A screen covered by another leaves the window and comes back: its layout is solved afresh from
// the same constraints and must come out the same (rounding in the large weights of a priority-999
// constraint once stopped the solver before it had centred anything).
TEST(StackLayout, AScreenThatLeavesAndComesBackIsLaidOutAsBefore) {
    auto window = std::make_shared<View>(Rect(0, 0, 375, 812));
    auto screen = std::make_shared<View>(Rect(0, 0, 375, 812));
    auto container = std::make_shared<View>();
    auto minus = std::make_shared<Box>(Size{5, 10});
    auto field = std::make_shared<Box>(Size{20, 10});
    auto plus = std::make_shared<Box>(Size{5, 10});
    // make builds a stack that already holds the three views in order; its axis stays horizontal,
    // as the expected x positions show.
    auto controls = StackView::make({minus, field, plus});
    controls->setAlignment(StackView::Alignment::center);
    controls->setDistribution(StackView::Distribution::equalCentering);
    controls->setSpacing(3);
    window->addSubview(screen);
    screen->addSubview(container);
    container->addSubview(controls);
    layout::make(container, [](Maker& m) {
        m.top.leading.equalToSuperview();
        m.size.equalTo(Size{300, 50});
    });
    layout::make(minus, [](Maker& m) { m.size.equalTo(Size{26, 26}); });
    layout::make(field, [](Maker& m) { m.size.equalTo(Size{50, 35}); });
    layout::make(plus, [](Maker& m) { m.size.equalTo(Size{26, 26}); });
    // Only the centre and the width are fixed, so the stack's height comes from its tallest view,
    // 35.
    layout::make(controls, [](Maker& m) {
        m.center.equalToSuperview();
        m.width.equalTo(150);
    });
    // The first pass lays out a freshly built hierarchy, the second the same hierarchy after the
    // screen was removed from the window and added back.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        window->layoutIfNeeded();
        // Equal centering with 26-wide outer views in 150 puts the centres at 13, 75 and 137, so
        // field starts at 75 − 25 = 50; center alignment in the 35-high stack gives the 26-high
        // buttons y = (35 − 26) / 2 = 4.5.
        expectFrame(*minus, {0, 4.5, 26, 26});
        expectFrame(*field, {50, 0, 50, 35});
        expectFrame(*plus, {124, 4.5, 26, 26});
        screen->removeFromSuperview();
        window->addSubview(screen);
    }
}

}  // namespace
