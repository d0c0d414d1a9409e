/*
 * Checks one product row placed in the fixture's window at 375 by 85 points. It covers what the
 * row shows for a full and an empty product, where its parts sit, and how reuse clears the
 * picture. product builds a minimal ProductData with the fixed ID 502, and inCell converts a
 * subview's bounds into the cell's coordinates for frame checks.
 */
#include "HomeFixture.hpp"

#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Home/Views/ProductCell.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

#include <gtest/gtest.h>

namespace home_test {
namespace {

using quelvo::ProductCell;
using quelvo::ProductData;

ProductData product(std::string name, double price, std::optional<std::string> thumbnail) {
    ProductData data;
    data.ID = 502;
    data.Name = std::move(name);
    data.Price = price;
    data.Thumbnail = std::move(thumbnail);
    return data;
}

class ProductRow : public HomeFixture {
protected:
    // A row as the lists size it: the design width by 85 design points.
    void SetUp() override {
        HomeFixture::SetUp();
        cell = place(std::make_shared<ProductCell>(), {0, 100, 375, 85});
    }
    std::shared_ptr<ProductCell> cell;

    ui::Rect inCell(const ui::View& view) { return view.convertTo(view.bounds(), cell.get()); }
};

TEST_F(ProductRow, ShowsNamePriceAndPictureInItsFrame) {
    cell->bindDataProduct(product("Áo dài lụa truyền thống Mộc Lan may đo theo số đo riêng, thêu tay hoa sen", 1250000,
                                  "https://uat.quelvo.example/static/product-502.png?row"));  // cached by no other test
    EXPECT_EQ(driver.imageName(*cell->productImageView()), "img_empty.png") << "until the picture arrives";
    settle();
    // A downloaded picture carries an empty name, unlike the named placeholder shown before it.
    EXPECT_EQ(cell->productImageView()->image()->name(), "") << "the downloaded picture";
    // 1250000 shows with dots as thousands separators and a trailing đ.
    EXPECT_EQ(cell->labelPrice()->text(), "1.250.000đ");
    EXPECT_FALSE(cell->iconFavorite()->isHidden() && driver.isVisible(*cell->iconFavorite()));

    EXPECT_EQ(inCell(*cell->productImageView()), (ui::Rect{10, 10, 75, 75})) << "the hidden heart takes no room";
    auto title = inCell(*cell->labelTitle());
    EXPECT_EQ(title.origin.x, 90);
    // Starting at 90 and 175 wide, the name ends at 265; the cart icon's right edge sits at 365,
    // 10 points inside the cell.
    EXPECT_EQ(title.size.width, 175) << "the name takes what the fixed parts leave";
    EXPECT_GT(cell->labelTitle()->textFrame().size.height, 2 * 15) << "a long name wraps";
    EXPECT_EQ(inCell(*cell->iconAddToCart()).size, (ui::Size{25, 25}));
    EXPECT_EQ(cell->iconAddToCart()->convertTo(cell->iconAddToCart()->bounds(), cell.get()).maxX(), 365);

    cell->setUsingFavorite(true);
    // Layout is forced so the frames read below reflect the shown heart.
    window->layoutIfNeeded();
    EXPECT_TRUE(driver.isVisible(*cell->iconFavorite()));
    // With the heart shown the picture moves from 10 to 35 points.
    EXPECT_EQ(inCell(*cell->productImageView()).origin.x, 35);
    cell->setUsingFavorite(false);
    EXPECT_TRUE(cell->iconFavorite()->isHidden());
}

TEST_F(ProductRow, AnEmptyProductInANewAndInAReusedCell) {
    cell->bindDataProduct(ProductData{});
    // A product without a name leaves the title text absent rather than empty; no price shows as
    // 0đ.
    EXPECT_EQ(cell->labelTitle()->text(), std::nullopt);
    EXPECT_EQ(cell->labelPrice()->text(), "0đ");
    EXPECT_EQ(driver.imageName(*cell->productImageView()), "img_empty.png");

    cell->bindDataProduct(product("Nón lá Huế", 120000, "https://uat.quelvo.example/static/product-504.png?late"));
    // Rebinding after reuse must not let the earlier product's late picture land in the cell.
    cell->prepareForReuse();
    EXPECT_EQ(cell->productImageView()->image(), nullptr) << "emptied for reuse";
    cell->bindDataProduct(ProductData{});
    settle();
    EXPECT_EQ(driver.imageName(*cell->productImageView()), "img_empty.png") << "the placeholder, not the earlier row's picture";
    EXPECT_EQ(cell->labelPrice()->text(), "0đ");
}

}  // namespace
}  // namespace home_test
