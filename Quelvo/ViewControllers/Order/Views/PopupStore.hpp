#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Store/StoreData.hpp"
#include "Quelvo/ViewControllers/Order/Views/StoreCell.hpp"
#include "Quelvo/Views/ListSheet.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Coder;
}  // namespace ui

namespace quelvo {

// The pick-up store picker of the order screen: "Chọn cửa hàng" over the stores of the start-up
// cache as they are when the popup's view loads, each with its distance. A row tap hands that
// store back, then the popup dismisses itself; the close icon only dismisses. It sends nothing.
//
// Use (main thread):
//     PopupStore::showPopup([weak](std::optional<StoreData> store) {...});
// The popup is made at once and presented on a later turn over the top-most screen; with none, it
// is dropped and the completion never runs. The completion runs only from a row tap, always with
// a store.
class PopupStore : public ui::ViewController, public ui::TableViewDelegate {
    struct Key {};

public:
    using Completion = std::function<void(std::optional<StoreData> store)>;

    static void showPopup(Completion completion);

    // Made only by showPopup (the key is private).
    PopupStore(Key, Completion completion);
    // The popup is never archived.
    explicit PopupStore(const ui::Coder& coder);
    ~PopupStore() override;

    const std::shared_ptr<ui::View>& contentAlertView() const { return sheet_.contentAlertView; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return sheet_.cancelButton; }
    const std::shared_ptr<ui::TableView>& tableView() const { return sheet_.tableView; }

    void viewDidLoad() override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    virtual void didCancel(ui::Button& sender);

private:
    void initLayout();
    void configTableview();

    ListSheet sheet_;
    std::shared_ptr<DataProvider<StoreData>> storeProvider_;
    std::shared_ptr<TableViewDataSource<StoreCell, StoreData>> storeDataSource_;
    Completion completion_;
};

}  // namespace quelvo
