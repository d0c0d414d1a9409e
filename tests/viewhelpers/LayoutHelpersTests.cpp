/*
 * Tests the layout helpers: constraint builders and updaters that pin a view to its superview,
 * defaults that scale with the screen size, safe-area reads from the key window, and shortcuts for
 * layer corners, borders and shadows and for a button's image mode. The LayoutHelpers fixture runs
 * on the main loop, sets a 375 × 812 screen and provides a 300 × 200 parent with a child. Each
 * placement case builds its own parent and child under its own screen size and checks the frame
 * after layout. Where a helper adds a constraint or sublayer on each call, the tests count them to
 * show that repeated calls add rather than replace.
 */
#include "Quelvo/Commons/ScreenSize.hpp"
#include "Quelvo/Extensions/Button+ImageContentMode.hpp"
#include "Quelvo/Extensions/Layer+Border.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ShapeLayer.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quelvo;

class LayoutHelpers : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        // Tests start on a 375 × 812 screen, where the default cases expect unscaled values.
        useScreen(375, 812);
    }
    static void useScreen(double width, double height) {
        ui::Screen::main().setBounds({0, 0, width, height});
        // Called before constraining so that each case works under its own screen size.
        ScreenSize::resetForTesting();
    }
    // A 300 × 200 parent with a child to place.
    std::shared_ptr<ui::View> parent = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 200});
    std::shared_ptr<ui::View> child = std::make_shared<ui::View>();
};

// The width constraints the builder gave the view, wherever they are held.
size_t widthConstraints(const ui::View& view) {
    size_t count = 0;
    // Looks in both the view and its superview, since a builder may keep a constraint in either.
    // The view must have a superview.
    for (const ui::View* holder : std::vector<const ui::View*>{&view, view.superview().get()})
        for (const auto& constraint : holder->constraints())
            if (constraint->firstItem().get() == &view && constraint->firstAttribute() == layout::Attribute::width)
                ++count;
    return count;
}

TEST_F(LayoutHelpers, PlaceTheViewAsTheirArgumentsAndDefaultsSay) {
    struct Case {
        std::string name;
        ui::Size screen;
        std::function<void(ui::View&)> constrain;
        ui::Rect expected;
    };
    const std::vector<Case> cases = {
        {"defaults: full design width, 50 design points high", {375, 812},
         [](ui::View& v) {
             // With no arguments the width is the full screen width, 375 here, and the height is
             // 50, even though the parent is only 300 wide.
             setConstraintWidthAndHeight(v);
             setConstraintLeading(v, 0);
             setConstraintTop(v, 0);
         },
         {0, 0, 375, 50}},
        {"defaults scale with the screen", {414, 896},
         [](ui::View& v) {
             // On a 414 × 896 screen the same defaults give 414 by 55.
             setConstraintWidth(v);
             setConstraintHeight(v);
             setConstraintLeading(v, 0);
             setConstraintTop(v, 0);
         },
         {0, 0, 414, 55}},
        {"positive trailing and bottom lie beyond the superview", {375, 812},
         [](ui::View& v) {
             setConstraintWidthAndHeight(v, 100, 40);
             // A positive trailing constant puts the right edge 16 past the parent's: x = 300 −
             // 100 + 16 = 216. Likewise y = 200 − 40 + 16 = 176.
             setConstraintTrailing(v, 16);
             setConstraintBottom(v, 16);
         },
         {216, 176, 100, 40}},
        {"negative trailing and bottom lie inside", {375, 812},
         [](ui::View& v) {
             setConstraintWidthAndHeight(v, 100, 40);
             // Negative constants pull the edges inside: x = 300 − 100 − 16 = 184 and y = 200 − 40
             // − 16 = 144.
             setConstraintTrailing(v, -16);
             setConstraintBottom(v, -16);
         },
         {184, 144, 100, 40}},
        {"paired edges with 10 and -10 keep 10 inside", {375, 812},
         [](ui::View& v) {
             // 10 and −10 inset both sides by 10: width 300 − 20 = 280 and height 200 − 20 = 180.
             setConstraintLeadingAndTrailing(v, 10, -10);
             setConstraintTopAndBottom(v, 10, -10);
         },
         {10, 10, 280, 180}},
        {"paired edge defaults are 16 added unchanged", {320, 568},
         [](ui::View& v) {
             // The same default is added to both edges. On this 320 × 568 screen the view
             // therefore shifts by 13 and 11 while keeping the parent's 300 × 200 size, so its
             // right edge lands at 313.
             setConstraintLeadingAndTrailing(v);
             setConstraintTopAndBottom(v);
         },
         {13, 11, 300, 200}},
        {"update forms change the constants made before", {375, 812},
         [](ui::View& v) {
             setConstraintWidthAndHeight(v, 100, 40);
             setConstraintLeading(v, 5);
             setConstraintTop(v, 5);
             // These updates change the constants of the constraints made above instead of adding
             // new ones, which gives 20, 30 and 120 × 60.
             updateConstraintWidthAndHeight(v, 120, 60);
             updateConstraintLeading(v, 20);
             updateConstraintTop(v, 30);
         },
         {20, 30, 120, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(c.screen.width, c.screen.height);
        auto p = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 200});
        auto v = std::make_shared<ui::View>();
        p->addSubview(v);
        c.constrain(*v);
        p->layoutIfNeeded();
        EXPECT_EQ(v->frame(), c.expected);
        // Each case also checks that the builders turned off autoresizing-mask translation.
        EXPECT_FALSE(v->translatesAutoresizingMaskIntoConstraints());
    }
}

