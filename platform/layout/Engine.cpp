/*
 * Solves a view hierarchy's constraints with one incremental solver kept in the root's ViewState,
 * and writes the solved frames back. invalidate marks a view dirty and flags its ancestors.
 * layoutHierarchy then collects the dirty views, lets stacks rebuild their constraints, and syncs
 * each view into the Context: its constraints, pins for autoresizing views, intrinsic sizes and
 * margins. It then writes frames and asks width-dependent heights again until they settle.
 * willRemoveFromSuperview detaches a subtree's constraints and solver nodes before the view
 * leaves. fittingSize solves one subtree in a throwaway fitting Context and reads back the root's
 * size.
 */
#include "platform/layout/Engine.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/layout/Context.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/View.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace layout {

// The state is made on first touch, so every view the engine reaches has one.
ViewState& state(ui::View& view) {
    if (!view.layoutState) view.layoutState = std::make_shared<ViewState>();
    return *view.layoutState;
}

namespace {

ui::View* parentOf(const ui::View* view) { return view->superview().get(); }

// Climbs superviews to the topmost view; a view without a superview is its own root.
ui::View& rootOf(ui::View& view) {
    ui::View* v = &view;
    while (ui::View* p = parentOf(v)) v = p;
    return *v;
}

void log(const std::string& text) { foundation::Console::shared().print("[layout] " + text); }

// Picks the axis: these go on axis 0 (horizontal), and every other attribute, such as top, height
// or centerY and their margin forms, goes on axis 1.
bool isHorizontal(Attribute a) {
    switch (a) {
    case Attribute::left:
    case Attribute::right:
    case Attribute::leading:
    case Attribute::trailing:
    case Attribute::width:
    case Attribute::centerX:
    case Attribute::leftMargin:
    case Attribute::rightMargin:
    case Attribute::leadingMargin:
    case Attribute::trailingMargin:
    case Attribute::centerXWithinMargins: return true;
    default: return false;
    }
}

bool isSize(Attribute a) { return a == Attribute::width || a == Attribute::height; }

// Margin attributes fold the view's layoutMargins into the constraint's constant, which is why
// reinstallMarginConstraints looks for them when margins change.
bool isMargin(Attribute a) {
    switch (a) {
    case Attribute::leftMargin:
    case Attribute::rightMargin:
    case Attribute::topMargin:
    case Attribute::bottomMargin:
    case Attribute::leadingMargin:
    case Attribute::trailingMargin:
    case Attribute::centerXWithinMargins:
    case Attribute::centerYWithinMargins: return true;
    default: return false;
    }
}

// The deepest view that holds all of them, or none when they are in different trees.
ui::View* commonAncestor(const std::vector<ui::View*>& views) {
    // chain is views[0] and its ancestors, nearest first. Each further view climbs until it meets
    // a chain entry at or above `lowest`, which becomes the new lowest. Example: a in p in r, and
    // b in r: chain = [a, p, r]; b's climb meets r at index 2, so r is returned. Needs at least
    // one view.
    std::vector<ui::View*> chain;
    for (ui::View* v = views[0]; v; v = parentOf(v)) chain.push_back(v);
    size_t lowest = 0;
    for (size_t i = 1; i < views.size(); ++i) {
        size_t found = chain.size();
        for (ui::View* v = views[i]; v && found == chain.size(); v = parentOf(v)) {
            auto it = std::find(chain.begin() + long(lowest), chain.end(), v);
            if (it != chain.end()) found = size_t(it - chain.begin());
        }
        if (found == chain.size()) return nullptr;
        lowest = found;
    }
    return chain[lowest];
}

// Solutions carry rounding noise; frames should read 10, not 9.9999999997.
double clean(double value) {
    // Rounds to six decimals: 9.9999999997 × 1e6 rounds to 10000000, giving 10. The comparison
    // turns a negative zero into 0.
    double v = std::round(value * 1e6) / 1e6;
    return v == 0 ? 0 : v;
}

void collectSubtree(ui::View& view, std::vector<ui::View*>& out) {
    out.push_back(&view);
    for (auto& child : view.subviews()) collectSubtree(*child, out);
}

// Sets both flags on every view below, so the next pass resyncs the whole subtree.
void markSubtreeDirty(ui::View& view) {
    ViewState& s = state(view);
    s.dirty = true;
    s.subtreeDirty = true;
    for (auto& child : view.subviews()) markSubtreeDirty(*child);
}

// Clears flags as it goes and emits parents before children. A dirty view is reached only through
// ancestors whose subtreeDirty is set, which invalidate maintains.
void collectDirty(ui::View& view, std::vector<ui::View*>& out) {
    ViewState& s = state(view);
    if (s.dirty) {
        s.dirty = false;
        out.push_back(&view);
    }
    if (!s.subtreeDirty) return;
    s.subtreeDirty = false;
    for (auto& child : view.subviews()) collectDirty(*child, out);
}

// Stacks make their constraints lazily, before a pass reads them.
void updateStacks(const std::vector<ui::View*>& views) {
    // A stack is rebuilt if it is dirty itself or if one of its children is. Sorting by pointer
    // and then unique makes each stack update once per call.
    std::vector<ui::StackView*> stacks;
    for (ui::View* v : views) {
        if (auto stack = dynamic_cast<ui::StackView*>(v)) stacks.push_back(stack);
        if (auto stack = dynamic_cast<ui::StackView*>(parentOf(v))) stacks.push_back(stack);
    }
    std::sort(stacks.begin(), stacks.end());
    stacks.erase(std::unique(stacks.begin(), stacks.end()), stacks.end());
    for (auto stack : stacks) stack->updateArrangement();
}

}  // namespace

