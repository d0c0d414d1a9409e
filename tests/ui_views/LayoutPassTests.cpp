#include "platform/ui/View.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ui::View;

std::vector<std::string> order;

class Tracked : public View {
public:
    explicit Tracked(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> onLayout;
    void layoutSubviews() override {
        order.push_back(name);
        if (onLayout) onLayout();
    }
};

TEST(LayoutPass, RunsLayoutSubviewsTopDownOnlyWhereNeeded) {
    auto root = std::make_shared<Tracked>("root");
    auto a = std::make_shared<Tracked>("a");
    auto b = std::make_shared<Tracked>("b");
    auto a1 = std::make_shared<Tracked>("a1");
    root->addSubview(a);
    root->addSubview(b);
    a->addSubview(a1);

    order.clear();
    a1->layoutIfNeeded();  // from a leaf: the whole tree is new, so everything is laid out
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));

    order.clear();
    root->layoutIfNeeded();
    EXPECT_TRUE(order.empty()) << "nothing asked for layout";

    order.clear();
    b->setNeedsLayout();
    a1->setFrame({0, 0, 10, 10});  // a size change asks for layout
    b->setFrame({5, 5, 0, 0});     // a move alone does not
    root->layoutIfNeeded();
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b"}));

    order.clear();
    a->setBounds({0, 40, 0, 0});  // scrolled
    root->layoutIfNeeded();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
}

TEST(LayoutPass, ChangesMadeDuringLayoutAreLaidOutInTheSamePass) {
    auto root = std::make_shared<Tracked>("root");
    auto child = std::make_shared<Tracked>("child");
    root->addSubview(child);
    root->layoutIfNeeded();

    // The parent sizes the child by frame in its own layout; the child then lays out too.
    root->onLayout = [&] { child->setFrame({0, 0, root->bounds().width() / 2, 10}); };
    order.clear();
    root->setFrame({0, 0, 200, 100});
    root->layoutIfNeeded();
    EXPECT_EQ(order, (std::vector<std::string>{"root", "child"}));
    EXPECT_EQ(child->frame().width(), 100);

    // A view that asks again every time is stopped rather than looping forever.
    child->onLayout = [&] { child->setNeedsLayout(); };
    child->setNeedsLayout();
    order.clear();
    root->layoutIfNeeded();
    EXPECT_GT(order.size(), 1u);
    EXPECT_LT(order.size(), 100u);
}

class Animations : public testsupport::MainLoopFixture {};

TEST_F(Animations, ChangesApplyAtOnceAndCompletionWaitsForTheDuration) {
    auto view = std::make_shared<View>();
    std::vector<bool> finished;
    View::animate(0.5, [&] { view->setAlpha(0); }, [&](bool done) { finished.push_back(done); });
    EXPECT_EQ(view->alpha(), 0) << "the end state is set at once";
    EXPECT_TRUE(finished.empty());

    loop().advance(499ms);
    EXPECT_TRUE(finished.empty());
    loop().advance(1ms);
    EXPECT_EQ(finished, std::vector<bool>{true});

    // Zero duration still completes on a later turn, never inside the call.
    View::animate(0, [] {}, [&](bool done) { finished.push_back(done); });
    EXPECT_EQ(finished.size(), 1u);
    loop().runUntilIdle();
    EXPECT_EQ(finished, (std::vector<bool>{true, true}));
}

}  // namespace
