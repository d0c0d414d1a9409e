/*
 * Lists the option values of one option group in a plain table below the back header and hands the
 * tapped value to didSelect. Rows come from optionDetailsProvider_, which configTableview fills
 * once when the view loads; a missing group or missing detail list gives an empty table.
 */
#include "Quelvo/ViewControllers/Home/SelectOptionGroupViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"

namespace quelvo {

SelectOptionGroupViewController::SelectOptionGroupViewController(std::optional<OptionGroups> optionGroup)
    : optionGroup_(std::move(optionGroup)) {}

// Made from a coder, it has no option group, so its table stays empty.
SelectOptionGroupViewController::SelectOptionGroupViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

const std::shared_ptr<ui::TableView>& SelectOptionGroupViewController::tableView() {
    if (!tableView_) {
        tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
        // The separators share the color used for the value text.
        tableView_->setSeparatorColor(Colors::authenticateColor());
    }
    return tableView_;
}

void SelectOptionGroupViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    setupUI();
    configTableview();
}

void SelectOptionGroupViewController::setupUI() {
    view()->addSubview(tableView());
    auto header = headerView();
    layout::make(tableView(), [&](layout::Maker& m) {
        m.top.equalTo(layout::anchor(header).bottom);
        m.leading.trailing.bottom.equalToSuperview();
    });
}

void SelectOptionGroupViewController::configTableview() {
    optionDetailsProvider_->setData(optionGroup_ && optionGroup_->OptionDetails ? *optionGroup_->OptionDetails
                                                                                : std::vector<Details>{});
    auto& table = *tableView();
    std::shared_ptr<ui::TableViewDelegate> delegate(shared_from_this(), this);
    table.setDelegate(delegate);
    // The table bounces vertically even when its rows fit on the screen.
    table.setAlwaysBounceVertical(true);
    // The cell type is registered before the data source and the first reload need it.
    register_<ui::TableViewCell>(table);
    optionDetailsDataSource_ =
        std::make_shared<TableViewDataSource<ui::TableViewCell, Details>>(optionDetailsProvider_);
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    optionDetailsDataSource_->configureCell = [weak](const std::shared_ptr<ui::TableViewCell>& cell,
                                                     const Details& detail, const ui::IndexPath&) {
        // The screen is held weakly, so the data source does not own it, and cells are styled only
        // while the screen exists.
        if (weak.expired()) return;
        auto& label = *cell->textLabel();
        label.setText(detail.OptionValue);
        // Each row shows its OptionValue in bold 15-point type, with the separator inset 15 on
        // both sides.
        label.setFont(ui::Font::systemFont(15, ui::Font::Weight::bold));
        label.setTextColor(Colors::authenticateColor());
        cell->setSeparatorInset({0, widthRatio(15), 0, widthRatio(15)});
    };
    // The data source is set only after configureCell, so the first reload already styles every
    // cell.
    table.setDataSource(optionDetailsDataSource_);
    table.reloadData();
}

void SelectOptionGroupViewController::didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) {
    // With no didSelect set, a tap does nothing; otherwise the row's OptionValue is passed on.
    auto select = didSelect;
    if (!select) return;
    select(optionDetailsProvider_->item(indexPath).OptionValue);
}

}  // namespace quelvo
