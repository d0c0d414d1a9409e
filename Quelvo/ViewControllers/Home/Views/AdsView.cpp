/*
 * Builds a banner carousel: a section title above a horizontal collection view of banners. Each
 * accessor calls buildIfNeeded, then creates its subview on first use. setupUI adds and constrains
 * both subviews, then attaches a data source over bannerProvider_. Its cells are bound with
 * bindDataProduct. fill posts each new banner list to the main loop, optionally restyling the
 * title first. Taps look the banner up in the provider and hand it to didSelectBanner.
 */
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Home/Views/SectionTitle.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

namespace {
// The title the label starts with; setup keeps it, and only setupUIForBooking's restyle replaces
// it.
const char* const homeTitle = "Chương trình ưu đãi";
// Below a label's resistance to being squeezed (750).
constexpr float stripHeightPriority = 700;
}  // namespace

AdsView::AdsView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

// The booking home's interface file holds its carousels as outlets: they must work as in code.
AdsView::AdsView(const ui::Coder&) {}

// The label comes from makeSectionTitle, so its style is decided there; the booking restyle then
// overrides only its colour and text.
const std::shared_ptr<ui::Label>& AdsView::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) labelTitle_ = makeSectionTitle(homeTitle);
    return labelTitle_;
}

const std::shared_ptr<ui::CollectionView>& AdsView::collectionView() {
    buildIfNeeded();
    if (!collectionView_) {
        // A horizontal flow layout with a clear background, so the host's own background shows
        // between banners.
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
        // Negative offset pulls the trailing edge inward by the same 5-unit ratio the leading edge
        // uses.
        m.trailing.equalToSuperview().offset(-heightRatio(5));
    });
    // The layout lambda captures by reference, so the title pointer is copied to a local before
    // layout::make runs.
    auto title = labelTitle();
    layout::make(collectionView(), [&](layout::Maker& m) {
        // Squeezed (the home page's promotions box is lower than both blocks), the strip gives way
        // before the title does; its banners are lower than the strip.
        m.height.equalTo(widthRatio(100)).priority(stripHeightPriority);
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(5));
        m.bottom.trailing.equalToSuperview().offset(-heightRatio(5));
        m.leading.equalToSuperview().offset(heightRatio(5));
    });
    // The data source is attached only after the strip is in the view and constrained.
    configCollectionView();
}

void AdsView::configCollectionView() {
    // The delegate pointer aliases this view's ownership while pointing at its delegate base, so
    // holding the delegate keeps the whole view alive.
    bannerDataSource_ = attachDataSource<BannerCell, BannerData>(
        *collectionView(), std::shared_ptr<ui::CollectionViewDelegate>(shared_from_this(), this), bannerProvider_,
        weak_from_this(), [](BannerCell& cell, const BannerData& banner, const ui::IndexPath&) { cell.bindDataProduct(banner); });
}

// The posted block holds only a weak pointer: if the view is gone before it runs, nothing happens.
// The restyle runs before the data is replaced, so the title and banners change in the same turn.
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

// No restyle, so the title stays as it is.
void AdsView::setup(std::vector<BannerData> with) { fill(std::move(with), {}); }

void AdsView::setupUIForBooking(std::vector<BannerData> with, std::string title) {
    fill(std::move(with), [title = std::move(title)](AdsView& view) {
        auto& label = *view.labelTitle();
        label.setTextColor(Colors::black());
        label.setText(title);
    });
}

// Every banner gets the same 345 by 80 ratio size, whatever its index.
std::optional<ui::Size> AdsView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath&) {
    return ui::Size{widthRatio(345), heightRatio(80)};
}

void AdsView::didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto& banners = bannerProvider_->data();
    // A tap outside the current list does nothing; for example, item 3 with two banners returns
    // here.
    if (banners.empty() || indexPath.item() < 0 || size_t(indexPath.item()) >= banners.size()) return;
    // The callback is copied before the call, so a callback that reassigns didSelectBanner still
    // finishes normally.
    if (auto selected = didSelectBanner) selected(banners[size_t(indexPath.item())]);
}

void AdsView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // Each scroll resets the vertical offset to 0 and keeps the horizontal one.
    scrollView.setContentOffset({scrollView.contentOffset().x, 0});
}

}  // namespace quelvo
