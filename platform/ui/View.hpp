#pragma once

#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/Layer.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace layout {
class Constraint;
class ViewState;
}  // namespace layout

namespace ui {

class Window;
class ViewController;
class GestureRecognizer;

enum class Axis { horizontal, vertical };

// How strongly a layout wish holds; a float so priorities can be nudged (`defaultLow + 1`).
struct LayoutPriority {
    float rawValue = 0;

    constexpr LayoutPriority(float value = 0) : rawValue(value) {}
    constexpr operator float() const { return rawValue; }

    static const LayoutPriority required;
    static const LayoutPriority defaultHigh;
    static const LayoutPriority defaultLow;
    // What a fitting-size query gives the axes it leaves free.
    static const LayoutPriority fittingSizeLevel;
};
inline constexpr LayoutPriority LayoutPriority::required{1000};
inline constexpr LayoutPriority LayoutPriority::defaultHigh{750};
inline constexpr LayoutPriority LayoutPriority::defaultLow{250};
inline constexpr LayoutPriority LayoutPriority::fittingSizeLevel{50};

// How content (an image) is placed within a view's bounds; raw values are the platform's.
enum class ContentMode : int {
    scaleToFill = 0,
    scaleAspectFit = 1,
    scaleAspectFill = 2,
    redraw = 3,
    center = 4,
    top = 5,
    bottom = 6,
    left = 7,
    right = 8,
    topLeft = 9,
    topRight = 10,
    bottomLeft = 11,
    bottomRight = 12,
};

// A rectangle in the view tree. Views are held by std::shared_ptr (make them with
// std::make_shared); a parent owns its subviews and each subview holds its parent weakly.
// Subviews are drawn in order, the last on top.
class View : public std::enable_shared_from_this<View> {
public:
    static constexpr double noIntrinsicMetric = -1;
    // Targets for systemLayoutSizeFitting: the smallest and the largest size the constraints allow.
    static constexpr Size layoutFittingCompressedSize{0, 0};
    static constexpr Size layoutFittingExpandedSize{1e7, 1e7};

    explicit View(const Rect& frame = {});
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // ---- Geometry. The frame is in the superview's bounds coordinates; the bounds origin shifts
    // the view's own content (a scroll view's offset).
    Rect frame() const { return frame_; }
    virtual void setFrame(const Rect& frame);
    Rect bounds() const { return {boundsOrigin_, frame_.size}; }
    // Keeps the centre when the size changes.
    virtual void setBounds(const Rect& bounds);
    Point center() const { return {frame_.midX(), frame_.midY()}; }
    void setCenter(Point center);

    // ---- Tree.
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    // The window at the root of this view's tree, or none.
    std::shared_ptr<Window> window() const;
    // Adds on top; a view that is in another superview leaves it first. Adding the view itself
    // or one of its ancestors is refused.
    void addSubview(const std::shared_ptr<View>& view);
    // Inserts at the index in the z-order (clamped to the end).
    void insertSubview(const std::shared_ptr<View>& view, size_t index);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    // True for the view itself too.
    bool isDescendant(const View& view) const;

    // Overridable notifications of moves in the tree.
    virtual void willMoveToSuperview(View* newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(Window* newWindow) {}
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(View& subview) {}
    virtual void willRemoveSubview(View& subview) {}

    // ---- Appearance.
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    // The same colour as the layer's background.
    const std::shared_ptr<const Color>& backgroundColor() const { return layer_->backgroundColor(); }
    void setBackgroundColor(std::shared_ptr<const Color> color) { layer_->setBackgroundColor(std::move(color)); }
    // The nearest tint set on this view or an ancestor; the system blue when none is.
    std::shared_ptr<const Color> tintColor() const;
    // None means "inherit".
    void setTintColor(std::shared_ptr<const Color> color);
    virtual void tintColorDidChange() {}
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }
    // The same switch as the layer's masksToBounds.
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    Layer& layer() const { return *layer_; }

    // ---- Identity.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // This view or the first descendant (depth first, in z-order) with the tag.
    std::shared_ptr<View> viewWithTag(int tag);
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }
    // For the screen-tree dump: the type's own name (no namespace) and the text the view shows.
    virtual std::string typeName() const;
    virtual std::string debugText() const { return {}; }
    // Called on each view made from an archive (storyboard or nib) once the whole archive is built.
    virtual void awakeFromNib() {}

