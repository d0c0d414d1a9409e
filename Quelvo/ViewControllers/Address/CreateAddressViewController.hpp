#pragma once

#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/Models/Address/AddressParam.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressView.hpp"
#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
class StackView;
class Switch;
class TextField;
}  // namespace ui

namespace quelvo {

class CreateAddressViewPresenter;
class TypeAddressView;

// The delivery-address form. Made plain, it creates an address: name and phone, the area and
// street from the area picker, home or office, default or not; "Hoàn thành" checks the fields in
// order, sends the address, reads the cached list again and, after the success message, pops the
// form. Made with a saved address, it shows that address read-only and its button deletes it after
// a confirmation, dropping it from the cache too.
class CreateAddressViewController : public BackNavigationVC, public CreateAddressView {
public:
    CreateAddressViewController();
    CreateAddressViewController(bool isEditAddress, std::optional<AddressData> addressData);
    explicit CreateAddressViewController(const ui::Coder& coder);
    ~CreateAddressViewController() override;

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::StackView>& contentStackView();
    virtual const std::shared_ptr<ui::Label>& labelContact();
    virtual const std::shared_ptr<ui::TextField>& nameTextField();
    virtual const std::shared_ptr<ui::TextField>& phoneTextField();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::Button>& buttonSelectAddress1();
    virtual const std::shared_ptr<ui::Button>& buttonSelectAddress2();
    virtual const std::shared_ptr<ui::Label>& labelSetting();
    virtual const std::shared_ptr<TypeAddressView>& typeAddressView();
    virtual const std::shared_ptr<ui::Switch>& toggleCurrentAddress();
    virtual const std::shared_ptr<ui::Button>& buttonComplete();

    bool isEditAddress() const { return isEditAddress_; }
    // What "Hoàn thành" sends, as filled so far; none before the view has loaded.
    const std::optional<AddressParam>& addressParam() const { return addressParam_; }

    void viewDidLoad() override;

    void onCheckCreateAddressSuccess() override;
    void onCheckCreateAddressFailed() override;
    void onCheckSetIsDefaultSuccess() override;
    void onDeleteAddressSuccess() override;

    virtual void textFieldBeginEdit() {}
    // Keeps the phone number to ten characters: one more typed or pasted loses its last one.
    virtual void textFieldEditingChanged();
    virtual void textFieldEndEdit() {}

private:
    void setupUI();
    void setupContactView();
    void setupAddressView();
    void setupSettingView();
    void bindDataAddress();
    void handleAddressType();
    void switchValueDidChange(ui::Switch& sender);
    void didTapCompleteButton();
    void didGoToSelectAddress();
    // Checks the fields in order and sends the new address; the first failed check is shown.
    void createAddress();
    // The message; its OK pops the form, at once or on a later turn.
    void alertThenPop(const std::string& message, bool popOnLaterTurn);

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::StackView> contentStackView_;
    std::shared_ptr<ui::Label> labelContact_;
    std::shared_ptr<ui::TextField> nameTextField_;
    std::shared_ptr<ui::TextField> phoneTextField_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::Button> buttonSelectAddress1_;
    std::shared_ptr<ui::Button> buttonSelectAddress2_;
    std::shared_ptr<ui::Label> labelSetting_;
    std::shared_ptr<TypeAddressView> typeAddressView_;
    std::shared_ptr<ui::Switch> toggleCurrentAddress_;
    std::shared_ptr<ui::Button> buttonComplete_;
    std::unique_ptr<CreateAddressViewPresenter> presenter_;
    std::optional<AddressParam> addressParam_;
    std::optional<AddressData> addressData_;
    bool isEditAddress_ = false;
};

}  // namespace quelvo
