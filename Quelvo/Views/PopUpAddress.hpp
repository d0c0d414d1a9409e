#pragma once

#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressOrderCell.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/ViewController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Coder;
class StackView;
}  // namespace ui

namespace quelvo {

class CommonButton;

// The delivery-address chooser of the order screen: a white sheet at the bottom over the dimmed
// screen, listing the cached addresses with a mark on the chosen one. The chooser keeps its own
// choice, starting at the customer's default address: a row tap moves the mark and nothing else.
// "LƯU" hands the chosen address's ID to the opener, which asks the server to make it the default
// (the cache follows once the server has accepted); "HỦY" and the close icon change nothing;
// "Thêm địa chỉ mới" hands over to the opener's add-new action. Each of the three closes the popup.
class PopUpAddress : public ui::ViewController, public ui::TableViewDelegate {
    struct Key {};

public:
    using OkCompletion = std::function<void(std::optional<int64_t> addressID)>;
    using Completion = std::function<void()>;

    // Makes the popup now (its list and choice are those of the cache at this moment) and presents
    // it on a later turn over the top-most screen; nothing at all when there is none.
    static void showAlert(Completion didSelectAddress, OkCompletion okCompletion, Completion cancelCompletion);

    // Made only by showAlert (the key is private).
    PopUpAddress(Key, OkCompletion okAction, Completion cancelAction, Completion addNewAdressCommpletion);
    // The popup is never archived.
    explicit PopUpAddress(const ui::Coder& coder);
    ~PopUpAddress() override;

    const std::shared_ptr<ui::StackView>& stackContentView();
    const std::shared_ptr<ui::View>& contentAlertView();
    const std::shared_ptr<ui::Button>& buttonClose();
    const std::shared_ptr<ui::Button>& buttonAddNewAddress();
    const std::shared_ptr<ui::Button>& buttonCancel();
    const std::shared_ptr<ui::Button>& buttonSave();
    const std::shared_ptr<ui::TableView>& tableView();

    // The ID of the chosen address: what "LƯU" hands back; none when nothing is chosen or the
    // chosen address has no ID.
    std::optional<int64_t> addressID() const;

    void viewDidLoad() override;
    void didSelectRowAt(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    virtual void didOk(ui::Button& sender);
    virtual void didCancel(ui::Button& sender);
    virtual void didGoToSelectAddress();

private:
    void initLayout();
    void setupUpBottomButtons();
    void configTableView();
    // The rows as shown: the mark and the default note on the chosen address alone.
    void showChoice();

    const std::shared_ptr<ui::View>& dimmedBackgroundView();
    const std::shared_ptr<CommonButton>& titleLabel();

    std::shared_ptr<ui::StackView> stackContentView_;
    std::shared_ptr<ui::View> contentAlertView_;
    std::shared_ptr<ui::View> dimmedBackgroundView_;
    std::shared_ptr<CommonButton> titleLabel_;
    std::shared_ptr<ui::Button> buttonClose_;
    std::shared_ptr<ui::Button> buttonAddNewAddress_;
    std::shared_ptr<ui::Button> buttonCancel_;
    std::shared_ptr<ui::Button> buttonSave_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<DataProvider<AddressData>> addressProvider_;
    std::shared_ptr<TableViewDataSource<AddressOrderCell, AddressData>> addressDataSource_;
    OkCompletion okCommpletion;
    Completion cancelCommpletion;
    Completion addNewAdressCommpletion;
    // The addresses as cached when the popup was made, and the chosen one's position among them.
    std::vector<AddressData> addresses_;
    std::optional<size_t> chosen_;
};

}  // namespace quelvo