// ---- Context.

Context::Context(ui::View& root, bool fitting) : root_(&root), fitting_(fitting) {}

// On destruction, a non-fitting context clears the back-links of every constraint it installed, so
// those constraints read as not installed and another context can take them. A fitting context
// never sets these fields, because install returns before doing so.
Context::~Context() {
    if (fitting_) return;
    for (auto& [view, node] : nodes_)
        for (auto& c : node.installed) {
            c->context_ = nullptr;
            c->installedOn_ = nullptr;
            c->solverId_ = {};
        }
}

Context::Node* Context::findNode(const ui::View& view) {
    auto it = nodes_.find(&view);
    return it == nodes_.end() ? nullptr : &it->second;
}

Context::Node& Context::node(ui::View& view) {
    // The node is created on first request. At creation, translates and margins are read from the
    // view. The root of a fitting context never translates, so its size stays free.
    auto [it, inserted] = nodes_.try_emplace(&view);
    Node& n = it->second;
    if (inserted) {
        n.view = &view;
        n.translates = view.translatesAutoresizingMaskIntoConstraints() && !(fitting_ && &view == root_);
        n.margins = view.layoutMargins();
    }
    return n;
}

// Variables are made lazily. When a translating view gains one, updatePins pins it to the current
// frame at once.
Variable Context::variable(Node& n, int component) {
    if (!n.vars[component].isValid()) {
        n.vars[component] = solver_.makeVariable();
        if (n.translates) updatePins(n);
    }
    return n.vars[component];
}

Variable Context::contentVariable(Node& n, int axis) {
    if (!n.content[axis].isValid()) n.content[axis] = solver_.makeVariable();
    return n.content[axis];
}

// Each existing variable of a translating view gets the required row var - value == 0, whose
// constant is -value. A moved frame only changes that constant: x at 20 gives constant -20, and
// moving to 30 sets it to -30. A non-translating view loses its pins. changed is set only when the
// solver input actually differs.
void Context::updatePins(Node& n) {
    const ui::Rect frame = n.view->frame();
    const double values[4] = {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height};
    for (int c = 0; c < 4; ++c) {
        if (!n.vars[c].isValid()) continue;
        if (n.translates) {
            if (!n.pins[c]) {
                n.pins[c] = solver_.addConstraint(Expression(n.vars[c]) - values[c] == 0);
                changed = true;
            } else if (solver_.constant(n.pins[c]) != -values[c]) {
                solver_.setConstant(n.pins[c], -values[c]);
                changed = true;
            }
        } else if (n.pins[c]) {
            solver_.removeConstraint(n.pins[c]);
            n.pins[c] = {};
            changed = true;
        }
    }
}