    // ---- Touches.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    // The deepest visible, interactive view under the point (in this view's coordinates), or none.
    // Hidden views, views with alpha below 0.01 and views with interaction off take no touches,
    // and neither does anything inside them.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;
    // A finger lifted at `point` (this view's coordinates) after touching down there: the touch
    // delivery offers the tap to the hit view, then to each ancestor, until one takes it (controls
    // send touch-up-inside here). Returns whether the view took it.
    virtual bool handleTap(Point point) { return false; }
    // Recognisers see a touch before the views on its path; a recogniser on a view with interaction
    // off never sees one.
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);

    // Between coordinate spaces; a null view means the root of this view's tree (the window).
    Point convertTo(Point point, const View* view) const;
    Point convertFrom(Point point, const View* view) const;
    Rect convertTo(const Rect& rect, const View* view) const;
    Rect convertFrom(const Rect& rect, const View* view) const;

    // ---- Responders: text inputs override these.
    virtual bool isFirstResponder() const { return false; }
    virtual bool becomeFirstResponder() { return false; }
    virtual bool resignFirstResponder() { return true; }
    // Resigns the first responder in this view's subtree. Returns whether none is left.
    virtual bool endEditing(bool force);

    // ---- Layout.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    virtual Size intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    // The intrinsic size once the view is known to be `width` points wide: views whose height
    // follows their width (wrapping text) override it, and the layout pass asks it after solving
    // the width.
    virtual Size intrinsicContentSizeForWidth(double width) const { return intrinsicContentSize(); }
    virtual void invalidateIntrinsicContentSize();
    LayoutPriority contentHuggingPriority(Axis axis) const;
    void setContentHuggingPriority(LayoutPriority priority, Axis axis);
    LayoutPriority contentCompressionResistancePriority(Axis axis) const;
    void setContentCompressionResistancePriority(LayoutPriority priority, Axis axis);
    EdgeInsets layoutMargins() const { return layoutMargins_; }
    // The part of the window's unsafe edges that this view overlaps; zero outside a window.
    EdgeInsets safeAreaInsets() const;
    void setLayoutMargins(const EdgeInsets& margins);

    // Constraints held by this view; the layout engine decides which views hold which.
    const std::vector<std::shared_ptr<layout::Constraint>>& constraints() const { return constraints_; }
    void addConstraint(std::shared_ptr<layout::Constraint> constraint);
    void removeConstraint(const std::shared_ptr<layout::Constraint>& constraint);
    // Per-view state that belongs to the layout engine; views never read it.
    std::shared_ptr<layout::ViewState> layoutState;

    void setNeedsLayout() { needsLayout_ = true; }
    bool needsLayout() const { return needsLayout_; }
    // Solves the constraints of this view's tree, then runs layoutSubviews top-down on the views
    // that asked for layout or changed size, again until nothing is left to do.
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    // The controller whose root view this is; it is told before and after each layoutSubviews of
    // the view. Set by ui::ViewController, which clears it when it goes away.
    ViewController* viewController() const { return viewController_; }
    void setViewController(ViewController* controller) { viewController_ = controller; }

    // The size the view would like within `size`; by default its current size.
    virtual Size sizeThatFits(Size size) const { return frame_.size; }
    // Resizes to sizeThatFits(current size), keeping the origin.
    void sizeToFit();
    // The size the constraints give the view for the target; axes at fitting-size level are free
    // to shrink towards the target, required ones are held to it.
    Size systemLayoutSizeFitting(Size targetSize,
                                 LayoutPriority horizontalFittingPriority = LayoutPriority::fittingSizeLevel,
                                 LayoutPriority verticalFittingPriority = LayoutPriority::fittingSizeLevel);

    // ---- Animation. The changes apply at once; the completion runs (with true) on the main loop
    // once the duration has passed on its clock.
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {});

private:
    void notifyWillMoveToWindow(Window* newWindow);
    void notifyDidMoveToWindow();
    void detachFromSuperview();
    bool layoutDirtySubtree();
    Point toRoot(Point point) const;
    Point fromRoot(Point point) const;
    const View& root() const;

    Rect frame_;
    Point boundsOrigin_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::shared_ptr<Layer> layer_;
    bool hidden_ = false;
    double alpha_ = 1;
    std::shared_ptr<const Color> tintColor_;
    ContentMode contentMode_ = ContentMode::scaleToFill;
    int tag_ = 0;
    std::string accessibilityIdentifier_;
    bool userInteractionEnabled_ = true;
    bool translatesAutoresizingMask_ = true;
    LayoutPriority hugging_[2] = {LayoutPriority::defaultLow, LayoutPriority::defaultLow};
    LayoutPriority compressionResistance_[2] = {LayoutPriority::defaultHigh, LayoutPriority::defaultHigh};
    EdgeInsets layoutMargins_{8, 8, 8, 8};
    std::vector<std::shared_ptr<layout::Constraint>> constraints_;
    bool needsLayout_ = true;
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers_;
    ViewController* viewController_ = nullptr;
};

}  // namespace ui
