/*
 * Helpers for the layout tests: a view whose intrinsic content size the test sets, and a frame
 * check that compares origin and size each to within a thousandth, so solver rounding does not
 * fail a test.
 */
#pragma once

#include "platform/ui/Geometry.hpp"
#include "platform/ui/View.hpp"

#include <gtest/gtest.h>

namespace layout_test {

// A view whose intrinsic size a test sets.
class Box : public ui::View {
public:
    explicit Box(ui::Size size = {ui::View::noIntrinsicMetric, ui::View::noIntrinsicMetric}) : size_(size) {}
    ui::Size intrinsicContentSize() const override { return size_; }
    void setIntrinsic(ui::Size size) {
        // Invalidating makes the next layout pass pick up the new size.
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    ui::Size size_;
};

inline void expectFrame(const ui::View& view, ui::Rect expected) {
    const ui::Rect f = view.frame();
    EXPECT_NEAR(f.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(f.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(f.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(f.size.height, expected.size.height, 1e-3);
}

}  // namespace layout_test
