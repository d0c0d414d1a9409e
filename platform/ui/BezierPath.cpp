/*
 * Hit-tests a point against a rectangle whose chosen corners are rounded with elliptical radii.
 */
#include "platform/ui/BezierPath.hpp"

namespace ui {

bool BezierPath::contains(Point p) const {
    if (!rect.contains(p)) return false;
    // Radii are clamped to half the sides, as a rounded rectangle cannot round more than that.
    double rx = std::min(cornerRadii.width, rect.width() / 2), ry = std::min(cornerRadii.height, rect.height() / 2);
    // A zero radius on either axis leaves the corners square, so the rectangle test above has
    // already decided.
    if (rx <= 0 || ry <= 0) return true;
    struct Corner {
        RectCorner flag;
        double cx, cy;
        bool inCorner;
    };
    const Corner corners[] = {
        {RectCorner::topLeft, rect.minX() + rx, rect.minY() + ry, p.x < rect.minX() + rx && p.y < rect.minY() + ry},
        {RectCorner::topRight, rect.maxX() - rx, rect.minY() + ry, p.x > rect.maxX() - rx && p.y < rect.minY() + ry},
        {RectCorner::bottomLeft, rect.minX() + rx, rect.maxY() - ry, p.x < rect.minX() + rx && p.y > rect.maxY() - ry},
        {RectCorner::bottomRight, rect.maxX() - rx, rect.maxY() - ry, p.x > rect.maxX() - rx && p.y > rect.maxY() - ry},
    };
    for (const auto& c : corners) {
        if (!c.inCorner || !ui::contains(roundedCorners, c.flag)) continue;
        // Scales the offset from the corner's ellipse centre by the radii; e.g. rx = ry = 10,
        // centre (10, 10), point (1, 1): dx = dy = -0.9, sum 1.62 > 1, so the point is cut away.
        double dx = (p.x - c.cx) / rx, dy = (p.y - c.cy) / ry;
        if (dx * dx + dy * dy > 1) return false;
    }
    return true;
}

}  // namespace ui
