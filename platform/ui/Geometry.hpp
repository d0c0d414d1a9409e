/*
 * Value types for points, sizes, insets and rects in points, plus templates that give enum classes
 * bitwise set operators once they opt in through IsOptionSet. Rect stores its origin and size as
 * given, and the size may be negative. Its min, max, width and height readers and its insets work
 * on the standardised rect. offsetBy and equality use the raw values.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Geometry in points, double precision throughout.
namespace ui {

struct Point {
    double x = 0;
    double y = 0;

    static constexpr Point zero() { return {}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    static constexpr Size zero() { return {}; }
    bool operator==(const Size&) const = default;
};

// Insets measured inward from each edge.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    static constexpr EdgeInsets zero() { return {}; }
    bool operator==(const EdgeInsets&) const = default;
};

// A rectangle; the min/max/width/height readers see it standardised (negative sizes flipped).
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    static constexpr Rect zero() { return {}; }

    // Example: Rect(10, 0, -4, 2) has minX 6, maxX 10 and width 4.
    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    // The mid readers need no standardising: Rect(10, 0, -4, 2) gives 10 + -2 = 8, the same as its
    // standardised form.
    double midX() const { return origin.x + size.width / 2; }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return std::abs(size.width); }
    double height() const { return std::abs(size.height); }

    // Only a zero side counts; a negative size is not empty.
    bool isEmpty() const { return size.width == 0 || size.height == 0; }
    // Half-open, as hit-testing expects: the max edges are outside.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool intersects(const Rect& other) const {
        // The comparisons are strict, so rects that only share an edge, such as (0,0,10,10) and
        // (10,0,5,5), do not intersect, and an empty rect intersects nothing.
        return !isEmpty() && !other.isEmpty() && minX() < other.maxX() && other.minX() < maxX() &&
               minY() < other.maxY() && other.minY() < maxY();
    }
    // The overlap, or a zero rect when there is none.
    Rect intersection(const Rect& other) const {
        if (!intersects(other)) return {};
        // Example: (0,0,10,10) with (5,5,10,10) gives (5,5,5,5).
        double x = std::max(minX(), other.minX()), y = std::max(minY(), other.minY());
        return {x, y, std::min(maxX(), other.maxX()) - x, std::min(maxY(), other.maxY()) - y};
    }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
    Rect insetBy(double dx, double dy) const {
        // Positive amounts shrink the rect and negative ones grow it. Insetting past the size
        // leaves a negative width: width 4 inset by 3 gives -2.
        return {minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy};
    }
    Rect inset(const EdgeInsets& insets) const {
        return {minX() + insets.left, minY() + insets.top, width() - insets.left - insets.right,
                height() - insets.top - insets.bottom};
    }

    // Compares member by member on the raw values, so Rect(10, 0, -4, 2) does not equal Rect(6, 0,
    // 4, 2) though both cover the same area.
    bool operator==(const Rect&) const = default;
};

}  // namespace ui

#include <type_traits>

namespace ui {

// Sets of flags as enum classes: `a | b`, `a & b`, `contains(set, flags)`.
template <typename E>
struct IsOptionSet : std::false_type {};

template <typename E>
    requires IsOptionSet<E>::value
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    // The flags are combined in the underlying type and cast back, so a combination that names no
    // enumerator is still a valid value.
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <typename E>
    requires IsOptionSet<E>::value
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

template <typename E>
    requires IsOptionSet<E>::value
constexpr bool contains(E set, E flags) {
    // True only when every flag in `flags` is set; an empty `flags` is always contained.
    return (set & flags) == flags;
}

// allCorners, like RectEdge's all, is the four single flags combined: 1 | 2 | 4 | 8 = 15.
enum class RectCorner : unsigned { topLeft = 1, topRight = 2, bottomLeft = 4, bottomRight = 8, allCorners = 15 };
template <>
struct IsOptionSet<RectCorner> : std::true_type {};

enum class RectEdge : unsigned { none = 0, top = 1, left = 2, bottom = 4, right = 8, all = 15 };
template <>
struct IsOptionSet<RectEdge> : std::true_type {};

}  // namespace ui
