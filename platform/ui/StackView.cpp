/*
 * Lays out a stack's arranged subviews with auto layout constraints that it builds itself. Every
 * setting change and every change to the arranged list goes through arrangementChanged, which
 * marks the constraint set stale and asks for layout. updateArrangement later rebuilds the set,
 * but only when it is stale or when the visible views, their proportional sizes or, with
 * margin-relative arrangement, the margins differ from those of the last build. Hidden views are
 * left out. The axis decides which attributes lie along it and which across it. The built
 * constraints are kept in arrangement_ so the next rebuild can deactivate them.
 */
#include "platform/ui/StackView.hpp"

#include "platform/layout/Constraint.hpp"
#include "platform/layout/Engine.hpp"

#include <algorithm>

namespace ui {

using layout::Attribute;
using layout::Constraint;
using layout::Relation;

namespace {

// Edge and centre attributes map to their margin-bound forms; width, height and the rest pass
// through, so length constraints never refer to margins.
Attribute withinMargins(Attribute a) {
    switch (a) {
    case Attribute::top: return Attribute::topMargin;
    case Attribute::bottom: return Attribute::bottomMargin;
    case Attribute::leading: return Attribute::leadingMargin;
    case Attribute::trailing: return Attribute::trailingMargin;
    case Attribute::centerX: return Attribute::centerXWithinMargins;
    case Attribute::centerY: return Attribute::centerYWithinMargins;
    default: return a;
    }
}

// Below what a fitting-size query gives its free axes, so a stack with nothing else to go by
// is as thick as its thickest view.
constexpr float fitCrossPriority = 49;
// Equal centring gives way before the minimum spacing.
constexpr float centeringPriority = 999;

}  // namespace

StackView::StackView(const Rect& frame) : View(frame) {}

std::shared_ptr<StackView> StackView::make(const std::vector<std::shared_ptr<View>>& arrangedSubviews) {
    auto stack = std::make_shared<StackView>();
    // Views are added in the given order, so the first one ends up at the leading or top end.
    for (auto& view : arrangedSubviews) stack->addArrangedSubview(view);
    return stack;
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) { insertArrangedSubview(view, arranged_.size()); }

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, size_t index) {
    // A null view and the stack itself are ignored.
    if (!view || view.get() == this) return;
    auto it = std::find(arranged_.begin(), arranged_.end(), view);
    // A view already arranged is taken out first, so inserting it again moves it. The index then
    // counts without it: inserting a into [a, b, c] at 2 gives [b, c, a].
    if (it != arranged_.end()) arranged_.erase(it);
    // Joining this stack takes the view out of any other one (through willRemoveSubview there).
    if (view->superview().get() != this) addSubview(view);
    // If addSubview did not make this stack the superview, the view is not arranged.
    if (view->superview().get() != this) return;
    // An index past the end appends: index 10 with 3 views inserts at 3.
    arranged_.insert(arranged_.begin() + long(std::min(index, arranged_.size())), view);
    // Its autoresizing constraints would conflict with the arrangement's own, so they are turned
    // off.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    arrangementChanged();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) { removeFromArrangement(view.get()); }

// A subview that leaves the stack is also dropped from the arrangement.
void StackView::willRemoveSubview(View& subview) { removeFromArrangement(&subview); }

void StackView::removeFromArrangement(const View* view) {
    auto it = std::find_if(arranged_.begin(), arranged_.end(), [&](auto& v) { return v.get() == view; });
    // A view that is not arranged changes nothing and triggers no relayout.
    if (it == arranged_.end()) return;
    arranged_.erase(it);
    arrangementChanged();
}

void StackView::setAxis(Axis axis) {
    // Each setter returns early on an unchanged value, so it does not force a rebuild.
    if (axis == axis_) return;
    axis_ = axis;
    arrangementChanged();
}

void StackView::setDistribution(Distribution distribution) {
    if (distribution == distribution_) return;
    distribution_ = distribution;
    arrangementChanged();
}

void StackView::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    arrangementChanged();
}

void StackView::setSpacing(double spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    arrangementChanged();
}

