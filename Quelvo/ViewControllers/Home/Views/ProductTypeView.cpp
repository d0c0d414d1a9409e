/*
 * Shows the option groups of a product as a titled band of chips and reports taps on them. On
 * build, setupUI places the title and the collection view in a horizontal row, and
 * configCollectionView makes this view the collection's delegate and attaches a data source over
 * optionGroupProvider_. setup replaces the groups and reloadOptionValue stores the chosen value;
 * each cell binding reads that value back through a weak reference to this view. A tap is mapped
 * from its index path to the group and handed to didTap.
 */
#include "Quelvo/ViewControllers/Home/Views/ProductTypeView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/Reusable/Views/CollectionView+Reusable.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"

namespace quelvo {

// The provider exists from construction, so sizing and tap handling always have a list to read.
ProductTypeView::ProductTypeView(const ui::Rect& frame)
    : BuiltWhenOwned(frame), optionGroupProvider_(std::make_shared<DataProvider<OptionGroups>>()) {}

ProductTypeView::ProductTypeView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

ProductTypeView::~ProductTypeView() = default;

const std::shared_ptr<ui::Label>& ProductTypeView::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setText("Loại");
        labelTitle_->setTextAlignment(ui::TextAlignment::left);
        labelTitle_->setTextColor(Colors::authenticateColor());
        labelTitle_->setFont(ui::Font::systemFont(15, ui::Font::Weight::medium));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::CollectionView>& ProductTypeView::collectionView() {
    buildIfNeeded();
    if (!collectionView_) {
        auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
        layout->setSectionInset({0, 0, 0, 0});
        collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
        collectionView_->setBackgroundColor(ui::Color::clear());
    }
    return collectionView_;
}

// setupUI must run first: it puts the collection view in the row before configCollectionView
// attaches the delegate and the data source and reloads.
void ProductTypeView::build() {
    setupUI();
    configCollectionView();
}

void ProductTypeView::setupUI() {
    setBackgroundColor(Colors::customGaryColor());
    auto chips = std::make_shared<ui::View>();
    chips->addSubview(collectionView());

    auto row = ui::StackView::make({labelTitle(), chips});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::fill);
    row->setDistribution(ui::StackViewDistribution::fill);
    row->setBackgroundColor(ui::Color::white());
    row->setSpacing(widthRatio(10));
    row->setLayoutMargins({0, widthRatio(15), 0, 0});
    row->setLayoutMarginsRelativeArrangement(true);
    addSubview(row);

    setConstraintWidth(*labelTitle(), widthRatio(60));
    // The band is 30 scaled points high, centred in the 50-point row; that is the height
    // sizeForItemAt gives every chip.
    layout::make(collectionView(), [](layout::Maker& m) {
        m.height.equalTo(heightRatio(30));
        m.leading.trailing.equalToSuperview();
        m.centerY.equalToSuperview();
    });
    layout::make(row, [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(10));
        m.bottom.leading.trailing.equalToSuperview();
        m.height.equalTo(heightRatio(50));
    });
}

void ProductTypeView::configCollectionView() {
    // The provider starts empty, so the first reload shows no chips until setup supplies groups.
    optionGroupProvider_->setData({});
    auto& collection = *collectionView();
    // The aliasing constructor shares the view's ownership but points at its delegate base;
    // shared_from_this needs the view to be held by a shared pointer already, so this can run only
    // once the view is owned.
    std::shared_ptr<ui::CollectionViewDelegateFlowLayout> delegate(shared_from_this(), this);
    collection.setDelegate(delegate);
    collection.setAlwaysBounceVertical(true);
    register_<ProductTypeCell>(collection);
    optionGroupDataSource_ =
        std::make_shared<CollectionViewDataSource<ProductTypeCell, OptionGroups>>(optionGroupProvider_);
    std::weak_ptr<ui::View> weak = weak_from_this();
    // The binder captures the view weakly: the data source belongs to the view, and a strong
    // capture would keep the two alive together.
    optionGroupDataSource_->configureCell = [weak](const std::shared_ptr<ProductTypeCell>& cell,
                                                   const OptionGroups& group, const ui::IndexPath&) {
        if (auto self = std::static_pointer_cast<ProductTypeView>(weak.lock()))
            cell->bindData(group, self->optionValue_);
    };
    collection.setDataSource(optionGroupDataSource_);
    collection.reloadData();
}

void ProductTypeView::setup(const std::vector<OptionGroups>& with) {
    // buildIfNeeded comes first because build empties the provider; groups set before build would
    // be wiped by it.
    buildIfNeeded();
    optionGroupProvider_->setData(with);
    collectionView()->reloadData();
}

void ProductTypeView::reloadOptionValue(const std::string& with) {
    optionValue_ = with;
    collectionView()->reloadData();
}

void ProductTypeView::didSelectItemAt(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const auto& groups = optionGroupProvider_->data();
    // Nothing happens with no groups or no didTap; an index outside the list is ignored. The
    // callback is copied before the call so it stays alive even if the handler replaces didTap.
    if (groups.empty() || !didTap) return;
    if (indexPath.item() < 0 || size_t(indexPath.item()) >= groups.size()) return;
    auto tapped = didTap;
    tapped(groups[size_t(indexPath.item())]);
}

// Every chip is as wide as the first group's first value, whatever its own text.
std::optional<ui::Size> ProductTypeView::sizeForItemAt(ui::CollectionView&, ui::CollectionViewLayout&,
                                                       const ui::IndexPath&) {
    std::string first;
    const auto& groups = optionGroupProvider_->data();
    if (!groups.empty() && groups.front().OptionDetails && !groups.front().OptionDetails->empty())
        first = groups.front().OptionDetails->front().OptionValue.value_or("");
    // Example: when the first value is an empty string or absent, the chip width is just the 30
    // width-scaled points of padding.
    double width = first.empty() ? 0 : textWidth(first, ui::Font::systemFont(15));
    return ui::Size{width + widthRatio(30), heightRatio(30)};
}

// The band is one line: a vertical drag is undone at once.
void ProductTypeView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    scrollView.setContentOffset({scrollView.contentOffset().x, 0});
}

}  // namespace quelvo