TEST_F(LayoutHelpers, UpdateReplacesTheConstantAndMakesOneOnlyWhenThereIsNone) {
    parent->addSubview(child);
    setConstraintWidth(*child, 100);
    // The update finds the constraint made just above and changes its constant to 150 instead of
    // adding a second one.
    updateConstraintWidth(*child, 150);
    EXPECT_EQ(widthConstraints(*child), 1u);
    setConstraintLeading(*child, 0);
    setConstraintTop(*child, 0);
    setConstraintHeight(*child, 10);
    parent->layoutIfNeeded();
    EXPECT_EQ(child->frame().width(), 150);

    auto fresh = std::make_shared<ui::View>();
    parent->addSubview(fresh);
    // With no width constraint yet, the update makes one.
    updateConstraintWidth(*fresh, 80);
    EXPECT_EQ(widthConstraints(*fresh), 1u);

    setConstraintWidth(*fresh, 80);
    EXPECT_EQ(widthConstraints(*fresh), 2u) << "each make adds another";
}

TEST_F(LayoutHelpers, AddSubviewsStacksInOrder) {
    // An empty list adds nothing.
    addSubviews(*parent, {});
    EXPECT_TRUE(parent->subviews().empty());
    auto a = std::make_shared<ui::View>(), b = std::make_shared<ui::View>();
    auto c = std::make_shared<ui::Button>();
    addSubviews(*parent, {a, b, c});
    // Subviews appear in the order given, so c is added last, on top.
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<ui::View>>{a, b, c}));
}

TEST_F(LayoutHelpers, SafeAreaComesFromTheKeyWindowWhateverViewAsks) {
    // With no key window, the helpers fall back to a top of 20 and a bottom of 0.
    ASSERT_EQ(keyWindowInConnectedScenes(ui::Application::shared()), nullptr);
    EXPECT_EQ(safeAreaTop(*child), 20);
    EXPECT_EQ(safeAreaBottom(*child), 0);

    auto plain = std::make_shared<ui::Window>();
    plain->makeKeyAndVisible();
    auto key = std::make_shared<ui::Window>();
    key->setSafeAreaInsets({47, 0, 34, 0});
    // The window made key last wins, and every view reads its insets.
    key->makeKeyAndVisible();
    EXPECT_EQ(keyWindowInConnectedScenes(ui::Application::shared()), key);
    EXPECT_EQ(safeAreaTop(*child), 47) << "a view in no window reads the key window's insets";
    EXPECT_EQ(safeAreaBottom(*parent), 34);
}

TEST_F(LayoutHelpers, LayerPropertiesForwardToTheLayer) {
    auto& layer = child->layer();
    setCornerRadiusForView(*child, 8);
    EXPECT_EQ(cornerRadiusForView(*child), 8);
    // A positive radius turns clipping on, and zero turns it off.
    EXPECT_TRUE(layer.masksToBounds());
    setCornerRadiusForView(*child, 0);
    EXPECT_FALSE(layer.masksToBounds());

    setTopCornerRadius(*child, 12);
    EXPECT_EQ(topCornerRadius(*child), 12);
    EXPECT_TRUE(layer.masksToBounds());
    // Rounding the top corners sets which corners are masked, compared here by raw value.
    EXPECT_EQ(static_cast<unsigned>(layer.maskedCorners()), 3u);

    setBorderWidth(*child, 2);
    EXPECT_EQ(borderWidth(*child), 2);
    EXPECT_EQ(borderColor(*child), nullptr) << "a width sets no colour";
    setBorderColor(*child, ui::Color::red());
    EXPECT_EQ(borderColor(*child), ui::Color::red());
    // A null colour clears the border colour.
    setBorderColor(*child, nullptr);
    EXPECT_EQ(borderColor(*child), nullptr);

    setShadowRadius(*child, 4);
    setShadowOpacity(*child, 0.5f);
    setShadowOffset(*child, {1, 2});
    setShadowColor(*child, ui::Color::black());
    EXPECT_EQ(shadowRadius(*child), 4);
    EXPECT_EQ(shadowOpacity(*child), 0.5f);
    EXPECT_EQ(shadowOffset(*child), (ui::Size{1, 2}));
    EXPECT_EQ(shadowColor(*child), ui::Color::black());
    EXPECT_TRUE(layer.masksToBounds()) << "shadow settings leave clipping alone";
}

