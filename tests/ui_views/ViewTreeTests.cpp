/*
 * Exercises the view tree. It covers ownership between parents and subviews, z-order, moves
 * between parents, cycle refusal, window-move notifications, tag search, inherited tint, point and
 * rect conversion, frame and bounds coupling, ending editing, and type names. RecordingView logs
 * each move callback into a vector the caller owns. Input fakes a first responder that can refuse
 * to resign. Each test builds its own fresh tree.
 */
#include "platform/ui/View.hpp"
#include "platform/ui/Window.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::View;

// The default frame is an empty Rect.
std::shared_ptr<View> makeView(Rect frame = {}) { return std::make_shared<View>(frame); }

// Records the tree notifications it receives.
class RecordingView : public View {
public:
    // Not owned, so the caller's vector must outlive the view.
    std::vector<std::string>* log;
    explicit RecordingView(std::vector<std::string>* log) : log(log) {}
    // The none suffix records a callback whose target is null, as on removal from a window.
    void willMoveToSuperview(View* s) override { log->push_back(s ? "willMoveToSuperview" : "willMoveToSuperview(none)"); }
    void didMoveToSuperview() override { log->push_back(superview() ? "didMoveToSuperview" : "didMoveToSuperview(none)"); }
    void willMoveToWindow(ui::Window* w) override { log->push_back(w ? "willMoveToWindow" : "willMoveToWindow(none)"); }
    void didMoveToWindow() override { log->push_back(window() ? "didMoveToWindow" : "didMoveToWindow(none)"); }
};

TEST(ViewTree, ParentOwnsChildrenAndIsHeldWeakly) {
    auto parent = makeView();
    std::weak_ptr<View> child;
    {
        // The only strong reference the test holds ends with this block, so whatever stays alive
        // is held by the parent.
        auto made = makeView();
        parent->addSubview(made);
        child = made;
    }
    ASSERT_FALSE(child.expired()) << "the parent keeps its subview alive";
    EXPECT_EQ(child.lock()->superview(), parent);

    std::weak_ptr<View> weakParent = parent;
    parent.reset();
    EXPECT_TRUE(weakParent.expired()) << "a child must not keep its parent alive";
    // The child's sole owner was the parent, so it goes with it.
    EXPECT_TRUE(child.expired());
}

TEST(ViewTree, RemovingReleasesTheChildAndClearsItsParent) {
    auto parent = makeView();
    auto child = makeView();
    parent->addSubview(child);
    std::weak_ptr<View> weakChild = child;
    child->removeFromSuperview();
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_TRUE(parent->subviews().empty());
    child.reset();
    EXPECT_TRUE(weakChild.expired());

    // Removing a view whose only owner is its parent, from inside, must not free it mid-call.
    auto only = makeView();
    parent->addSubview(only);
    View* raw = only.get();
    // After this reset the parent's list holds the last reference to the view that the next call
    // removes.
    only.reset();
    raw->removeFromSuperview();
    EXPECT_TRUE(parent->subviews().empty());
}

TEST(ViewTree, ZOrderFollowsAddInsertAndBringToFront) {
    auto parent = makeView();
    auto a = makeView(), b = makeView(), c = makeView(), d = makeView();
    parent->addSubview(a);
    parent->addSubview(b);
    parent->addSubview(c);
    // Index 1 places d right after a, giving a, d, b, c.
    parent->insertSubview(d, 1);
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{a, d, b, c}));

    parent->bringSubviewToFront(a);
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{d, b, c, a}));
    parent->addSubview(b);  // re-adding moves it on top, once
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{d, c, a, b}));
    parent->insertSubview(b, 0);
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{b, d, c, a}));
    // An index past the end puts b last rather than failing.
    parent->insertSubview(b, 99);
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{d, c, a, b}));
}

