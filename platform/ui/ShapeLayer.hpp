#pragma once

#include "platform/ui/BezierPath.hpp"
#include "platform/ui/Layer.hpp"

#include <optional>

namespace ui {

// A layer drawn as a path; as a mask, only what lies inside the path shows.
class ShapeLayer : public Layer {
public:
    const std::optional<BezierPath>& path() const { return path_; }
    void setPath(std::optional<BezierPath> path) { path_ = std::move(path); }

    const std::shared_ptr<const Color>& fillColor() const { return fillColor_; }
    void setFillColor(std::shared_ptr<const Color> color) { fillColor_ = std::move(color); }

private:
    std::optional<BezierPath> path_;
    std::shared_ptr<const Color> fillColor_ = Color::black();
};

}  // namespace ui
