/*
 * Checks the ui layer model through four tests. Named colours are shared objects that compare by
 * value. Sublayers keep add and insert order and move between parents. A View forwards its
 * background, clipping and frame to its layer. A rounded-rect mask path rounds only the corners it
 * is given.
 */
#include "platform/ui/ShapeLayer.hpp"
#include "platform/ui/View.hpp"

#include <gtest/gtest.h>

namespace {

using ui::Color;
using ui::Layer;

TEST(Colors, NamedColoursAreSingleObjectsAndCompareByValue) {
    // Two calls for the same named colour return the same pointer, so white is one shared object.
    EXPECT_EQ(Color::white().get(), Color::white().get());
    // Dereferencing compares colours by component value, so a made white equals the named one.
    EXPECT_EQ(*Color::white(), *Color::make(1, 1, 1));
    EXPECT_NE(Color::white(), Color::make(1, 1, 1)) << "a made colour is a new object";
    // The two-argument form of make gives the same value as lightGray.
    EXPECT_EQ(*Color::lightGray(), *Color::make(2.0 / 3, 1));
    EXPECT_EQ(Color::clear()->alphaComponent(), 0);

    // withAlphaComponent returns a new colour, and the named red keeps alpha 1.
    auto faded = Color::red()->withAlphaComponent(0.5);
    EXPECT_EQ(*faded, *Color::make(1, 0, 0, 0.5));
    EXPECT_EQ(Color::red()->alphaComponent(), 1) << "the named colour is left alone";
    EXPECT_FALSE(*faded == *Color::red());
}

TEST(Layers, SublayersStackInAddOrderAndMoveBetweenParents) {
    auto base = std::make_shared<Layer>();
    auto other = std::make_shared<Layer>();
    auto a = std::make_shared<Layer>(), b = std::make_shared<Layer>(), c = std::make_shared<Layer>();
    base->addSublayer(a);
    base->addSublayer(b);
    // Inserting at 0 places c ahead of the earlier-added a and b, giving c, a, b.
    base->insertSublayer(c, 0);
    EXPECT_EQ(base->sublayers(), (std::vector<std::shared_ptr<Layer>>{c, a, b}));
    EXPECT_EQ(b->superlayer(), base);

    // The argument is base's own list entry. Adding it elsewhere removes it from base and makes
    // other its superlayer.
    other->addSublayer(base->sublayers()[0]);
    EXPECT_EQ(base->sublayers(), (std::vector<std::shared_ptr<Layer>>{a, b}));
    EXPECT_EQ(c->superlayer(), other);

    a->removeFromSuperlayer();
    EXPECT_EQ(base->sublayers(), (std::vector<std::shared_ptr<Layer>>{b}));
    EXPECT_EQ(a->superlayer(), nullptr);

    b->addSublayer(base);  // would make a cycle
    // b is already a child of base, so adding base under b is refused and b stays without
    // sublayers.
    EXPECT_TRUE(b->sublayers().empty());
}

TEST(Layers, ViewSharesBackgroundClippingAndFrameWithItsLayer) {
    auto view = std::make_shared<ui::View>(ui::Rect{5, 6, 70, 80});
    view->setBackgroundColor(Color::red());
    EXPECT_EQ(view->layer().backgroundColor(), Color::red());
    // Setting masksToBounds on the layer is read back through the view's clipsToBounds, so both
    // read one flag.
    view->layer().setMasksToBounds(true);
    EXPECT_TRUE(view->clipsToBounds());
    view->setFrame({0, 0, 10, 20});
    // The layer bounds follow the frame's 10x20 size.
    EXPECT_EQ(view->layer().bounds(), (ui::Rect{0, 0, 10, 20}));

    // Fresh layer: no border or shadow colour, all corners masked, shadow invisible.
    Layer fresh;
    EXPECT_EQ(fresh.borderColor(), nullptr);
    EXPECT_EQ(fresh.shadowColor(), nullptr);
    EXPECT_EQ(fresh.maskedCorners(), ui::CornerMask::all);
    EXPECT_EQ(fresh.shadowOpacity(), 0);
}

TEST(Layers, RoundedRectMaskRoundsOnlyTheChosenCorners) {
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 60});
    auto mask = std::make_shared<ui::ShapeLayer>();
    // Only the two top corners get a radius of 20 on the 100x60 bounds.
    mask->setPath(ui::BezierPath::roundedRect(view->bounds(), ui::RectCorner::topLeft | ui::RectCorner::topRight,
                                              {20, 20}));
    view->layer().setMask(mask);

    auto path = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer().mask())->path();
    ASSERT_TRUE(path);
    struct Case {
        ui::Point point;
        bool inside;
    };
    // Point (1,1) is about 26.9 from the arc centre (20,20), so it lies beyond the radius of 20.
    // Point (6,6) is about 19.8 away, so it is inside. x=100 sits on the right edge and counts as
    // outside.
    const Case cases[] = {
        {{1, 1}, false},    // cut off the top-left corner
        {{98, 1}, false},   // and the top-right
        {{1, 58}, true},    // bottom corners stay square
        {{98, 58}, true},
        {{20, 1}, true},    // the straight top edge
        {{6, 6}, true},     // just inside the arc
        {{50, 30}, true},
        {{100, 30}, false}, // outside the rect
    };
    // The streamed coordinates name the failing point in the output.
    for (const auto& c : cases)
        EXPECT_EQ(path->contains(c.point), c.inside) << c.point.x << "," << c.point.y;

    // A mask made before the view has a size holds nothing.
    EXPECT_TRUE(ui::BezierPath::roundedRect({}, ui::RectCorner::allCorners, {8, 8}).isEmpty());
}

}  // namespace
