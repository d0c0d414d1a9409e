/*
 * Shows the best-selling products as a horizontal band of tiles under a header holding the title
 * and a "more" button. The subviews are created lazily; setupUI stacks the title and the button,
 * places the collection view below the title, and attaches a data source over productProvider_
 * with this view as delegate. setup hands new products to the provider on the main loop, and taps
 * on the button or on a tile reach didTapMore or didSelectProduct.
 */
#include "Quelvo/ViewControllers/Home/Views/TopSaleView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Home/Views/SectionTitle.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

namespace {
const char* const title = "Sản phẩm bán chạy";
}

TopSaleView::TopSaleView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

TopSaleView::TopSaleView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Label>& TopSaleView::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) labelTitle_ = makeSectionTitle(title);
    return labelTitle_;
}

const std::shared_ptr<ui::Button>& TopSaleView::moreButton() {
    buildIfNeeded();
    if (!moreButton_) {
        moreButton_ = std::make_shared<ui::Button>();
        moreButton_->setTitle("Xem thêm");
        moreButton_->setTitleColor(Colors::normalTextColor());
        moreButton_->titleLabel()->setFont(ui::Font::systemFont(13, ui::Font::Weight::light));
        // The target is added inside the creation branch, so it is attached once however often the
        // accessor is called.
        quelvo::addTarget(*moreButton_, ui::ControlEvent::touchUpInside, *this, &TopSaleView::didTapMoreButton);
    }
    return moreButton_;
}

const std::shared_ptr<ui::CollectionView>& TopSaleView::collectionView() {
    buildIfNeeded();
    if (!collectionView_) {
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        // Tiles start 10 width-scaled points from the band's left edge.
        layout->setSectionInset({0, widthRatio(10), 0, 0});
        collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
        collectionView_->setBackgroundColor(ui::Color::clear());
    }
    return collectionView_;
}

void TopSaleView::setupUI() {
    auto header = ui::StackView::make({labelTitle(), moreButton()});
    header->setAxis(ui::Axis::horizontal);
    header->setAlignment(ui::StackViewAlignment::fill);
    header->setDistribution(ui::StackViewDistribution::fill);
    addSubview(header);
    addSubview(collectionView());
    layout::make(header, [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(heightRatio(5));
        m.trailing.equalToSuperview().offset(-heightRatio(5));
    });
    auto titleLabel = labelTitle();
    // The band hangs 5 scaled points under the title label rather than under the header, is 100
    // width-scaled points high and keeps 5-point insets on the other sides.
    layout::make(collectionView(), [&](layout::Maker& m) {
        m.height.equalTo(widthRatio(100));
        m.top.equalTo(layout::anchor(titleLabel).bottom).offset(heightRatio(5));
        m.bottom.trailing.equalToSuperview().offset(-heightRatio(5));
        m.leading.equalToSuperview().offset(heightRatio(5));
    });
    // Runs last, once the collection view is in the tree.
    configCollectionView();
}

void TopSaleView::configCollectionView() {
    productDataSource_ = attachDataSource<TopSaleCell, ProductData>(
        *collectionView(), std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), productProvider_,
        weak_from_this(), [](TopSaleCell& cell, const ProductData& product, const ui::IndexPath& indexPath) {
            // The tile's index is its medal position, so the first three tiles get gold, silver
            // and bronze, and every later tile gets bronze as well.
            cell.bindDataProduct(product, indexPath.item());
        });
}

void TopSaleView::setup(std::vector<ProductData> with) {
    std::weak_ptr<ui::View> weak = weak_from_this();
    // The products are moved into the block and applied on the main loop; if the view is gone by
    // then, the weak reference fails and nothing changes.
    dispatch::main().async([weak, products = std::move(with)]() mutable {
        auto self = std::static_pointer_cast<TopSaleView>(weak.lock());
        if (!self) return;
        self->productProvider_->setData(std::move(products));
        self->collectionView()->reloadData();
    });
}

void TopSaleView::didTapMoreButton() {
    // The handler is copied before the call so it stays alive even if it replaces didTapMore; with
    // no handler nothing happens.
    if (auto more = didTapMore) more();
}

std::optional<ui::Size> TopSaleView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                   const ui::IndexPath&) {
    // Every tile has the same fixed size, whatever its product.
    return ui::Size{widthRatio(90), heightRatio(100)};
}

void TopSaleView::didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto& products = productProvider_->data();
    // An empty list, or an index outside it, is ignored.
    if (products.empty() || indexPath.item() < 0 || size_t(indexPath.item()) >= products.size()) return;
    if (auto selected = didSelectProduct) selected(products[size_t(indexPath.item())]);
}

void TopSaleView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // Vertical drags are undone at once; horizontal scrolling is left as it is.
    scrollView.setContentOffset({scrollView.contentOffset().x, 0});
}

}  // namespace quelvo
