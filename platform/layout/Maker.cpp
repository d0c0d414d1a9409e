/*
 * Turns a block of chained attribute names into constraints. A Maker is a byte layout: the address
 * of a name chain encodes which names were chained. describe decodes that address into a bit set
 * and appends a Description to the innermost maker registered on this thread. build expands each
 * description into one Constraint per single attribute. make, update, remake and removeAll then
 * activate or deactivate those constraints and keep the view's builderConstraints list.
 */
#include "platform/layout/Maker.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/layout/Context.hpp"
#include "platform/ui/View.hpp"

#include <algorithm>
#include <deque>

namespace layout {

namespace {

// Bit k is the k-th name of detail::Names.
enum Bit : uint32_t {
    // The bit order matches the order of the anchors in the Anchors constructor.
    top = 1u << 0,
    bottom = 1u << 1,
    leading = 1u << 2,
    trailing = 1u << 3,
    left = 1u << 4,
    right = 1u << 5,
    width = 1u << 6,
    height = 1u << 7,
    centerX = 1u << 8,
    centerY = 1u << 9,
    edges = 1u << 10,
    size = 1u << 11,
    center = 1u << 12,
    margins = 1u << 13,
    topMargin = 1u << 14,
    bottomMargin = 1u << 15,
    leadingMargin = 1u << 16,
    trailingMargin = 1u << 17,
    leftMargin = 1u << 18,
    rightMargin = 1u << 19,
    centerXWithinMargins = 1u << 20,
    centerYWithinMargins = 1u << 21,
};
constexpr int nameCount = 22;

// Per the static_assert, the chain a.b.c sits at offset a*step1 + b*step2 + c. With 22 names,
// step2 = 22 and step1 = 484, so maker.left.width (names 4 and 6) lies at 4*484 + 6*22 = 2068.
constexpr size_t step2 = sizeof(AttributeChain<2>);
constexpr size_t step1 = sizeof(AttributeChain<1>);
static_assert(sizeof(AttributeChain<3>) == 1 && step2 == nameCount && step1 == nameCount * step2 &&
                  sizeof(Maker) == nameCount * step1,
              "the names of a chain must be laid out one byte after another");

// The single attributes a group stands for, in a stable order.
std::vector<Attribute> expand(uint32_t bits) {
    // Composite names expand first: edges becomes top, left, bottom and right (not leading or
    // trailing), and margins likewise. Singles come out in table order, and build pairs anchor
    // targets by that index, so the order fixes which attribute meets which.
    static const std::pair<uint32_t, Attribute> singles[] = {
        {top, Attribute::top},
        {leading, Attribute::leading},
        {left, Attribute::left},
        {bottom, Attribute::bottom},
        {trailing, Attribute::trailing},
        {right, Attribute::right},
        {width, Attribute::width},
        {height, Attribute::height},
        {centerX, Attribute::centerX},
        {centerY, Attribute::centerY},
        {topMargin, Attribute::topMargin},
        {leadingMargin, Attribute::leadingMargin},
        {leftMargin, Attribute::leftMargin},
        {bottomMargin, Attribute::bottomMargin},
        {trailingMargin, Attribute::trailingMargin},
        {rightMargin, Attribute::rightMargin},
        {centerXWithinMargins, Attribute::centerXWithinMargins},
        {centerYWithinMargins, Attribute::centerYWithinMargins},
    };
    if (bits & edges) bits = (bits & ~edges) | top | left | bottom | right;
    if (bits & size) bits = (bits & ~size) | width | height;
    if (bits & center) bits = (bits & ~center) | centerX | centerY;
    if (bits & margins) bits = (bits & ~margins) | topMargin | leftMargin | bottomMargin | rightMargin;
    std::vector<Attribute> out;
    for (auto& [bit, attribute] : singles)
        if (bits & bit) out.push_back(attribute);
    return out;
}

bool isSizeAttribute(Attribute a) { return a == Attribute::width || a == Attribute::height; }

// What an inset adds to the constant of one attribute: edges move inward.
double insetFor(Attribute a, const ui::EdgeInsets& insets) {
    switch (a) {
    case Attribute::top:
    case Attribute::topMargin: return insets.top;
    case Attribute::left:
    case Attribute::leading:
    case Attribute::leftMargin:
    case Attribute::leadingMargin: return insets.left;
    case Attribute::bottom:
    case Attribute::bottomMargin: return -insets.bottom;
    case Attribute::right:
    case Attribute::trailing:
    case Attribute::rightMargin:
    case Attribute::trailingMargin: return -insets.right;
    default: return 0;
    }
}

void log(const std::string& text) { foundation::Console::shared().print("[layout] " + text); }

}  // namespace

class MakerState {
public:
    explicit MakerState(ui::View& view) : view(view) {}
    ui::View& view;
    std::deque<Description> descriptions;

