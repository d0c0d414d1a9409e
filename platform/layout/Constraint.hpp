#pragma once

#include "platform/layout/Solver.hpp"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class View;
}

namespace layout {

class Context;

// What a constraint relates. Leading and trailing are left and right (left-to-right text only);
// the margin variants sit inside the view's layoutMargins.
enum class Attribute {
    notAnAttribute,
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
    leftMargin,
    rightMargin,
    topMargin,
    bottomMargin,
    leadingMargin,
    trailingMargin,
    centerXWithinMargins,
    centerYWithinMargins,
};

// Priorities as the builder names them; any number from 1 to 1000 works as well.
struct Priority {
    static constexpr float required = 1000;
    static constexpr float high = 750;
    static constexpr float medium = 500;
    static constexpr float low = 250;
};

// One linear relation between attributes of views:
//     first.attribute  (relation)  multiplier · second.attribute + constant
// With no second item, a width or height gets a fixed size, and a position is measured from the
// first item's superview. An active constraint is held by a view (its first item unless said
// otherwise) and goes away when a view it names leaves the tree.
class Constraint : public std::enable_shared_from_this<Constraint> {
public:
    struct Item {
        std::weak_ptr<ui::View> view;
        Attribute attribute = Attribute::notAnAttribute;
        double coefficient = 1;
    };

    static std::shared_ptr<Constraint> make(const std::shared_ptr<ui::View>& first, Attribute firstAttribute,
                                            Relation relation, const std::shared_ptr<ui::View>& second = nullptr,
                                            Attribute secondAttribute = Attribute::notAnAttribute,
                                            double multiplier = 1, double constant = 0,
                                            float priority = Priority::required);
    // Σ coefficient · item.attribute  (relation)  constant: for arrangements that tie more than two
    // attributes together (the equal gaps of a stack).
    static std::shared_ptr<Constraint> makeLinear(std::vector<Item> items, Relation relation, double constant,
                                                  float priority = Priority::required);

    Constraint(std::vector<Item> items, Relation relation, double multiplier, double constant, float priority);
    ~Constraint();
    Constraint(const Constraint&) = delete;
    Constraint& operator=(const Constraint&) = delete;

    std::shared_ptr<ui::View> firstItem() const;
    Attribute firstAttribute() const;
    std::shared_ptr<ui::View> secondItem() const;
    Attribute secondAttribute() const;
    const std::vector<Item>& items() const { return items_; }
    Relation relation() const { return relation_; }
    double multiplier() const { return multiplier_; }

    double constant() const { return constant_; }
    // Re-solves from the current solution; no rebuild.
    void setConstant(double constant);
    float priority() const { return priority_; }
    void setPriority(float priority);

    bool isActive() const { return active_; }
    // Activating puts the constraint on its first item; deactivating takes it off its holder.
    void setActive(bool active);
    // Activates with `holder` as the view that keeps it.
    void activate(ui::View& holder);
    static void activate(const std::vector<std::shared_ptr<Constraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<Constraint>>& constraints);

    // "Label.top == View.bottom + 8 @750", for log lines.
    std::string description() const;

private:
    friend class Context;
    friend void markActive(Constraint&, ui::View*);
    friend void willRemoveFromSuperview(ui::View& view);

    std::vector<Item> items_;
    Relation relation_;
    double multiplier_;
    double constant_;
    float priority_;
    bool active_ = false;
    std::weak_ptr<ui::View> holder_;

    // Where the engine put it: the solver context, the solver's handle and the part of the
    // expression's constant that comes from the attributes (margins), so the constant can be swapped.
    Context* context_ = nullptr;
    ui::View* installedOn_ = nullptr;
    ConstraintId solverId_;
    double attributeConstant_ = 0;
    bool referencesRegistered_ = false;
};

const char* attributeName(Attribute attribute);

}  // namespace layout