TEST(ViewTree, AddingToAnotherParentMovesTheView) {
    auto first = makeView(), second = makeView(), child = makeView();
    first->addSubview(child);
    // The argument is the old parent's own list entry, which the move rewrites.
    second->addSubview(first->subviews()[0]);
    EXPECT_TRUE(first->subviews().empty());
    ASSERT_EQ(second->subviews().size(), 1u);
    EXPECT_EQ(child->superview(), second);
}

TEST(ViewTree, RefusesCycles) {
    auto root = makeView(), middle = makeView(), leaf = makeView();
    root->addSubview(middle);
    middle->addSubview(leaf);
    // Adding root under leaf would close the loop root, middle, leaf, root. Adding middle to
    // itself is a one-step cycle, and a null view is ignored. None of the three changes the tree.
    leaf->addSubview(root);
    middle->addSubview(middle);
    leaf->addSubview(nullptr);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_EQ(middle->subviews().size(), 1u);
    EXPECT_TRUE(leaf->subviews().empty());
}

TEST(ViewTree, MovesIntoAndOutOfAWindowAreNotifiedThroughTheSubtree) {
    std::vector<std::string> parentLog, childLog;
    auto window = std::make_shared<ui::Window>(Rect{0, 0, 100, 100});
    auto parent = std::make_shared<RecordingView>(&parentLog);
    auto child = std::make_shared<RecordingView>(&childLog);
    parent->addSubview(child);
    // Joining a parent that has no window gives only superview callbacks.
    EXPECT_EQ((std::vector<std::string>{"willMoveToSuperview", "didMoveToSuperview"}), childLog);
    EXPECT_EQ(child->window(), nullptr);

    childLog.clear();
    window->addSubview(parent);
    EXPECT_EQ(child->window(), window);
    // The moved view gets both will-callbacks before both did-callbacks. Its subviews hear only
    // about the window change.
    EXPECT_EQ((std::vector<std::string>{"willMoveToSuperview", "willMoveToWindow", "didMoveToSuperview", "didMoveToWindow"}),
              parentLog);
    EXPECT_EQ((std::vector<std::string>{"willMoveToWindow", "didMoveToWindow"}), childLog);

    childLog.clear();
    parent->removeFromSuperview();
    EXPECT_EQ(child->window(), nullptr);
    // Removal reaches the child as a window change to none, with no superview callbacks, since its
    // own parent is unchanged.
    EXPECT_EQ((std::vector<std::string>{"willMoveToWindow(none)", "didMoveToWindow(none)"}), childLog);
}

TEST(ViewTree, ViewWithTagSearchesDepthFirstIncludingItself) {
    auto root = makeView(), a = makeView(), a1 = makeView(), b = makeView();
    root->addSubview(a);
    a->addSubview(a1);
    root->addSubview(b);
    a1->setTag(7);
    b->setTag(7);
    root->setTag(3);
    // a1 sits under the earlier-added a, so a depth-first search finds it before b, though both
    // carry tag 7.
    EXPECT_EQ(root->viewWithTag(7), a1);
    // The receiver itself is part of the search.
    EXPECT_EQ(root->viewWithTag(3), root);
    EXPECT_EQ(root->viewWithTag(42), nullptr);
}

TEST(ViewTree, TintIsInheritedUntilSet) {
    auto root = makeView(), child = makeView(), grandchild = makeView();
    root->addSubview(child);
    child->addSubview(grandchild);
    // With no tint set anywhere up the chain, the default is systemBlue.
    EXPECT_EQ(grandchild->tintColor(), ui::Color::systemBlue());
    root->setTintColor(ui::Color::red());
    EXPECT_EQ(grandchild->tintColor(), ui::Color::red());
    child->setTintColor(ui::Color::green());
    EXPECT_EQ(grandchild->tintColor(), ui::Color::green());
    // Setting nullptr clears the child's own tint, so lookup climbs to root again.
    child->setTintColor(nullptr);
    EXPECT_EQ(grandchild->tintColor(), ui::Color::red());
}