void StackView::setLayoutMarginsRelativeArrangement(bool relative) {
    if (relative == marginsRelative_) return;
    marginsRelative_ = relative;
    arrangementChanged();
}

void StackView::arrangementChanged() {
    // stale_ makes the next updateArrangement rebuild even when the visible views and proportions
    // are unchanged.
    stale_ = true;
    layout::invalidate(*this);
    setNeedsLayout();
}

std::vector<View*> StackView::visibleViews() const {
    std::vector<View*> visible;
    for (auto& v : arranged_)
        if (!v->isHidden()) visible.push_back(v.get());
    return visible;
}

void StackView::updateArrangement() {
    const bool horizontal = axis_ == Axis::horizontal;
    const auto visible = visibleViews();
    std::vector<double> proportions;
    if (distribution_ == Distribution::fillProportionally) {
        for (View* v : visible) {
            Size s = v->intrinsicContentSize();
            // A negative intrinsic length counts as 0.
            proportions.push_back(std::max(0.0, horizontal ? s.width : s.height));
        }
    }
    // Margins enter some constants (proportional sizes, the fit across the axis).
    if (!stale_ && visible == builtFor_ && proportions == builtProportions_ &&
        (!marginsRelative_ || layoutMargins() == builtMargins_))
        return;
    // The inputs are recorded before building, so the next call compares against this build.
    stale_ = false;
    builtMargins_ = layoutMargins();
    builtFor_ = visible;
    builtProportions_ = proportions;
    // The old constraints are deactivated and dropped first; with no visible views, the stack is
    // left with none.
    Constraint::deactivate(arrangement_);
    arrangement_.clear();
    if (visible.empty()) return;

    const Attribute lead = horizontal ? Attribute::leading : Attribute::top;
    const Attribute trail = horizontal ? Attribute::trailing : Attribute::bottom;
    const Attribute length = horizontal ? Attribute::width : Attribute::height;
    const Attribute mid = horizontal ? Attribute::centerX : Attribute::centerY;
    const Attribute crossLead = horizontal ? Attribute::top : Attribute::leading;
    const Attribute crossTrail = horizontal ? Attribute::bottom : Attribute::trailing;
    const Attribute crossMid = horizontal ? Attribute::centerY : Attribute::centerX;
    const Attribute thickness = horizontal ? Attribute::height : Attribute::width;
    // With margin-relative arrangement, the stack's side of each edge or centre constraint uses
    // its margin attribute.
    auto edge = [&](Attribute a) { return marginsRelative_ ? withinMargins(a) : a; };

    auto self = std::static_pointer_cast<View>(shared_from_this());
    // Constraints take shared pointers, so the raw visible pointers are turned back into them
    // through shared_from_this.
    auto share = [](View* v) { return v->shared_from_this(); };
    auto add = [&](const std::shared_ptr<Constraint>& c) { arrangement_.push_back(c); };
    auto relate = [&](View* a, Attribute aa, Relation r, const std::shared_ptr<View>& b, Attribute ba,
                      double constant = 0, float priority = layout::Priority::required) {
        add(Constraint::make(share(a), aa, r, b, ba, 1, constant, priority));
    };

    // Along the axis: the first and last views at the ends, each view after the one before.
    relate(visible.front(), lead, Relation::equal, self, edge(lead));
    relate(visible.back(), trail, Relation::equal, self, edge(trail));
    const bool flexibleGaps =
        distribution_ == Distribution::equalSpacing || distribution_ == Distribution::equalCentering;
    // Each gap is exactly spacing_ for fill, fillEqually and fillProportionally; for equalSpacing
    // and equalCentering, spacing_ is only the minimum gap.
    for (size_t i = 1; i < visible.size(); ++i) {
        relate(visible[i], lead, flexibleGaps ? Relation::greaterThanOrEqual : Relation::equal, share(visible[i - 1]),
               trail, spacing_);
    }
    const auto n = visible.size();
    switch (distribution_) {
    case Distribution::fill: break;
    case Distribution::fillEqually:
        // Every view's length equals the first view's, so all of them are equal.
        for (size_t i = 1; i < n; ++i) relate(visible[i], length, Relation::equal, share(visible[0]), length);
        break;
    case Distribution::fillProportionally: {
        double total = 0;
        for (double p : proportions) total += p;
        // If every proportional size is 0, no length constraints are added, as with fill.
        if (total <= 0) break;
        const EdgeInsets m = layoutMargins();
        const double margins = marginsRelative_ ? (horizontal ? m.left + m.right : m.top + m.bottom) : 0;
        // fixed is the room not shared out among the views: the gaps plus the margins along the
        // axis.
        const double fixed = spacing_ * double(n - 1) + margins;
        for (size_t i = 0; i < n; ++i) {
            const double share = proportions[i] / total;
            // Each length equals share × (stack length − fixed), at priority 999. Example:
            // intrinsic widths 100 and 300, spacing 10, no margins: the shares are 0.25 and 0.75
            // and fixed is 10, so a 410-wide stack gives 102.5 − 2.5 = 100 and 300.
            add(Constraint::make(visible[i]->shared_from_this(), length, Relation::equal, self, length, share,
                                 -share * fixed, centeringPriority));
        }
        break;
    }
    case Distribution::equalSpacing:
        // Every gap as wide as the first.
        for (size_t i = 2; i < n; ++i) {
            // The terms read lead(i) − trail(i−1) − lead(1) + trail(0) = 0, so each later gap
            // equals the gap between views 0 and 1. With views at 0–40 and 50–90, the third view
            // must start at 100.
            add(Constraint::makeLinear({{share(visible[i]), lead, 1},
                                        {share(visible[i - 1]), trail, -1},
                                        {share(visible[1]), lead, -1},
                                        {share(visible[0]), trail, 1}},
                                       Relation::equal, 0));
        }
        break;
    case Distribution::equalCentering:
        for (size_t i = 2; i < n; ++i) {
            // In the same way, the distance between successive centres equals the distance between
            // the first two, at 999, so it gives way to the minimum spacing.
            add(Constraint::makeLinear({{share(visible[i]), mid, 1},
                                        {share(visible[i - 1]), mid, -1},
                                        {share(visible[1]), mid, -1},
                                        {share(visible[0]), mid, 1}},
                                       Relation::equal, 0, centeringPriority));
        }
        break;
    }

    // Across the axis.
    for (View* v : visible) {
        // Fill pins both cross edges. Leading and trailing pin one edge and keep the other inside
        // the stack. Center equates the centres and keeps the leading edge inside, which together
        // with the equal centres keeps the trailing edge inside too.
        switch (alignment_) {
        case Alignment::fill:
            relate(v, crossLead, Relation::equal, self, edge(crossLead));
            relate(v, crossTrail, Relation::equal, self, edge(crossTrail));
            break;
        case Alignment::leading:
            relate(v, crossLead, Relation::equal, self, edge(crossLead));
            relate(v, crossTrail, Relation::lessThanOrEqual, self, edge(crossTrail));
            break;
        case Alignment::trailing:
            relate(v, crossTrail, Relation::equal, self, edge(crossTrail));
            relate(v, crossLead, Relation::greaterThanOrEqual, self, edge(crossLead));
            break;
        case Alignment::center:
            relate(v, crossMid, Relation::equal, self, edge(crossMid));
            relate(v, crossLead, Relation::greaterThanOrEqual, self, edge(crossLead));
            break;
        }
    }
    // Without fill, the views do not set the stack's thickness. This weak target is the margins
    // alone (0 without margin-relative arrangement). The required edge constraints above keep
    // every view inside, so the smallest thickness they allow wins: the thickest view plus the
    // margins.
    if (alignment_ != Alignment::fill) {
        const EdgeInsets m = layoutMargins();
        const double margins = marginsRelative_ ? (horizontal ? m.top + m.bottom : m.left + m.right) : 0;
        add(Constraint::make(self, thickness, Relation::equal, nullptr, Attribute::notAnAttribute, 1, margins,
                             fitCrossPriority));
    }
    // Activation comes only after the whole set is built.
    for (auto& c : arrangement_) c->activate(*this);
}

}  // namespace ui
