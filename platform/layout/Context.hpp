#pragma once

#include "platform/layout/Constraint.hpp"
#include "platform/layout/Solver.hpp"
#include "platform/ui/Geometry.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace ui {
class View;
}

namespace layout {

class Context;

// The engine's slot in every view.
class ViewState {
public:
    // Set on a view whose solver inputs changed; subtreeDirty on its ancestors, so a layout pass
    // visits only the branches that changed.
    bool dirty = true;
    bool subtreeDirty = true;
    // The solver of the hierarchy this view is the root of.
    std::unique_ptr<Context> context;
    // Constraints held by other views that name this one: they go when it leaves the tree.
    std::vector<std::weak_ptr<Constraint>> referencedBy;
    // What the builder made for this view, for update, remake and removeAll.
    std::vector<std::shared_ptr<Constraint>> builderConstraints;
};

ViewState& state(ui::View& view);

// Marks a constraint active on `holder` and tells the views it names.
void markActive(Constraint& constraint, ui::View* holder);

// One solver and the views it knows. Each view has x and y relative to its superview's origin
// (so a frame is read straight off the solution and constraints between siblings stay short),
// plus its width and height; a scroll view also has its content width and height. Views that keep
// autoresizing translation have their variables pinned to their frames by required constraints.
class Context {
public:
    enum Component { x, y, width, height };

    struct Node {
        ui::View* view = nullptr;
        Variable vars[4];
        ConstraintId pins[4];
        Variable content[2];
        // Hugging and compression resistance, width then height.
        ConstraintId intrinsic[4];
        float intrinsicPriority[4] = {};
        double intrinsicValue[2] = {-1, -1};
        // The width the intrinsic height was last asked for.
        double queriedWidth = -1;
        bool translates = true;
        ui::EdgeInsets margins;
        std::vector<std::shared_ptr<Constraint>> installed;
    };

    // A fitting context lays out `root`'s subtree alone, with the root's size left free.
    Context(ui::View& root, bool fitting);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ui::View& root() const { return *root_; }
    Solver& solver() { return solver_; }
    Node* findNode(const ui::View& view);
    Node& node(ui::View& view);
    Variable variable(Node& node, int component);
    Variable contentVariable(Node& node, int axis);

    // Reads the view's constraints, frame, intrinsic size and margins into the solver.
    void syncView(ui::View& view);
    bool install(Constraint& constraint, ui::View& holder);
    void uninstall(Constraint& constraint);
    void updateConstant(Constraint& constraint);
    // Forgets a view whose constraints are already gone.
    void removeNode(ui::View& view);

    // Whether the solution changed since frames were last written.
    bool changed = false;
    void writeFrames();
    // Asks the views whose intrinsic height follows their width again with their solved width.
    // Returns whether any answer changed.
    bool refreshWidthDependentSizes();

private:
    void addAttribute(Expression& expression, ui::View& view, Attribute attribute, double k, ui::View& ancestor,
                      bool contentArea);
    void updatePins(Node& node);
    void setIntrinsic(Node& node, int axis, double value, float hugging, float compression);
    void reinstallMarginConstraints(ui::View& view);

    ui::View* root_;
    bool fitting_;
    Solver solver_;
    std::unordered_map<const ui::View*, Node> nodes_;
    // A fitting context does not own the constraints it reads: it keeps its handles here.
    std::vector<ConstraintId> fittingHandles_;
};

}  // namespace layout
