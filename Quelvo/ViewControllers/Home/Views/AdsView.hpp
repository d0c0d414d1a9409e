#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Banner/BannerData.hpp"
#include "Quelvo/ViewControllers/Home/Views/BannerCell.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// The banner carousel: a section title above a strip of banners that the person swipes sideways.
// It never moves by itself and never pages. The home page fills it with setup (under "Chương trình
// ưu đãi"); the booking home with setupUIForBooking, under a title of its own. A tap reports the
// banner; the owner decides what to open.
//
// Made in code, or from an archive (the booking home's outlets): either way it builds the same
// title, strip and wiring once it is owned.
class AdsView : public BuiltWhenOwned<ui::View>, public ui::CollectionViewDelegateFlowLayout {
public:
    explicit AdsView(const ui::Rect& frame = {});
    explicit AdsView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();

    // Called with the tapped banner (never none).
    std::function<void(const std::optional<BannerData>& banner)> didSelectBanner;

    // Both replace the whole list on a later turn of the main loop (the last fill wins). The booking
    // variant also sets the title, for good: black and not underlined.
    virtual void setup(std::vector<BannerData> with);
    virtual void setupUIForBooking(std::vector<BannerData> with, std::string title);

    std::optional<ui::Size> sizeForItemAt(ui::CollectionView& collectionView, ui::CollectionViewLayout& layout,
                                          const ui::IndexPath& indexPath) override;
    void didSelectItemAt(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    // Keeps the strip from moving vertically.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void build() override { setupUI(); }

private:
    void setupUI();
    void configCollectionView();
    void fill(std::vector<BannerData> banners, std::function<void(AdsView&)> restyle);

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<DataProvider<BannerData>> bannerProvider_ = std::make_shared<DataProvider<BannerData>>();
    std::shared_ptr<CollectionViewDataSource<BannerCell, BannerData>> bannerDataSource_;
};

}  // namespace quelvo