// Slot axis*2+k: for k = 0 (hugging) size <= value, for k = 1 (compression) size >= value. A
// negative value means no intrinsic size, and both rows are removed. If the priority is unchanged,
// only the constant moves. A new priority is applied by removing the row and adding a new one.
// Example: width 80 with hugging 250 adds width - 80 <= 0 at strength 250.
void Context::setIntrinsic(Node& n, int axis, double value, float hugging, float compression) {
    const float priorities[2] = {hugging, compression};
    for (int k = 0; k < 2; ++k) {
        ConstraintId& id = n.intrinsic[axis * 2 + k];
        float& priority = n.intrinsicPriority[axis * 2 + k];
        if (value < 0) {
            if (id) solver_.removeConstraint(id), id = {}, changed = true;
            continue;
        }
        if (id && priority == priorities[k]) {
            if (solver_.constant(id) != -value) solver_.setConstant(id, -value), changed = true;
            continue;
        }
        if (id) solver_.removeConstraint(id);
        Variable size = variable(n, width + axis);
        Relation relation = k == 0 ? Relation::lessThanOrEqual : Relation::greaterThanOrEqual;
        id = solver_.addConstraint({Expression(size) - value, relation, strength::fromPriority(priorities[k])});
        priority = priorities[k];
        changed = true;
    }
    n.intrinsicValue[axis] = value;
}

// Appends one attribute's terms with coefficient k. Sizes use the size variable. Positions are
// stored relative to each superview, so a position seen from `ancestor` sums x (or y) of every
// view from `view` up to, but not including, `ancestor`. Trailing edges then add the size, centres
// add half of it, and margins add insets to the constant. Example: v in p in a gives v.right = x_v
// + x_p + width_v.
void Context::addAttribute(Expression& e, ui::View& view, Attribute a, double k, ui::View& ancestor,
                           bool contentArea) {
    const int axis = isHorizontal(a) ? 0 : 1;
    Node& n = node(view);
    if (isSize(a)) {
        e.terms.push_back({variable(n, width + axis), k});
        return;
    }
    for (ui::View* u = &view; u != &ancestor; u = parentOf(u)) e.terms.push_back({variable(node(*u), axis), k});
    // Seen from inside, a scroll view's edges are those of its content: they set the content size.
    auto size = [&] { return contentArea ? contentVariable(n, axis) : variable(n, width + axis); };
    // Margins are read live here; syncView compares them with the node's stored copy to decide on
    // reinstalling.
    const ui::EdgeInsets m = view.layoutMargins();
    const double lead = axis == 0 ? m.left : m.top, trail = axis == 0 ? m.right : m.bottom;
    switch (a) {
    case Attribute::right:
    case Attribute::bottom:
    case Attribute::trailing: e.terms.push_back({size(), k}); break;
    case Attribute::centerX:
    case Attribute::centerY: e.terms.push_back({size(), k / 2}); break;
    case Attribute::leftMargin:
    case Attribute::topMargin:
    case Attribute::leadingMargin: e.constant += k * lead; break;
    case Attribute::rightMargin:
    case Attribute::bottomMargin:
    case Attribute::trailingMargin:
        e.terms.push_back({size(), k});
        e.constant -= k * trail;
        break;
    case Attribute::centerXWithinMargins:
    case Attribute::centerYWithinMargins:
        e.terms.push_back({size(), k / 2});
        e.constant += k * (lead - trail) / 2;
        break;
    default: break;
    }
}

// The constraint is left out (false) if any item's view is gone, or, when fitting, lies outside
// the root. keep holds the views alive while their raw pointers are used.
bool Context::install(Constraint& c, ui::View& holder) {
    std::vector<ui::View*> views;
    std::vector<std::shared_ptr<ui::View>> keep;
    for (const auto& item : c.items_) {
        auto view = item.view.lock();
        if (!view) return false;
        if (fitting_ && !view->isDescendant(*root_)) return false;
        views.push_back(view.get());
        keep.push_back(std::move(view));
    }
    if (views.empty()) return false;
    ui::View* ancestor = nullptr;
    // A single positional item, such as left == 10, is measured in the superview. The fitting root
    // is left out here because its position is not solved.
    if (views.size() == 1 && !isSize(c.items_[0].attribute)) {
        // A position against a number is measured from the superview.
        ancestor = parentOf(views[0]);
        if (!ancestor || (fitting_ && views[0] == root_)) {
            if (!fitting_) log("No superview for " + c.description() + "; it is left out.");
            return false;
        }
    } else {
        ancestor = commonAncestor(views);
        if (!ancestor) {
            log("No common ancestor for " + c.description() + "; it is left out.");
            return false;
        }
    }
    // A scroll view is read as its content area only when the constraint also names a view other
    // than the scroll view.
    const bool scroll = dynamic_cast<ui::ScrollView*>(ancestor) &&
                        std::any_of(views.begin(), views.end(), [&](ui::View* v) { return v != ancestor; });
    Expression e;
    for (size_t i = 0; i < views.size(); ++i)
        addAttribute(e, *views[i], c.items_[i].attribute, c.items_[i].coefficient, *ancestor,
                     scroll && views[i] == ancestor);
    // attributeConstant is the part the margins contribute, so updateConstant can set
    // attributeConstant - constant without rebuilding. Example: leftMargin with margin 8 and
    // constant 12 gives 8 - 12 = -4; a constant of 20 later gives -12.
    const double attributeConstant = e.constant;
    e.constant -= c.constant_;
    // A null id means the solver refused the row. The constraint is still recorded, so
    // updateConstant can retry it with a new constant.
    ConstraintId id = solver_.addConstraint({std::move(e), c.relation_, strength::fromPriority(c.priority_)});
    if (!id) log("Unable to satisfy " + c.description() + "; it is left out.");
    changed = true;
    // A fitting context records nothing on the constraint; its rows die with the context.
    if (fitting_) return bool(id);
    c.attributeConstant_ = attributeConstant;
    c.context_ = this;
    c.installedOn_ = &holder;
    c.solverId_ = id;
    // The holder's node owns the reference. shared_from_this requires the constraint to be held by
    // a shared_ptr.
    node(holder).installed.push_back(c.shared_from_this());
    return bool(id);
}

