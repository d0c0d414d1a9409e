/*
 * Measures the layout code on two workloads. The first is a twelve-row sign-up form built straight
 * on the constraint solver and again as views through builder blocks. The second is a vertical
 * stack view holding many boxes. For the solver, a full build-and-solve is compared with
 * re-solving after one constraint's constant changes and after new values are suggested for an
 * edit variable. For the stack, a first layout pass is compared with a relayout after one arranged
 * Box changes its intrinsic height. Box keeps a settable intrinsic size and invalidates it on
 * change, and that invalidation is what triggers the relayout.
 */
#include "platform/layout/Maker.hpp"
#include "platform/layout/Solver.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/View.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using layout::Solver;
using layout::Variable;
namespace strength = layout::strength;

// A sign-up form straight on the solver: 12 rows of a label beside a field, each row below the one
// before, labels of a preferred width that may shrink, fields filling the rest; 104 constraints.
struct Form {
    struct Row {
        // Six solver variables per row. Only top and height link a row to the one before it.
        Variable labelLeft, labelWidth, fieldLeft, fieldWidth, top, height;
    };
    std::vector<Row> rows;
    // Kept so resolveFormAfterOneConstantEdit can move the first row's top without rebuilding the
    // form.
    layout::ConstraintId firstTop;

    // In each row the label sits at 16 and the field begins 8 after the label. The field ends at
    // 375 - 16 = 359, so labelWidth + fieldWidth = 335. With the label at its preferred 110, the
    // field gets 225, which meets its 180 floor.
    explicit Form(Solver& s) {
        const double screen = 375;
        for (int i = 0; i < 12; ++i) {
            Row r{s.makeVariable(), s.makeVariable(), s.makeVariable(), s.makeVariable(), s.makeVariable(),
                  s.makeVariable()};
            s.addConstraint(r.labelLeft == 16);
            s.addConstraint(r.fieldLeft == r.labelLeft + r.labelWidth + 8);
            s.addConstraint(r.fieldLeft + r.fieldWidth == screen - 16);
            // Priority 250 loses to the field's 750, so the label gives up width first, but never
            // below its required 60.
            s.addConstraint((r.labelWidth == 110).withStrength(strength::fromPriority(250)));
            s.addConstraint(r.labelWidth >= 60);
            s.addConstraint((r.fieldWidth >= 180).withStrength(strength::fromPriority(750)));
            s.addConstraint((r.height == 44).withStrength(strength::fromPriority(750)));
            s.addConstraint(r.height >= 32);
            // The first top is pinned at 100 and each later row starts 12 below the previous
            // bottom.
            if (rows.empty())
                firstTop = s.addConstraint(r.top == 100);
            else
                s.addConstraint(r.top == rows.back().top + rows.back().height + 12);
            rows.push_back(r);
        }
        // With every height at 44 the last bottom would be 100 + 12·44 + 11·12 = 760, over this
        // required 720. The 750-priority heights must therefore shrink so their sum fits in 720 -
        // 100 - 132 = 488 (about 40.7 each), and none may go below 32.
        s.addConstraint(rows.back().top + rows.back().height <= 720);
    }
};

void solveFormFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        Solver solver;
        Form form(solver);
        benchmark::DoNotOptimize(solver.value(form.rows.back().top));
    }
    // A second form is built outside the timed loop only to report the solver's own constraint
    // count.
    Solver solver;
    Form form(solver);
    state.counters["constraints"] = double(solver.constraintCount());
}
BENCHMARK(solveFormFromScratch);

void resolveFormAfterOneConstantEdit(benchmark::State& state) {
    Solver solver;
    Form form(solver);
    double top = 100;
    for (auto _ : state) {
        // Alternates between 100 and 140 so every solve sees a real change.
        top = top == 100 ? 140 : 100;
        // Passes the new top negated as the constant of the first row's top constraint.
        solver.setConstant(form.firstTop, -top);
        benchmark::DoNotOptimize(solver.value(form.rows.back().top));
    }
}
BENCHMARK(resolveFormAfterOneConstantEdit);

