#pragma once

#include "platform/layout/Constraint.hpp"
#include "platform/ui/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class View;
}

// The constraint builder:
//
//     layout::make(*view, [&](layout::Maker& m) {
//         m.top.equalToSuperview().offset(10);
//         m.leading.trailing.equalTo(other).inset(15);
//         m.height.greaterThanOrEqualTo(100).priority(layout::Priority::low);
//         m.bottom.equalTo(layout::anchor(other).top).offset(-8);
//     });
//
// Several attributes named in a row (`m.leading.trailing`, up to three) share one relation, target
// and modifiers, and give one constraint each. A number target fixes a width or height, and puts
// an edge or centre at the superview's same attribute plus the number.
namespace layout {

// An attribute (or a group: edges, size, center, margins) of one view, as a target.
struct Anchor {
    std::weak_ptr<ui::View> view;
    uint32_t attributes = 0;
};

// The targets of another view: `layout::anchor(other).bottom`.
struct Anchors {
    explicit Anchors(const ui::View& view);
    Anchor top, bottom, leading, trailing, left, right, width, height, centerX, centerY, edges, size, center,
        margins, topMargin, bottomMargin, leadingMargin, trailingMargin, leftMargin, rightMargin,
        centerXWithinMargins, centerYWithinMargins;
};

Anchors anchor(const ui::View& view);
template <typename V>
Anchors anchor(const std::shared_ptr<V>& view) {
    return Anchors(*view);
}

class Description;
namespace detail {
// Starts a description for the chain at `address` (depth `depth`) in the maker being filled.
Description& describe(const void* address, int depth, Relation relation);
}  // namespace detail

// One described relation; the modifiers return it for chaining.
class Description {
public:
    // Added unchanged to every constant.
    Description& offset(double amount);
    // Moves edges inward: added for top and leading, subtracted for bottom and trailing.
    Description& inset(double amount);
    Description& inset(const ui::EdgeInsets& insets);
    Description& multipliedBy(double factor);
    Description& dividedBy(double divisor);
    Description& priority(float priority);

private:
    friend class MakerState;
    friend Description& detail::describe(const void*, int, Relation);

    enum class Target { number, size, superview, view, anchor };

    uint32_t attributes_ = 0;
    Relation relation_ = Relation::equal;
    Target target_ = Target::number;
    double number_ = 0;
    ui::Size size_;
    std::weak_ptr<ui::View> view_;
    uint32_t targetAttributes_ = 0;
    double offset_ = 0;
    ui::EdgeInsets insets_;
    double multiplier_ = 1;
    float priority_ = Priority::required;

public:
    // Targets; used through the attribute chains.
    Description& to(double number);
    Description& to(ui::Size size);
    Description& toSuperview();
    Description& to(const std::shared_ptr<ui::View>& view);
    Description& to(const Anchor& anchor);
};

template <int Depth>
class AttributeChain;

namespace detail {

// The names reachable from one step of a chain. Each name is an empty member whose position in the
// maker says which attributes were named on the way to it.
template <int Depth>
struct Names {
    using Next = AttributeChain<Depth + 1>;
    Next top, bottom, leading, trailing, left, right, width, height, centerX, centerY, edges, size, center, margins,
        topMargin, bottomMargin, leadingMargin, trailingMargin, leftMargin, rightMargin, centerXWithinMargins,
        centerYWithinMargins;
};
template <>
struct Names<3> {};

}  // namespace detail

template <int Depth>
class AttributeChain : public detail::Names<Depth> {
public:
    Description& equalTo(double number) { return start(Relation::equal).to(number); }
    Description& equalTo(int number) { return start(Relation::equal).to(double(number)); }
    Description& equalTo(ui::Size size) { return start(Relation::equal).to(size); }
    Description& equalTo(const std::shared_ptr<ui::View>& view) { return start(Relation::equal).to(view); }
    Description& equalTo(const Anchor& anchor) { return start(Relation::equal).to(anchor); }
    Description& equalToSuperview() { return start(Relation::equal).toSuperview(); }

    Description& greaterThanOrEqualTo(double number) { return start(Relation::greaterThanOrEqual).to(number); }
    Description& greaterThanOrEqualTo(int number) { return start(Relation::greaterThanOrEqual).to(double(number)); }
    Description& greaterThanOrEqualTo(ui::Size size) { return start(Relation::greaterThanOrEqual).to(size); }
    Description& greaterThanOrEqualTo(const std::shared_ptr<ui::View>& view) {
        return start(Relation::greaterThanOrEqual).to(view);
    }
    Description& greaterThanOrEqualTo(const Anchor& anchor) { return start(Relation::greaterThanOrEqual).to(anchor); }
    Description& greaterThanOrEqualToSuperview() { return start(Relation::greaterThanOrEqual).toSuperview(); }

    Description& lessThanOrEqualTo(double number) { return start(Relation::lessThanOrEqual).to(number); }
    Description& lessThanOrEqualTo(int number) { return start(Relation::lessThanOrEqual).to(double(number)); }
    Description& lessThanOrEqualTo(ui::Size size) { return start(Relation::lessThanOrEqual).to(size); }
    Description& lessThanOrEqualTo(const std::shared_ptr<ui::View>& view) {
        return start(Relation::lessThanOrEqual).to(view);
    }
    Description& lessThanOrEqualTo(const Anchor& anchor) { return start(Relation::lessThanOrEqual).to(anchor); }
    Description& lessThanOrEqualToSuperview() { return start(Relation::lessThanOrEqual).toSuperview(); }

private:
    Description& start(Relation relation) { return detail::describe(this, Depth, relation); }
};

// What the block of make, update and remake receives. Only valid inside the block.
class Maker : public detail::Names<0> {};

using Block = std::function<void(Maker&)>;

// Makes and activates every constraint the block describes, and turns the view's autoresizing
// translation off. Returns the constraints made (keep one to change its constant later).
std::vector<std::shared_ptr<Constraint>> make(ui::View& view, const Block& block);
// With no earlier builder constraints, the same as make. Otherwise each described constraint
// replaces the constant of the earlier one that matches it (same attributes, relation, target,
// multiplier and priority); one that matches none is added.
std::vector<std::shared_ptr<Constraint>> update(ui::View& view, const Block& block);
// Removes the builder's earlier constraints of the view, then makes.
std::vector<std::shared_ptr<Constraint>> remake(ui::View& view, const Block& block);
// Removes every constraint the builder made for the view.
void removeAll(ui::View& view);

template <typename V>
std::vector<std::shared_ptr<Constraint>> make(const std::shared_ptr<V>& view, const Block& block) {
    return make(static_cast<ui::View&>(*view), block);
}
template <typename V>
std::vector<std::shared_ptr<Constraint>> update(const std::shared_ptr<V>& view, const Block& block) {
    return update(static_cast<ui::View&>(*view), block);
}
template <typename V>
std::vector<std::shared_ptr<Constraint>> remake(const std::shared_ptr<V>& view, const Block& block) {
    return remake(static_cast<ui::View&>(*view), block);
}
template <typename V>
void removeAll(const std::shared_ptr<V>& view) {
    removeAll(static_cast<ui::View&>(*view));
}

}  // namespace layout
