#pragma once

#include "platform/ui/Geometry.hpp"

namespace ui {

// The outline of a rectangle with some of its corners rounded; enough to describe a shape mask.
struct BezierPath {
    Rect rect;
    RectCorner roundedCorners = RectCorner::allCorners;
    Size cornerRadii;

    static BezierPath roundedRect(const Rect& rect, RectCorner corners, Size cornerRadii) {
        return {rect, corners, cornerRadii};
    }
    static BezierPath roundedRect(const Rect& rect, double cornerRadius) {
        return {rect, RectCorner::allCorners, {cornerRadius, cornerRadius}};
    }

    Rect bounds() const { return rect; }
    bool isEmpty() const { return rect.isEmpty(); }
    // Whether the point lies inside the outline, rounded corners cut away.
    bool contains(Point p) const;

    bool operator==(const BezierPath&) const = default;
};

}  // namespace ui