void Context::uninstall(Constraint& c) {
    // keep holds the constraint alive while it is erased from installed, which may hold the last
    // reference.
    auto keep = c.shared_from_this();
    if (c.solverId_) solver_.removeConstraint(c.solverId_);
    if (c.installedOn_)
        if (Node* n = findNode(*c.installedOn_)) {
            auto it = std::find(n->installed.begin(), n->installed.end(), keep);
            if (it != n->installed.end()) n->installed.erase(it);
        }
    c.context_ = nullptr;
    c.installedOn_ = nullptr;
    c.solverId_ = {};
    changed = true;
}

void Context::updateConstant(Constraint& c) {
    changed = true;
    // The new constant goes through a full reinstall, because a left-out constraint has no row to
    // adjust.
    if (!c.solverId_) {
        // Left out before: the new constant may fit.
        ui::View* holder = c.installedOn_;
        uninstall(c);
        if (holder) install(c, *holder);
        return;
    }
    // If the solver rejects the new constant, the row keeps its previous value.
    if (!solver_.setConstant(c.solverId_, c.attributeConstant_ - c.constant_))
        log("Unable to satisfy " + c.description() + "; kept the previous constant.");
}

// Margins are baked into constants at install. So when they change, every constraint in this
// context that names one of this view's margin attributes is removed and installed again, whether
// the view holds it or only appears in it.
void Context::reinstallMarginConstraints(ui::View& view) {
    std::vector<std::shared_ptr<Constraint>> affected;
    auto uses = [&](const Constraint& c) {
        return std::any_of(c.items_.begin(), c.items_.end(), [&](const Constraint::Item& item) {
            return isMargin(item.attribute) && item.view.lock().get() == &view;
        });
    };
    if (Node* n = findNode(view))
        for (auto& c : n->installed)
            if (uses(*c)) affected.push_back(c);
    for (auto& weak : state(view).referencedBy)
        if (auto c = weak.lock(); c && c->context_ == this && uses(*c)) affected.push_back(c);
    for (auto& c : affected) {
        ui::View* holder = c->installedOn_;
        uninstall(*c);
        if (holder) install(*c, *holder);
    }
}

