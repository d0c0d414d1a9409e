#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "platform/ui/TableView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quelvo {

// The values of one option group, one row each, under the header with the back arrow. A tap on a
// row reports its value; the screen stays on top (the row stays selected) until the back arrow.
class SelectOptionGroupViewController : public BackNavigationVC, public ui::TableViewDelegate {
public:
    explicit SelectOptionGroupViewController(std::optional<OptionGroups> optionGroup);
    // From an archive: no group, so an empty list.
    explicit SelectOptionGroupViewController(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::TableView>& tableView();

    // A row was tapped: its value (none for a value without text).
    std::function<void(std::optional<std::string>)> didSelect;

    void viewDidLoad() override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void setupUI();
    void configTableview();

    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<DataProvider<Details>> optionDetailsProvider_ = std::make_shared<DataProvider<Details>>();
    std::shared_ptr<TableViewDataSource<ui::TableViewCell, Details>> optionDetailsDataSource_;
    std::optional<OptionGroups> optionGroup_;
};

}  // namespace quelvo