    std::vector<std::shared_ptr<Constraint>> build() const;
};

namespace {

// The byte range of one live Maker and the state its descriptions go to. filling is a per-thread
// stack, so nested blocks resolve to the innermost maker.
struct Filling {
    const char* begin;
    const char* end;
    MakerState* state;
};
thread_local std::vector<Filling> filling;

// Registers a maker for the length of its block.
class Registration {
public:
    Registration(const Maker& maker, MakerState& state) {
        const char* begin = reinterpret_cast<const char*>(&maker);
        filling.push_back({begin, begin + sizeof(Maker), &state});
    }
    ~Registration() { filling.pop_back(); }
};

// The Maker is registered only while the block runs. The constraints are built after it is
// unregistered. An empty block yields none.
std::vector<std::shared_ptr<Constraint>> fill(ui::View& view, const Block& block) {
    MakerState state(view);
    Maker maker;
    {
        Registration registration(maker, state);
        if (block) block(maker);
    }
    return state.build();
}

}  // namespace

// Searches from the innermost registration. The first name is offset / step1; the rest splits into
// offset / step2 and offset % step2, kept only up to the given depth. Example: 2068 / 484 = 4
// (left), remainder 132; 132 / 22 = 6 (width), giving left|width. An address outside any maker
// gets a freshly reset discarded description, so chained calls still have something to act on.
Description& detail::describe(const void* address, int depth, Relation relation) {
    const char* p = static_cast<const char*>(address);
    for (auto it = filling.rbegin(); it != filling.rend(); ++it) {
        if (p < it->begin || p >= it->end) continue;
        size_t offset = size_t(p - it->begin);
        uint32_t bits = 1u << (offset / step1);
        offset %= step1;
        if (depth >= 2) bits |= 1u << (offset / step2);
        if (depth >= 3) bits |= 1u << (offset % step2);
        // A deque keeps references to earlier descriptions valid while more are appended.
        Description& d = it->state->descriptions.emplace_back();
        d.attributes_ = bits;
        d.relation_ = relation;
        return d;
    }
    log("A constraint was described outside its make block; it is ignored.");
    static thread_local Description discarded;
    discarded = Description();
    return discarded;
}

Description& Description::offset(double amount) {
    // Offsets add up, while inset, multiplier and priority replace earlier values.
    offset_ += amount;
    return *this;
}
Description& Description::inset(double amount) { return inset(ui::EdgeInsets{amount, amount, amount, amount}); }
Description& Description::inset(const ui::EdgeInsets& insets) {
    insets_ = insets;
    return *this;
}
Description& Description::multipliedBy(double factor) {
    multiplier_ = factor;
    return *this;
}
Description& Description::dividedBy(double divisor) {
    multiplier_ = 1.0 / divisor;
    return *this;
}
Description& Description::priority(float priority) {
    priority_ = priority;
    return *this;
}
Description& Description::to(double number) {
    target_ = Target::number;
    number_ = number;
    return *this;
}
Description& Description::to(ui::Size size) {
    target_ = Target::size;
    size_ = size;
    return *this;
}
Description& Description::toSuperview() {
    target_ = Target::superview;
    return *this;
}
Description& Description::to(const std::shared_ptr<ui::View>& view) {
    target_ = Target::view;
    view_ = view;
    return *this;
}
Description& Description::to(const Anchor& anchor) {
    target_ = Target::anchor;
    view_ = anchor.view;
    targetAttributes_ = anchor.attributes;
    return *this;
}

// Each single attribute of each description becomes one constraint. A number target is measured
// against the superview, except for sizes. A size target fits only width and height. An anchor
// target with one attribute applies it to all; otherwise attributes pair by index and extras are
// dropped. Example: edges.inset(10) gives top +10, left +10, bottom -10 and right -10.
std::vector<std::shared_ptr<Constraint>> MakerState::build() const {
    std::vector<std::shared_ptr<Constraint>> made;
    auto self = view.shared_from_this();
    auto superview = view.superview();
    for (const Description& d : descriptions) {
        const auto attributes = expand(d.attributes_);
        const auto targetAttributes = expand(d.targetAttributes_);
        for (size_t k = 0; k < attributes.size(); ++k) {
            const Attribute a = attributes[k];
            std::shared_ptr<ui::View> second;
            Attribute secondAttribute = a;
            double constant = 0;
            switch (d.target_) {
            case Description::Target::number:
                constant = d.number_;
                if (!isSizeAttribute(a)) second = superview;
                break;
            case Description::Target::size:
                if (!isSizeAttribute(a)) {
                    log(std::string("A size is no target for ") + attributeName(a) + "; it is ignored.");
                    continue;
                }
                constant = a == Attribute::width ? d.size_.width : d.size_.height;
                break;
            case Description::Target::superview: second = superview; break;
            case Description::Target::view: second = d.view_.lock(); break;
            case Description::Target::anchor:
                second = d.view_.lock();
                if (targetAttributes.size() == 1)
                    secondAttribute = targetAttributes[0];
                else if (k < targetAttributes.size())
                    secondAttribute = targetAttributes[k];
                else
                    continue;
                break;
            }
            // Only fixed sizes stand alone; every other constraint needs a second view and is
            // skipped without one.
            const bool needsSecond = d.target_ != Description::Target::size &&
                                     !(d.target_ == Description::Target::number && isSizeAttribute(a));
            if (needsSecond && !second) {
                log(view.typeName() + "." + attributeName(a) + " has no superview or target view; it is ignored.");
                continue;
            }
            constant += d.offset_ + insetFor(a, d.insets_);
            made.push_back(Constraint::make(self, a, d.relation_, needsSecond ? second : nullptr,
                                            needsSecond ? secondAttribute : Attribute::notAnAttribute,
                                            needsSecond ? d.multiplier_ : 1, constant, d.priority_));
        }
    }
    return made;
}

// Each anchor holds a weak reference to the view and one name bit, in Bit order.
Anchors::Anchors(const ui::View& view) {
    std::weak_ptr<ui::View> v = const_cast<ui::View&>(view).weak_from_this();
    Anchor* all[] = {&top,       &bottom,       &leading,       &trailing,       &left,       &right,
                     &width,     &height,       &centerX,       &centerY,        &edges,      &size,
                     &center,    &margins,      &topMargin,     &bottomMargin,   &leadingMargin,
                     &trailingMargin, &leftMargin, &rightMargin, &centerXWithinMargins, &centerYWithinMargins};
    for (int k = 0; k < nameCount; ++k) *all[k] = Anchor{v, 1u << k};
}

Anchors anchor(const ui::View& view) { return Anchors(view); }

namespace {

std::vector<std::shared_ptr<Constraint>>& builderConstraints(ui::View& view) {
    auto& list = state(view).builderConstraints;
    // Inactive constraints are pruned before the list is returned, so update never matches one
    // that was deactivated elsewhere.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return !c->isActive(); }), list.end());
    return list;
}

bool sameRelation(const Constraint& a, const Constraint& b) {
    // The constant is not compared, since that is what update changes. The first item is the same
    // view throughout.
    return a.firstAttribute() == b.firstAttribute() && a.relation() == b.relation() &&
           a.secondItem() == b.secondItem() && a.secondAttribute() == b.secondAttribute() &&
           a.multiplier() == b.multiplier() && a.priority() == b.priority();
}

}  // namespace

std::vector<std::shared_ptr<Constraint>> make(ui::View& view, const Block& block) {
    auto made = fill(view, block);
    // Builder constraints need translation off. Each made constraint is activated and recorded.
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    auto& list = builderConstraints(view);
    for (auto& c : made) {
        c->setActive(true);
        list.push_back(c);
    }
    return made;
}

std::vector<std::shared_ptr<Constraint>> update(ui::View& view, const Block& block) {
    // With no live builder constraints, update acts as make. Otherwise each described constraint
    // that matches an existing one only passes its constant on, and new ones are activated and
    // added. Existing constraints that were not described stay as they are.
    if (builderConstraints(view).empty()) return make(view, block);
    auto described = fill(view, block);
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    std::vector<std::shared_ptr<Constraint>> result;
    for (auto& c : described) {
        auto& list = builderConstraints(view);
        auto match = std::find_if(list.begin(), list.end(), [&](auto& earlier) { return sameRelation(*earlier, *c); });
        if (match != list.end()) {
            (*match)->setConstant(c->constant());
            result.push_back(*match);
        } else {
            c->setActive(true);
            list.push_back(c);
            result.push_back(c);
        }
    }
    return result;
}

std::vector<std::shared_ptr<Constraint>> remake(ui::View& view, const Block& block) {
    removeAll(view);
    return make(view, block);
}

void removeAll(ui::View& view) {
    // The list is moved out and cleared before deactivation, so the view's list is empty while the
    // constraints are deactivated.
    auto list = std::move(state(view).builderConstraints);
    state(view).builderConstraints.clear();
    Constraint::deactivate(list);
}

}  // namespace layout