void suggestValueOnAnEditVariable(benchmark::State& state) {
    Solver solver;
    Form form(solver);
    // A strong edit on row 5's label width. The suggestions 70 and 90 both clear the required 60,
    // so the field width follows as 335 minus the label width (265 or 245).
    solver.addEditVariable(form.rows[5].labelWidth, strength::strong);
    double width = 70;
    for (auto _ : state) {
        width = width == 70 ? 90 : 70;
        solver.suggestValue(form.rows[5].labelWidth, width);
        benchmark::DoNotOptimize(solver.value(form.rows[5].fieldWidth));
    }
}
BENCHMARK(suggestValueOnAnEditVariable);

class Box : public ui::View {
public:
    explicit Box(ui::Size size) : size_(size) {}
    // Layout reads this size until setIntrinsic replaces it.
    ui::Size intrinsicContentSize() const override { return size_; }
    void setIntrinsic(ui::Size size) {
        size_ = size;
        // Invalidation tells the next layout pass to read the new size. Without it the relayout
        // benchmark would have nothing to recompute.
        invalidateIntrinsicContentSize();
    }

private:
    ui::Size size_;
};

// The same form as views: builder blocks, then the first layout pass.
void layOutFormViews(benchmark::State& state) {
    for (auto _ : state) {
        auto root = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
        std::shared_ptr<ui::View> above;
        for (int i = 0; i < 12; ++i) {
            auto label = std::make_shared<Box>(ui::Size{90, 20});
            auto field = std::make_shared<Box>(ui::Size{200, 34});
            root->addSubview(label);
            root->addSubview(field);
            // Each label is centred on its field and is at least 60 wide. Each field is chained
            // below the one before it, as in the solver form.
            layout::make(label, [&](layout::Maker& m) {
                m.leading.equalToSuperview().offset(16);
                m.centerY.equalTo(field);
                m.width.greaterThanOrEqualTo(60);
            });
            layout::make(field, [&](layout::Maker& m) {
                m.leading.equalTo(layout::anchor(label).trailing).offset(8);
                m.trailing.equalToSuperview().offset(-16);
                // The height is high priority rather than required, so it can yield like the
                // solver form's 750-priority heights.
                m.height.equalTo(44).priority(layout::Priority::high);
                if (above)
                    m.top.equalTo(layout::anchor(above).bottom).offset(12);
                else
                    m.top.equalToSuperview().offset(100);
            });
            above = field;
        }
        root->layoutIfNeeded();
        benchmark::DoNotOptimize(above->frame());
    }
}
BENCHMARK(layOutFormViews);

// Builds a 375×812 root holding a vertical stack pinned to its top, leading and trailing edges.
// The stack comes back through the out-parameter and the root as the result.
std::shared_ptr<ui::View> makeStack(int count, std::shared_ptr<ui::StackView>& stack) {
    auto root = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
    stack = std::make_shared<ui::StackView>();
    stack->setAxis(ui::Axis::vertical);
    stack->setSpacing(4);
    root->addSubview(stack);
    layout::make(stack, [](layout::Maker& m) { m.top.leading.trailing.equalToSuperview(); });
    // Heights cycle from 20 to 26 by i % 7, e.g. i = 8 gives 21.
    for (int i = 0; i < count; ++i) stack->addArrangedSubview(std::make_shared<Box>(ui::Size{100, double(20 + i % 7)}));
    return root;
}

void layOutVerticalStack(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        std::shared_ptr<ui::StackView> stack;
        auto root = makeStack(count, stack);
        root->layoutIfNeeded();
        benchmark::DoNotOptimize(stack->frame());
    }
}
// A full build and first layout of a 1000-view stack each iteration.
BENCHMARK(layOutVerticalStack)->Arg(1000)->Unit(benchmark::kMillisecond);

// One arranged view changes its intrinsic height: the pass re-solves without rebuilding.
void relayOutVerticalStackAfterOneChange(benchmark::State& state) {
    std::shared_ptr<ui::StackView> stack;
    auto root = makeStack(int(state.range(0)), stack);
    root->layoutIfNeeded();
    // The middle arranged view, index 500 for 1000 views. The cast holds because makeStack
    // arranges only Box views.
    auto view = std::static_pointer_cast<Box>(stack->arrangedSubviews()[size_t(state.range(0) / 2)]);
    bool tall = false;
    for (auto _ : state) {
        // Toggling between 60 and 20 makes each pass see a changed height.
        tall = !tall;
        view->setIntrinsic({100, tall ? 60.0 : 20.0});
        root->layoutIfNeeded();
        benchmark::DoNotOptimize(stack->frame());
    }
}
BENCHMARK(relayOutVerticalStackAfterOneChange)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
