#pragma once

#include "platform/ui/View.hpp"

#include <memory>
#include <vector>

namespace layout {
class Constraint;
}

namespace ui {

// How a stack sizes its arranged views along its axis.
enum class StackViewDistribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

// How a stack places its arranged views across its axis.
enum class StackViewAlignment { fill, leading, top = leading, center, trailing, bottom = trailing };

// Lays out its arranged views in a row or a column with constraints of its own. Hidden arranged
// views take no space; an arranged view that leaves the stack (or is arranged in another stack)
// is dropped from the list.
class StackView : public View {
public:
    using Distribution = StackViewDistribution;
    using Alignment = StackViewAlignment;

    explicit StackView(const Rect& frame = {});
    static std::shared_ptr<StackView> make(const std::vector<std::shared_ptr<View>>& arrangedSubviews);

    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    // Adds the view as a subview too, when it is not one yet.
    void addArrangedSubview(const std::shared_ptr<View>& view);
    void insertArrangedSubview(const std::shared_ptr<View>& view, size_t index);
    // The view stays a subview.
    void removeArrangedSubview(const std::shared_ptr<View>& view);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    // Lays the arranged views out within the layout margins instead of the bounds.
    bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    // Rebuilds the stack's constraints when the arrangement has changed since they were made; the
    // layout pass calls it before it solves.
    void updateArrangement();

    void willRemoveSubview(View& subview) override;

private:
    void arrangementChanged();
    // Takes the view out of the arrangement (it stays a subview).
    void removeFromArrangement(const View* view);
    std::vector<View*> visibleViews() const;

    std::vector<std::shared_ptr<View>> arranged_;
    Axis axis_ = Axis::horizontal;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    double spacing_ = 0;
    bool marginsRelative_ = false;

    bool stale_ = true;
    std::vector<View*> builtFor_;
    std::vector<double> builtProportions_;
    EdgeInsets builtMargins_;
    std::vector<std::shared_ptr<layout::Constraint>> arrangement_;
};

}  // namespace ui
