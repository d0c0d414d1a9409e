#pragma once

#include <memory>

namespace ui {
class View;
}  // namespace ui

namespace quelvo {

// The body of a screen with the blurred logo behind its lists: `content` runs from the foot of the
// header (`headerHeight` from the top of `root`) to the foot of `root`, and `logo` sits at its
// centre, 300 design points square, beneath whatever the caller adds to `content` afterwards.
void layoutLogoBody(ui::View& root, double headerHeight, const std::shared_ptr<ui::View>& content,
                    const std::shared_ptr<ui::View>& logo);

}  // namespace quelvo
