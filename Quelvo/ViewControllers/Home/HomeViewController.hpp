#pragma once

#include "Quelvo/ViewControllers/Base/AppNavigationVC.hpp"

#include <functional>
#include <optional>
#include <string>

namespace quelvo {

struct ProductData;

// The home tab. It never navigates itself: the tab container sets these callbacks and pushes what
// they ask for. For now an empty screen with the module's header.
class HomeViewController : public AppNavigationVC {
public:
    HomeViewController() = default;
    explicit HomeViewController(const ui::Coder& coder) : AppNavigationVC(coder) {}

    std::function<void(const ProductData&)> didGoToHomeDetail;
    std::function<void()> didGoToCart;
    std::function<void()> didPopView;
    // The best-seller list when true, the product search when false.
    std::function<void(std::optional<bool> isTopSale)> didGoToHomeSearch;
    std::function<void(std::optional<std::string> url)> didGoToWebView;
    std::function<void()> didGotoLogin;
};

}  // namespace quelvo
