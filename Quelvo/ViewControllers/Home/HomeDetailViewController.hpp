#pragma once

#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace foundation {
struct Notification;
}
namespace ui {
class ImageView;
class Label;
class ScrollView;
class StackView;
}  // namespace ui

namespace quelvo {

class CommonButton;
class HomeDetailPresenter;
class OrderNoteView;
class ProductAmountCountingView;
class ProductTypeView;

// One product of the shop: picture, name, price, description, the option row, quantity and note,
// the total, and "Thêm vào giỏ". Whatever record the opener passes, the screen loads the product
// again by its ID and shows only what the server answers; until that answer the screen is locked
// under the loading overlay and "Thêm vào giỏ" stays disabled, and a failed load says so and adds
// nothing. The price and the total follow the chosen option and the quantity, so what is shown is
// what goes into the cart. One chosen value serves the whole product, whatever its groups.
class HomeDetailViewController : public BackNavigationVC, public HomeDetailView {
public:
    // The shown text when the product cannot be loaded.
    static constexpr const char* loadFailureMessage = "Đã có lỗi xảy ra. Quý khách vui lòng thử lại";

    HomeDetailViewController(std::optional<int64_t> productID, std::optional<ProductData> productData);
    explicit HomeDetailViewController(const ui::Coder& coder);
    ~HomeDetailViewController() override;

    std::optional<int64_t> productID() const { return productID_; }
    // The opener's record until the server's arrives.
    const std::optional<ProductData>& productData() const { return productData_; }
    const std::shared_ptr<HomeDetailPresenter>& presenter() const { return presenter_; }

    // The red count on the cart button: the cart's total quantity, hidden below 1.
    virtual const std::shared_ptr<ui::Label>& labelBadgeNumber();
    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::ScrollView>& scrollView();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<ui::ImageView>& productImage();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::ImageView>& iconFavorite();
    virtual const std::shared_ptr<ui::Label>& labelPrice();
    virtual const std::shared_ptr<ui::Label>& labelNote();
    virtual const std::shared_ptr<ui::Label>& labelDes();
    virtual const std::shared_ptr<ProductTypeView>& productTypeView();
    virtual const std::shared_ptr<ProductAmountCountingView>& amountCountingView();
    virtual const std::shared_ptr<OrderNoteView>& noteView();
    virtual const std::shared_ptr<ui::View>& bottomView();
    virtual const std::shared_ptr<ui::Label>& labelTotalMoney();
    virtual const std::shared_ptr<CommonButton>& addToCartButton();

    void viewDidLoad() override;
    // Every appearance refreshes the badge: the cart may have changed on a screen above.
    void viewWillAppear(bool animated) override;
    // The cart button with its badge.
    void setUpRightBarButton() override;

    void onReloadProductData(const ProductData& with) override;
    void onCheckRequestProDuctDetailFailed() override;

private:
    void setupUI();
    void setupBottomView();
    void setupTitleView();
    void handleSelectOptionView();
    void handleUpdateItemCartIcon();
    void handleTotalAmount();
    void updateUITotalMoney();
    void addObsevers();
    void setAddToCartEnabled(bool enabled);
    // The unit price of the chosen option (the first combination's without options); 0 without a product.
    double unitPrice() const;

    void goToCartAction();
    void addToCartAction();
    void didTapView();
    void keybordwillshow(const foundation::Notification& notification);
    void keybordwillhide(const foundation::Notification& notification);

    std::shared_ptr<ui::Label> labelBadgeNumber_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<ui::ImageView> productImage_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::ImageView> iconFavorite_;
    std::shared_ptr<ui::Label> labelPrice_;
    std::shared_ptr<ui::Label> labelNote_;
    std::shared_ptr<ui::Label> labelDes_;
    std::shared_ptr<ProductTypeView> productTypeView_;
    std::shared_ptr<ProductAmountCountingView> amountCountingView_;
    std::shared_ptr<OrderNoteView> noteView_;
    std::shared_ptr<ui::View> bottomView_;
    std::shared_ptr<ui::Label> labelTotalMoney_;
    std::shared_ptr<CommonButton> addToCartButton_;
    std::shared_ptr<HomeDetailPresenter> presenter_;
    std::optional<ProductData> productData_;
    std::optional<std::string> optionValue_;
    std::optional<int64_t> productID_;
};

}  // namespace quelvo
