#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressCell.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "platform/ui/TableView.hpp"

#include <memory>

namespace quelvo {

class PersonalButtonView;

// "Địa chỉ giao hàng": the signed-in customer's delivery addresses as the start-up cache holds
// them, read again each time the screen comes into view, with "Thêm địa chỉ mới" below. A tapped
// address opens read-only in the address form; the button opens the form empty. The screen itself
// sends nothing and changes nothing.
class AddressViewController : public BackNavigationVC, public ui::TableViewDelegate {
public:
    AddressViewController();
    explicit AddressViewController(const ui::Coder& coder);
    ~AddressViewController() override;

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::TableView>& tableView();
    virtual const std::shared_ptr<PersonalButtonView>& buttonCreateAddress();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    virtual void didTapCreateAddress();

private:
    void setupUI();
    void configTableView();

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<PersonalButtonView> buttonCreateAddress_;
    std::shared_ptr<DataProvider<AddressData>> addressProvider_;
    std::shared_ptr<TableViewDataSource<AddressCell, AddressData>> addressDataSource_;
};

}  // namespace quelvo
