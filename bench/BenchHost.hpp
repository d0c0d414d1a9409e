#pragma once

#include "Quelvo/Models/Product/CartManager.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// The host's window with its navigation controller, the bar hidden as the bank's app hides it.
struct Host {
    std::shared_ptr<ui::NavigationController> navigation =
        std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();

    Host() {
        navigation->setNavigationBarHidden(true);
        window->setSafeAreaInsets({47, 0, 34, 0});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~Host() {
        window->setRootViewController(nullptr);
        ui::ProgressHUD::dismiss();
    }
};

// A cart of `count` lines of distinct products, 50 pieces each, priced from 10.000đ up; no
// pictures, so nothing waits on the network.
inline void fillCart(int64_t count) {
    auto& cart = quelvo::CartManager::shared();
    cart.removeCart();
    for (int64_t id = 1; id <= count; ++id) {
        quelvo::ProductData product;
        product.ID = id;
        product.Name = "Sản phẩm " + std::to_string(id);
        product.Prices = std::vector<quelvo::Prices>{{id * 10, 10000.0 * double(id), std::nullopt}};
        cart.addNewCart(product, id, id * 10, 50, "Giao giờ hành chính");
    }
}

}  // namespace bench