void Context::syncView(ui::View& view) {
    // Constraints this node installed but the view no longer holds are uninstalled.
    if (Node* n = findNode(view); n && !fitting_ && !n->installed.empty()) {
        // A stack holds thousands: look them up in a set rather than the list.
        std::unordered_set<const Constraint*> held;
        for (auto& c : view.constraints()) held.insert(c.get());
        for (size_t i = 0; i < n->installed.size();) {
            auto c = n->installed[i];
            if (!held.count(c.get())) {
                // Taken off the view directly: that deactivates it.
                uninstall(*c);
                // The constraint is marked inactive directly, after its row and link are gone.
                c->active_ = false;
            } else {
                ++i;
            }
        }
    }
    auto held = view.constraints();
    // A fitting context installs every held constraint into its own solver. The main context
    // installs only those not already in it, and first tells the named views through markActive.
    for (auto& c : held) {
        if (fitting_) {
            install(*c, view);
        } else if (c->context_ != this) {
            markActive(*c, &view);
            install(*c, view);
        }
    }

    const bool translates = view.translatesAutoresizingMaskIntoConstraints() && !(fitting_ && &view == root_);
    Node* n = findNode(view);
    // A non-translating view with no node yet gets one only if it reports an intrinsic size on
    // some axis; otherwise it has nothing to pin or size.
    if (!n && !translates) {
        ui::Size size = view.intrinsicContentSize();
        if (size.width >= 0 || size.height >= 0) n = &node(view);
    }
    if (!n) return;
    n->translates = translates;
    updatePins(*n);
    // A translating view's frame is pinned exactly, so its intrinsic rows are dropped (a value of
    // -1).
    if (translates) {
        setIntrinsic(*n, 0, -1, 0, 0);
        setIntrinsic(*n, 1, -1, 0, 0);
    } else {
        ui::Size size = view.intrinsicContentSize();
        // After refreshWidthDependentSizes has asked for a width, the height is asked at that
        // width again, so a resync does not fall back to the unconstrained height.
        if (n->queriedWidth >= 0 && size.height >= 0) size.height = view.intrinsicContentSizeForWidth(n->queriedWidth).height;
        setIntrinsic(*n, 0, size.width, view.contentHuggingPriority(ui::Axis::horizontal),
                     view.contentCompressionResistancePriority(ui::Axis::horizontal));
        setIntrinsic(*n, 1, size.height, view.contentHuggingPriority(ui::Axis::vertical),
                     view.contentCompressionResistancePriority(ui::Axis::vertical));
    }
    if (view.layoutMargins() != n->margins) {
        n->margins = view.layoutMargins();
        reinstallMarginConstraints(view);
    }
}

void Context::removeNode(ui::View& view) {
    Node* n = findNode(view);
    if (!n) return;
    // Iterates a copy, because uninstall erases from n->installed.
    auto installed = n->installed;
    for (auto& c : installed) uninstall(*c);
    for (auto& id : n->pins)
        if (id) solver_.removeConstraint(id);
    for (auto& id : n->intrinsic)
        if (id) solver_.removeConstraint(id);
    for (auto& v : n->vars)
        if (v.isValid()) solver_.releaseVariable(v);
    for (auto& v : n->content)
        if (v.isValid()) solver_.releaseVariable(v);
    nodes_.erase(&view);
    changed = true;
}

// Scroll content sizes come from their content variables; a variable that was never made keeps the
// current value. Translating views are skipped. The root keeps its origin. setFrame is called only
// when the frame changed.
void Context::writeFrames() {
    if (fitting_) return;
    for (auto& [key, n] : nodes_) {
        ui::View& view = *n.view;
        auto read = [&](Variable v, double current) { return v.isValid() ? clean(solver_.value(v)) : current; };
        if (auto scroll = dynamic_cast<ui::ScrollView*>(&view); scroll && (n.content[0].isValid() || n.content[1].isValid())) {
            ui::Size size = scroll->contentSize();
            scroll->setContentSize({read(n.content[0], size.width), read(n.content[1], size.height)});
        }
        if (n.translates) continue;
        const ui::Rect frame = view.frame();
        ui::Rect next = frame;
        if (&view != root_) {
            next.origin.x = read(n.vars[x], frame.origin.x);
            next.origin.y = read(n.vars[y], frame.origin.y);
        }
        next.size.width = read(n.vars[width], frame.size.width);
        next.size.height = read(n.vars[height], frame.size.height);
        if (next != frame) view.setFrame(next);
    }
}

bool Context::refreshWidthDependentSizes() {
    bool any = false;
    for (auto& [key, n] : nodes_) {
        // Only non-translating views with an intrinsic height and a solved width are considered. A
        // view is asked again only when its solved width differs from the last one asked.
        if (n.translates || n.intrinsicValue[1] < 0 || !n.vars[width].isValid()) continue;
        const double w = clean(solver_.value(n.vars[width]));
        if (w == n.queriedWidth) continue;
        n.queriedWidth = w;
        const double h = n.view->intrinsicContentSizeForWidth(w).height;
        if (h == n.intrinsicValue[1]) continue;
        setIntrinsic(n, 1, h, n.view->contentHuggingPriority(ui::Axis::vertical),
                     n.view->contentCompressionResistancePriority(ui::Axis::vertical));
        any = true;
    }
    return any;
}

// ---- The engine's entry points.

