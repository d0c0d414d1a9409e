#pragma once

#include <memory>

namespace ui {
class ScrollView;
class View;
}  // namespace ui

namespace quelvo {

// The body of a screen that scrolls above a fixed bottom bar: `content` runs from the foot of the
// header (`headerHeight` from the top of `root`) down to `bottom`, which sits at the foot of
// `root`; `scroll` fills `content` and scrolls `column` vertically, one design width (375) wide.
// Adds the views to one another; the bar's own height and contents are the caller's.
void layoutScrollingBody(ui::View& root, double headerHeight, const std::shared_ptr<ui::View>& content,
                         const std::shared_ptr<ui::ScrollView>& scroll, const std::shared_ptr<ui::View>& column,
                         const std::shared_ptr<ui::View>& bottom);

}  // namespace quelvo
