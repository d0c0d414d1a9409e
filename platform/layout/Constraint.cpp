/*
 * Implements constraints as a list of weighted view attributes with a relation, a constant and a
 * priority, and manages their life on views. make turns first = m·second + c into items with
 * coefficients 1 and −m, while makeLinear keeps the items as given. Activation records the holder,
 * adds the constraint to it and registers the constraint once with each other named view's state.
 * Deactivation uninstalls it from its solver Context and takes it off the holder. Once installed,
 * a constant change is passed to the Context in place, while a priority change uninstalls the
 * constraint and invalidates the holder.
 */
#include "platform/layout/Constraint.hpp"

#include "platform/layout/Context.hpp"
#include "platform/layout/Engine.hpp"
#include "platform/ui/View.hpp"

#include <algorithm>
#include <cstdio>

namespace layout {

// Gives names for log text, and "?" for a value outside the enum.
const char* attributeName(Attribute attribute) {
    switch (attribute) {
    case Attribute::notAnAttribute: return "notAnAttribute";
    case Attribute::left: return "left";
    case Attribute::right: return "right";
    case Attribute::top: return "top";
    case Attribute::bottom: return "bottom";
    case Attribute::leading: return "leading";
    case Attribute::trailing: return "trailing";
    case Attribute::width: return "width";
    case Attribute::height: return "height";
    case Attribute::centerX: return "centerX";
    case Attribute::centerY: return "centerY";
    case Attribute::leftMargin: return "leftMargin";
    case Attribute::rightMargin: return "rightMargin";
    case Attribute::topMargin: return "topMargin";
    case Attribute::bottomMargin: return "bottomMargin";
    case Attribute::leadingMargin: return "leadingMargin";
    case Attribute::trailingMargin: return "trailingMargin";
    case Attribute::centerXWithinMargins: return "centerXWithinMargins";
    case Attribute::centerYWithinMargins: return "centerYWithinMargins";
    }
    return "?";
}

Constraint::Constraint(std::vector<Item> items, Relation relation, double multiplier, double constant, float priority)
    : items_(std::move(items)), relation_(relation), multiplier_(multiplier), constant_(constant), priority_(priority) {}

Constraint::~Constraint() = default;

std::shared_ptr<Constraint> Constraint::make(const std::shared_ptr<ui::View>& first, Attribute firstAttribute,
                                             Relation relation, const std::shared_ptr<ui::View>& second,
                                             Attribute secondAttribute, double multiplier, double constant,
                                             float priority) {
    // For first.width == 2 · second.width + 10, the items are (first, 1) and (second, −2) with
    // constant 10. A null second view or notAnAttribute leaves a single item.
    std::vector<Item> items{{first, firstAttribute, 1}};
    if (second && secondAttribute != Attribute::notAnAttribute) items.push_back({second, secondAttribute, -multiplier});
    return std::make_shared<Constraint>(std::move(items), relation, multiplier, constant, priority);
}

std::shared_ptr<Constraint> Constraint::makeLinear(std::vector<Item> items, Relation relation, double constant,
                                                   float priority) {
    return std::make_shared<Constraint>(std::move(items), relation, 1, constant, priority);
}

// Items hold their views weakly, so these accessors give null once a view is gone.
std::shared_ptr<ui::View> Constraint::firstItem() const { return items_.empty() ? nullptr : items_[0].view.lock(); }
Attribute Constraint::firstAttribute() const {
    return items_.empty() ? Attribute::notAnAttribute : items_[0].attribute;
}
std::shared_ptr<ui::View> Constraint::secondItem() const { return items_.size() < 2 ? nullptr : items_[1].view.lock(); }
Attribute Constraint::secondAttribute() const {
    return items_.size() < 2 ? Attribute::notAnAttribute : items_[1].attribute;
}

void Constraint::setConstant(double constant) {
    // Setting the same value does nothing, sparing a solver update and a layout pass.
    if (constant == constant_) return;
    constant_ = constant;
    // context_ is non-null only while the constraint is installed; the holder is then asked for
    // layout so the new solution is applied.
    if (context_) context_->updateConstant(*this);
    if (auto holder = holder_.lock()) holder->setNeedsLayout();
}

void Constraint::setPriority(float priority) {
    if (priority == priority_) return;
    priority_ = priority;
    // An uninstalled constraint needs no work here; it is installed later with whatever priority
    // it has by then.
    if (context_) {
        auto holder = holder_.lock();
        context_->uninstall(*this);
        // Installed again, with the new strength, by the next layout pass.
        if (holder) invalidate(*holder);
    }
}

// References are registered only once per constraint, so reactivating never adds duplicate entries
// to a view's referencedBy. The holder is skipped because it already holds the constraint.
void markActive(Constraint& constraint, ui::View* holder) {
    constraint.active_ = true;
    if (holder) constraint.holder_ = holder->weak_from_this();
    if (constraint.referencesRegistered_) return;
    constraint.referencesRegistered_ = true;
    for (const auto& item : constraint.items_) {
        auto view = item.view.lock();
        if (view && view.get() != holder) state(*view).referencedBy.push_back(constraint.weak_from_this());
    }
}

void Constraint::activate(ui::View& holder) {
    // Already active returns early, so a second activate with another holder does not move the
    // constraint. shared_from_this needs shared ownership, which make and makeLinear give.
    if (active_) return;
    markActive(*this, &holder);
    holder.addConstraint(shared_from_this());
}

void Constraint::setActive(bool active) {
    if (active == active_) return;
    if (active) {
        // With no live first item, nothing happens and the constraint stays inactive.
        if (auto first = firstItem()) activate(*first);
        return;
    }
    // self keeps the constraint alive while the holder drops its reference.
    auto self = shared_from_this();
    // Cleared before removal, so any call back into setActive(false) returns at once.
    active_ = false;
    if (context_) context_->uninstall(*this);
    if (auto holder = holder_.lock()) holder->removeConstraint(self);
    holder_.reset();
}

// Null entries are skipped.
void Constraint::activate(const std::vector<std::shared_ptr<Constraint>>& constraints) {
    for (auto& c : constraints)
        if (c) c->setActive(true);
}

void Constraint::deactivate(const std::vector<std::shared_ptr<Constraint>>& constraints) {
    for (auto& c : constraints)
        if (c) c->setActive(false);
}

// Uses two layouts: the relation form for make-style constraints, and a sum of terms otherwise,
// for example "1 * A.left + -1 * B.left == 0". A view that is gone shows as "(gone)".
std::string Constraint::description() const {
    auto name = [](const Item& item) {
        auto view = item.view.lock();
        std::string text = view ? view->typeName() : std::string("(gone)");
        if (view && !view->accessibilityIdentifier().empty()) text += "(" + view->accessibilityIdentifier() + ")";
        return text + "." + attributeName(item.attribute);
    };
    auto number = [](double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", v);
        return std::string(buffer);
    };
    const char* op = relation_ == Relation::equal ? " == " : relation_ == Relation::lessThanOrEqual ? " <= " : " >= ";
    std::string text;
    // The short form needs at most two items and a first coefficient of 1, as make produces.
    if (items_.size() <= 2 && (items_.empty() || items_[0].coefficient == 1)) {
        text = items_.empty() ? "0" : name(items_[0]);
        text += op;
        if (items_.size() == 2) {
            if (multiplier_ != 1) text += number(multiplier_) + " * ";
            text += name(items_[1]);
            // The sign is written separately from the absolute value, so −8 reads " - 8".
            if (constant_ != 0) text += (constant_ < 0 ? " - " : " + ") + number(std::abs(constant_));
        } else {
            // With one item, the constant stands alone, as in "View.width == 100".
            text += number(constant_);
        }
    } else {
        for (size_t i = 0; i < items_.size(); ++i)
            text += (i ? " + " : "") + number(items_[i].coefficient) + " * " + name(items_[i]);
        text += op + number(constant_);
    }
    // Required priority is left out; 750 adds " @750".
    if (priority_ < Priority::required) text += " @" + number(priority_);
    return text;
}

}  // namespace layout