void layoutHierarchy(ui::View& view) {
    // The context lives on the root and persists across passes, so later passes resync only the
    // dirty views.
    ui::View& root = rootOf(view);
    ViewState& rootState = state(root);
    if (!rootState.context) rootState.context = std::make_unique<Context>(root, false);
    Context& context = *rootState.context;

    // Syncing can dirty more views (a stack rebuilding its constraints), hence the rounds.
    for (int round = 0; round < 8; ++round) {
        std::vector<ui::View*> dirty;
        collectDirty(root, dirty);
        if (dirty.empty()) break;
        updateStacks(dirty);
        // Children before their parents: sizes (intrinsic, fixed) enter the solver before the
        // relations that chain views together, which keeps the tableau's rows short.
        for (auto it = dirty.rbegin(); it != dirty.rend(); ++it) context.syncView(**it);
    }
    // A wrapping label's height follows the width just solved: solve again until it settles.
    for (int round = 0; round < 4 && context.changed; ++round) {
        context.changed = false;
        context.writeFrames();
        context.refreshWidthDependentSizes();
    }
    if (context.changed) {
        context.changed = false;
        context.writeFrames();
    }
}

void invalidate(ui::View& view) {
    ViewState& s = state(view);
    // A view with its own context that now has a superview was a root. Its context is dropped,
    // which clears the constraints' links, and its subtree is marked so the new root's context
    // installs everything.
    if (s.context && view.superview()) {
        // A laid-out root joins another tree: its constraints move to that tree's solver.
        s.context.reset();
        markSubtreeDirty(view);
    }
    s.dirty = true;
    // The walk stops at the first ancestor already flagged, because the ones above it were flagged
    // when it was.
    for (ui::View* p = parentOf(&view); p; p = parentOf(p)) {
        ViewState& ps = state(*p);
        if (ps.subtreeDirty) break;
        ps.subtreeDirty = true;
    }
}

// Runs before the view is detached. Held constraints that reach outside the subtree are
// deactivated; internal ones are only uninstalled from the current root's solver and stay active
// for the next tree. Outside constraints that name a view in the subtree are deactivated too. Then
// the nodes are removed and the subtree is marked dirty.
void willRemoveFromSuperview(ui::View& view) {
    ui::View& root = rootOf(view);
    Context* context = state(root).context.get();
    std::vector<ui::View*> subtree;
    collectSubtree(view, subtree);
    auto inside = [&](const std::shared_ptr<ui::View>& v) { return v && v->isDescendant(view); };

    for (ui::View* u : subtree) {
        auto held = u->constraints();
        for (auto& c : held) {
            bool internal = std::all_of(c->items().begin(), c->items().end(),
                                        [&](const Constraint::Item& item) { return inside(item.view.lock()); });
            if (!internal)
                c->setActive(false);
            else if (context && c->context_ == context)
                context->uninstall(*c);
        }
        auto& referencedBy = state(*u).referencedBy;
        auto referencing = referencedBy;
        for (auto& weak : referencing) {
            auto c = weak.lock();
            if (!c || !c->isActive()) continue;
            auto holder = c->holder_.lock();
            // A constraint whose holder is gone counts as outside and is deactivated.
            if (!inside(holder)) c->setActive(false);
        }
        // Drops expired or inactive entries, so referencedBy lists only live links.
        referencedBy.erase(std::remove_if(referencedBy.begin(), referencedBy.end(),
                                          [](const std::weak_ptr<Constraint>& w) {
                                              auto c = w.lock();
                                              return !c || !c->isActive();
                                          }),
                           referencedBy.end());
    }
    if (context)
        for (ui::View* u : subtree) context->removeNode(*u);
    markSubtreeDirty(view);
}

// The root's width and height are free in a fitting context. Here they are pulled to targetSize by
// equalities at the given priorities. Width-dependent heights are then refreshed for up to 4
// rounds; the loop body is empty because the condition does the work. The context and all its rows
// are destroyed on return.
ui::Size fittingSize(ui::View& view, ui::Size targetSize, float horizontalPriority, float verticalPriority) {
    std::vector<ui::View*> subtree;
    collectSubtree(view, subtree);
    updateStacks(subtree);
    Context context(view, true);
    for (ui::View* u : subtree) context.syncView(*u);
    Context::Node& n = context.node(view);
    Variable w = context.variable(n, Context::width), h = context.variable(n, Context::height);
    Solver& solver = context.solver();
    solver.addConstraint((Expression(w) - targetSize.width == 0).withStrength(strength::fromPriority(horizontalPriority)));
    solver.addConstraint((Expression(h) - targetSize.height == 0).withStrength(strength::fromPriority(verticalPriority)));
    for (int round = 0; round < 4 && context.refreshWidthDependentSizes(); ++round) {
    }
    return {clean(solver.value(w)), clean(solver.value(h))};
}

}  // namespace layout
