#pragma once

#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace ui {

// Which corners a corner radius rounds.
enum class CornerMask : unsigned { minXMinY = 1, maxXMinY = 2, minXMaxY = 4, maxXMaxY = 8, all = 15 };
template <>
struct IsOptionSet<CornerMask> : std::true_type {};

// What a view draws: background, rounded corners, border, shadow, an optional shape mask, and
// sublayers with their own frames, later ones on top. A view's own layer follows the view's frame.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    Layer() = default;
    virtual ~Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    Rect frame() const { return frame_; }
    void setFrame(const Rect& frame) { frame_ = frame; }
    Rect bounds() const { return {0, 0, frame_.width(), frame_.height()}; }

    const std::shared_ptr<const Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::shared_ptr<const Color> color) { backgroundColor_ = std::move(color); }

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    CornerMask maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(CornerMask corners) { maskedCorners_ = corners; }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks) { masksToBounds_ = masks; }

    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { borderWidth_ = width; }
    const std::shared_ptr<const Color>& borderColor() const { return borderColor_; }
    void setBorderColor(std::shared_ptr<const Color> color) { borderColor_ = std::move(color); }

    const std::shared_ptr<const Color>& shadowColor() const { return shadowColor_; }
    void setShadowColor(std::shared_ptr<const Color> color) { shadowColor_ = std::move(color); }
    Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset) { shadowOffset_ = offset; }
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius) { shadowRadius_ = radius; }
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity) { shadowOpacity_ = opacity; }

    // A layer whose outline clips this one (a shape layer with a path); replaces any earlier mask.
    const std::shared_ptr<Layer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask) { mask_ = std::move(mask); }

    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    std::shared_ptr<Layer> superlayer() const { return superlayer_.lock(); }
    // Appends on top of the others; a layer that has another superlayer leaves it first.
    void addSublayer(const std::shared_ptr<Layer>& layer);
    void insertSublayer(const std::shared_ptr<Layer>& layer, size_t index);
    void removeFromSuperlayer();

private:
    Rect frame_;
    std::shared_ptr<const Color> backgroundColor_;
    double cornerRadius_ = 0;
    CornerMask maskedCorners_ = CornerMask::all;
    bool masksToBounds_ = false;
    double borderWidth_ = 0;
    std::shared_ptr<const Color> borderColor_;
    std::shared_ptr<const Color> shadowColor_;
    Size shadowOffset_{0, -3};
    double shadowRadius_ = 3;
    float shadowOpacity_ = 0;
    std::shared_ptr<Layer> mask_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    std::weak_ptr<Layer> superlayer_;
};

}  // namespace ui
