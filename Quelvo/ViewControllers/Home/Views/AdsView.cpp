#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/Label+HTML.hpp"
#include "Quelvo/Extensions/Reusable/Views/CollectionView+Reusable.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

namespace {
const char* const homeTitle = "Chương trình ưu đãi";
}

AdsView::AdsView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

// The booking home's interface file holds its carousels as outlets: they must work as in code.
AdsView::AdsView(const ui::Coder&) {}

const std::shared_ptr<ui::Label>& AdsView::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setText(homeTitle);
        labelTitle_->setTextColor(Colors::mainColor());
        labelTitle_->setFont(ui::Font::systemFont(14, ui::Font::Weight::bold));
        setUnderlinedText(*labelTitle_, homeTitle);
    }
    return labelTitle_;
}

const std::shared_ptr<ui::CollectionView>& AdsView::collectionView() {
    buildIfNeeded();
    if (!collectionView_) {
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        layout->setScrollDirection(ui::CollectionViewScrollDirection::horizontal);
        collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
        collectionView_->setBackgroundColor(ui::Color::clear());
    }
    return collectionView_;
}

void AdsView::setupUI() {
    addSubviews(*this, {labelTitle(), collectionView()});
    layout::make(labelTitle(), [](layout::Maker& m) {
        m.top.leading.equalToSuperview().offset(heightRatio(5));
        m.trailing.equalToSuperview().offset(-heightRatio(5));
    });
    auto title = labelTitle();
    layout::make(collectionView(), [&](layout::Maker& m) {
        m.height.equalTo(widthRatio(100));
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(5));
        m.bottom.trailing.equalToSuperview().offset(-heightRatio(5));
        m.leading.equalToSuperview().offset(heightRatio(5));
    });
    configCollectionView();
}

void AdsView::configCollectionView() {
    auto& collection = *collectionView();
    collection.setDelegate(std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this));
    collection.setAlwaysBounceVertical(true);
    register_<BannerCell>(collection);
    bannerDataSource_ = std::make_shared<CollectionViewDataSource<BannerCell, BannerData>>(bannerProvider_);
    std::weak_ptr<ui::View> weak = weak_from_this();
    bannerDataSource_->configureCell = [weak](const std::shared_ptr<BannerCell>& cell, const BannerData& banner,
                                              const ui::IndexPath&) {
        if (weak.expired()) return;
        cell->bindDataProduct(banner);
    };
    collection.setDataSource(bannerDataSource_);
    collection.reloadData();
}

void AdsView::fill(std::vector<BannerData> banners, std::function<void(AdsView&)> restyle) {
    std::weak_ptr<ui::View> weak = weak_from_this();
    dispatch::main().async([weak, banners = std::move(banners), restyle = std::move(restyle)]() mutable {
        auto self = std::static_pointer_cast<AdsView>(weak.lock());
        if (!self) return;
        if (restyle) restyle(*self);
        self->bannerProvider_->setData(std::move(banners));
        self->collectionView()->reloadData();
    });
}

void AdsView::setup(std::vector<BannerData> with) { fill(std::move(with), {}); }

void AdsView::setupUIForBooking(std::vector<BannerData> with, std::string title) {
    fill(std::move(with), [title = std::move(title)](AdsView& view) {
        auto& label = *view.labelTitle();
        label.setTextColor(Colors::black());
        label.setText(title);
    });
}

std::optional<ui::Size> AdsView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath&) {
    return ui::Size{widthRatio(345), heightRatio(80)};
}

void AdsView::didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto& banners = bannerProvider_->data();
    if (banners.empty() || indexPath.item() < 0 || size_t(indexPath.item()) >= banners.size()) return;
    if (auto selected = didSelectBanner) selected(banners[size_t(indexPath.item())]);
}

void AdsView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    scrollView.setContentOffset({scrollView.contentOffset().x, 0});
}

}  // namespace quelvo
