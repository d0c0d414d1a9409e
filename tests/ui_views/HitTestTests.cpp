/*
 * Checks View::hitTest on a small tree that is built fresh for each case, so no change carries
 * over. The deepest view containing the point wins, and a later sibling sits above an earlier one.
 * A hidden view, a nearly transparent one, or one with interaction off passes the touch to its
 * parent and takes its whole subtree out of the search. A subclass shows that an overridden
 * pointInside decides containment.
 */
#include "platform/ui/View.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ui::View;

// root 0,0 200×200 ─ card 20,20 100×100 ─ button 10,10 40×40
//                  └ overlay 100,100 100×100 (on top, overlaps the card's lower right)
struct Tree {
    std::shared_ptr<View> root = std::make_shared<View>(ui::Rect{0, 0, 200, 200});
    std::shared_ptr<View> card = std::make_shared<View>(ui::Rect{20, 20, 100, 100});
    std::shared_ptr<View> button = std::make_shared<View>(ui::Rect{10, 10, 40, 40});
    std::shared_ptr<View> overlay = std::make_shared<View>(ui::Rect{100, 100, 100, 100});
    // The overlay is added last, so it lies above the card where they overlap.
    Tree() {
        root->addSubview(card);
        card->addSubview(button);
        root->addSubview(overlay);
    }
    // Maps a case's expected name to its view. "" gives nullptr, which matches a miss.
    std::shared_ptr<View> named(const std::string& name) const {
        if (name == "root") return root;
        if (name == "card") return card;
        if (name == "button") return button;
        if (name == "overlay") return overlay;
        return nullptr;
    }
};

struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    ui::Point point;
    const char* expected;  // "" for none
};

TEST(HitTest, DeepestVisibleInteractiveViewWins) {
    // Root point 35,35 is 15,15 in the card and 5,5 in the button. Point 70,35 is card-local x 50,
    // exactly the button's max edge, which counts as outside. Alpha 0.005 passes through and 0.02
    // hits, so the cut-off lies between them. With the card's bounds origin at y 30, root 35,65
    // maps to card-local 15,75, below the button, while 35,25 maps to 15,35, inside it. The moved
    // button lies outside the card, so the card's own miss stops the search.
    const Case cases[] = {
        {"deepest view", [](Tree&) {}, {35, 35}, "button"},
        {"later sibling on top", [](Tree&) {}, {110, 110}, "overlay"},
        {"parent where no child is", [](Tree&) {}, {90, 30}, "card"},
        {"max edge is outside", [](Tree&) {}, {70, 35}, "card"},
        {"outside the root", [](Tree&) {}, {250, 10}, ""},
        {"hidden child passes through", [](Tree& t) { t.button->setHidden(true); }, {35, 35}, "card"},
        {"alpha 0 passes through", [](Tree& t) { t.button->setAlpha(0); }, {35, 35}, "card"},
        {"nearly transparent passes through", [](Tree& t) { t.button->setAlpha(0.005); }, {35, 35}, "card"},
        {"faint but visible still hit", [](Tree& t) { t.button->setAlpha(0.02); }, {35, 35}, "button"},
        {"interaction off passes through", [](Tree& t) { t.button->setUserInteractionEnabled(false); }, {35, 35}, "card"},
        {"interaction off on a parent blocks its children",
         [](Tree& t) { t.card->setUserInteractionEnabled(false); }, {35, 35}, "root"},
        {"hidden parent hides its children", [](Tree& t) { t.card->setHidden(true); }, {35, 35}, "root"},
        {"hidden overlay uncovers the card", [](Tree& t) { t.overlay->setHidden(true); }, {110, 110}, "card"},
        {"child outside its parent is not reached",
         [](Tree& t) { t.button->setFrame({150, 10, 40, 40}); }, {175, 35}, "root"},
        {"scrolled parent shifts its children",
         [](Tree& t) { t.card->setBounds({0, 30, 100, 100}); }, {35, 65}, "card"},
        {"scrolled parent, child moved under the point",
         [](Tree& t) { t.card->setBounds({0, 30, 100, 100}); }, {35, 25}, "button"},
    };
    for (const auto& c : cases) {
        Tree tree;
        c.change(tree);
        auto hit = tree.root->hitTest(c.point);
        // The raw pointer is printed so that a wrong hit can be told apart from a miss.
        EXPECT_EQ(hit, tree.named(c.expected)) << c.name << ": got " << (hit ? hit.get() : nullptr);
    }
}

// A view that widens its touch area, as custom controls do.
class GenerousView : public View {
public:
    using View::View;
    // Grows the hit area by 20 on every side. The view at 50,50 sized 10×10 then covers 30 to 80
    // in the root, so 40,40 hits it and 20,20 falls to the root.
    bool pointInside(ui::Point p) const override { return bounds().insetBy(-20, -20).contains(p); }
};

TEST(HitTest, PointInsideOverrideDecides) {
    auto root = std::make_shared<View>(ui::Rect{0, 0, 200, 200});
    auto small = std::make_shared<GenerousView>(ui::Rect{50, 50, 10, 10});
    root->addSubview(small);
    EXPECT_EQ(root->hitTest({40, 40}), small);
    EXPECT_EQ(root->hitTest({20, 20}), root);
}

}  // namespace