TEST_F(LayoutHelpers, RoundCornersMasksTheBoundsOfTheMoment) {
    // The view has zero size here, so the mask is built from empty bounds.
    roundCorners(*child, ui::RectCorner::topLeft | ui::RectCorner::bottomRight, 6);
    auto mask = std::dynamic_pointer_cast<ui::ShapeLayer>(child->layer().mask());
    ASSERT_TRUE(mask && mask->path());
    EXPECT_TRUE(mask->path()->isEmpty()) << "no size yet: nothing shows";

    child->setFrame({0, 0, 80, 30});
    // Calling again after a resize builds a new mask from the current 80 × 30 bounds.
    roundCorners(*child, ui::RectCorner::topLeft | ui::RectCorner::bottomRight, 6);
    mask = std::dynamic_pointer_cast<ui::ShapeLayer>(child->layer().mask());
    ASSERT_TRUE(mask && mask->path());
    EXPECT_EQ(*mask->path(), ui::BezierPath::roundedRect({0, 0, 80, 30},
                                                         ui::RectCorner::topLeft | ui::RectCorner::bottomRight, {6, 6}));
    child->setFrame({0, 0, 160, 60});
    EXPECT_EQ(mask->path()->bounds(), (ui::Rect{0, 0, 80, 30})) << "the mask does not follow the size";
}

TEST(LayerBorder, StripsSitOnTheirEdgeAndTheBottomOneIsFixed) {
    struct Case {
        std::string name;
        ui::Rect layerFrame;
        ui::RectEdge edge;
        double thickness;
        ui::Rect expected;
    };
    const ui::Rect box{0, 0, 100, 40};
    // The left, top and right strips span the layer's height or width at the given thickness, and
    // the right one starts at 100 − 2 = 98. The bottom strip has the same frame whatever the
    // layer's size. Any combination of several edges gives an empty frame.
    const std::vector<Case> cases = {
        {"left", box, ui::RectEdge::left, 1, {0, 0, 1, 40}},
        {"right", box, ui::RectEdge::right, 2, {98, 0, 2, 40}},
        {"top", box, ui::RectEdge::top, 1, {0, 0, 100, 1}},
        {"bottom, outside the bounds", box, ui::RectEdge::bottom, 0.5, {0, 55, 45, 0.5}},
        {"bottom of an empty layer", {}, ui::RectEdge::bottom, 0.5, {0, 55, 45, 0.5}},
        {"all edges at once show nothing", box, ui::RectEdge::all, 1, {}},
        {"two edges show nothing", box, ui::RectEdge::top | ui::RectEdge::left, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = std::make_shared<ui::Layer>();
        layer->setFrame(c.layerFrame);
        // A sublayer that already exists lets the test check that the border is added after it, on
        // top.
        layer->addSublayer(std::make_shared<ui::Layer>());
        addBorder(*layer, c.edge, ui::Color::blue(), c.thickness);
        ASSERT_EQ(layer->sublayers().size(), 2u);
        EXPECT_EQ(layer->sublayers().back()->frame(), c.expected) << "added on top";
        EXPECT_EQ(layer->sublayers().back()->backgroundColor(), ui::Color::blue());
    }

    auto layer = std::make_shared<ui::Layer>();
    addBorder(*layer, ui::RectEdge::bottom, ui::Color::blue(), 1);
    addBorder(*layer, ui::RectEdge::bottom, ui::Color::blue(), 1);
    EXPECT_EQ(layer->sublayers().size(), 2u) << "each call adds a layer";
}

TEST(ButtonImageContentMode, ReadsAndWritesTheImageViewsMode) {
    auto button = std::make_shared<ui::Button>();
    // A new button reads 0. Writing 1 sets scaleAspectFit on its image view and reads back as 1.
    EXPECT_EQ(imageContentMode(*button), 0);
    setImageContentMode(*button, 1);
    EXPECT_EQ(button->imageView()->contentMode(), ui::ContentMode::scaleAspectFit);
    EXPECT_EQ(imageContentMode(*button), 1);
}

}  // namespace
