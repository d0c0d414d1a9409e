#pragma once

namespace quelvo {

// The two tabs of the tab container, in bar order.
enum class TabbarCategory { home, personal };

// The tab's place in the bar, also the tag of its view in the container.
constexpr int index(TabbarCategory tab) { return tab == TabbarCategory::home ? 0 : 1; }

}  // namespace quelvo