TEST(ViewTree, ConvertsBetweenViewsThroughFramesAndBoundsOrigins) {
    auto root = makeView({0, 0, 400, 800});
    auto panel = makeView({10, 20, 300, 300});
    auto scroller = makeView({5, 5, 200, 200});
    auto item = makeView({30, 40, 50, 50});
    root->addSubview(panel);
    panel->addSubview(scroller);
    scroller->addSubview(item);
    // A bounds origin of y=100 shifts everything under scroller up by 100 in its ancestors.
    scroller->setBounds({0, 100, 200, 200});  // scrolled down by 100

    struct Case {
        const View* from;
        ui::Point point;
        const View* to;
        ui::Point expected;
    };
    // For item to root, x = 10+5+30+1 = 46 and y = 20+5+40−100+2 = −33. A null target gives the
    // same point as root, the top of the tree with a zero origin. Item's origin in panel is 5+30 =
    // 35 and 5+40−100 = −55.
    const Case cases[] = {
        {item.get(), {1, 2}, root.get(), {10 + 5 + 30 + 1, 20 + 5 + 40 - 100 + 2}},
        {item.get(), {1, 2}, nullptr, {46, -33}},
        {root.get(), {46, -33}, item.get(), {1, 2}},
        {item.get(), {0, 0}, panel.get(), {35, -55}},
        {panel.get(), {0, 0}, panel.get(), {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.from->convertTo(c.point, c.to), c.expected) << c.point.x << "," << c.point.y;
        // convertFrom on the target should give the same point, so each case is checked both ways.
        // The null case has no receiver to call.
        if (c.to) {
            EXPECT_EQ(c.to->convertFrom(c.point, c.from), c.expected);
        }
    }
    // The rect's origin maps like a point, to (10+5+30, 20+5+40−100) = (45, −35), and its 50x50
    // size is kept.
    EXPECT_EQ(item->convertTo(item->bounds(), root.get()), (Rect{45, -35, 50, 50}));
}

TEST(ViewTree, BoundsSizeKeepsTheCentre) {
    auto view = makeView({10, 10, 100, 50});
    // The frame's centre (60,35) is kept, so the 50x100 size gives an origin of 60−25 = 35 and
    // 35−50 = −15.
    view->setBounds({0, 0, 50, 100});
    EXPECT_EQ(view->frame(), (Rect{35, -15, 50, 100}));
    // The same size centred on the origin starts at −25, −50.
    view->setCenter({0, 0});
    EXPECT_EQ(view->frame(), (Rect{-25, -50, 50, 100}));
    EXPECT_EQ(view->layer().frame(), view->frame());
}

// A text input stand-in: holds focus until told to resign, or refuses.
class Input : public View {
public:
    // Starts focused, so a new Input counts as first responder.
    bool focused = true;
    bool refuses = false;
    bool isFirstResponder() const override { return focused; }
    bool resignFirstResponder() override {
        if (refuses) return false;
        focused = false;
        return true;
    }
};

TEST(ViewTree, EndEditingResignsTheFirstResponderBelow) {
    auto root = makeView(), box = makeView();
    auto input = std::make_shared<Input>();
    root->addSubview(box);
    box->addSubview(input);
    // endEditing reaches the first responder two levels down and returns true once it resigns.
    EXPECT_TRUE(root->endEditing(true));
    EXPECT_FALSE(input->focused);

    input->focused = true;
    input->refuses = true;
    // With the input refusing, endEditing(false) returns false.
    EXPECT_FALSE(root->endEditing(false));
}

TEST(ViewTree, TypeNameIsTheUnqualifiedDynamicType) {
    EXPECT_EQ(makeView()->typeName(), "View");
    // The name has no namespace prefix, even for Input in an anonymous namespace or the namespaced
    // Window.
    EXPECT_EQ(std::make_shared<Input>()->typeName(), "Input");
    EXPECT_EQ(std::make_shared<ui::Window>()->typeName(), "Window");
}

}  // namespace
