/*
 * The address form, which works in two modes. In create mode it gathers a name, a phone number, an
 * area and street from SelectAddressViewController, an address type and the default switch into
 * addressParam_. It checks these, then sends them through the presenter. In edit mode it shows a
 * saved address read-only, and its bottom button deletes that address after a confirmation.
 * viewDidLoad builds the presenter, lays out the views, fills addressParam_ and wires the type
 * chooser, in that order. The presenter's answers come back through the CreateAddressView
 * callbacks, which show an alert and then pop the form.
 */
#include "Quelvo/ViewControllers/Address/CreateAddressViewController.hpp"

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/TextField+PhoneNumber.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/ViewControllers/Address/AreaTitle.hpp"
#include "Quelvo/ViewControllers/Address/CreateAddressPresenter.hpp"
#include "Quelvo/ViewControllers/Address/SelectAddressViewController.hpp"
#include "Quelvo/ViewControllers/Address/Views/TypeAddressView.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/TextField.hpp"

namespace quelvo {

namespace {

// The bold section title used for "Liên hệ", "Địa chỉ" and "Cài đặt".
std::shared_ptr<ui::Label> sectionLabel(const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::authenticateColor());
    label->setFont(ui::Font::boldSystemFont(16));
    return label;
}

std::shared_ptr<ui::TextField> formField(const std::string& placeholder) {
    auto field = std::make_shared<ui::TextField>();
    field->setPlaceholder(placeholder);
    field->setTextColor(Colors::normalTextColor());
    field->setFont(ui::Font::systemFont(15));
    return field;
}

// Rounded button with the brand outline; clipping keeps its content inside the rounded corners.
std::shared_ptr<ui::Button> outlinedButton() {
    auto button = std::make_shared<ui::Button>();
    button->setClipsToBounds(true);
    button->layer().setCornerRadius(10);
    button->layer().setBorderWidth(0.5);
    button->layer().setBorderColor(Colors::mainColor());
    return button;
}

// A box of rows with the brand outline, its rows inside the given margins.
std::shared_ptr<ui::StackView> outlinedBox(const std::vector<std::shared_ptr<ui::View>>& rows,
                                           ui::StackViewDistribution distribution, const ui::EdgeInsets& margins) {
    auto box = ui::StackView::make(rows);
    box->setAxis(ui::Axis::vertical);
    box->setAlignment(ui::StackViewAlignment::fill);
    box->setDistribution(distribution);
    box->layer().setBorderWidth(0.5);
    box->layer().setBorderColor(Colors::mainColor());
    box->layer().setCornerRadius(10);
    box->setLayoutMargins(margins);
    // With margins relative to the arrangement, the margins given keep the rows inside the
    // outline.
    box->setLayoutMarginsRelativeArrangement(true);
    return box;
}

std::shared_ptr<ui::StackView> settingRow(const std::string& title, const std::shared_ptr<ui::View>& control) {
    auto label = std::make_shared<ui::Label>();
    label->setText(title);
    label->setTextColor(Colors::normalTextColor());
    label->setFont(ui::Font::systemFont(14));
    // Label then control; which of them stretches depends on their hugging priorities, and the
    // switch raises its own to keep its size.
    auto row = ui::StackView::make({label, control});
    row->setAxis(ui::Axis::horizontal);
    row->setAlignment(ui::StackViewAlignment::fill);
    row->setDistribution(ui::StackViewDistribution::fill);
    return row;
}

}  // namespace

// The form as AddressViewController opens it for a new address: there is no saved address to show.
CreateAddressViewController::CreateAddressViewController() = default;

// With isEditAddress true, the given address fills the form read-only, and the bottom button
// becomes delete.
CreateAddressViewController::CreateAddressViewController(bool isEditAddress, std::optional<AddressData> addressData)
    : addressData_(std::move(addressData)), isEditAddress_(isEditAddress) {}

CreateAddressViewController::CreateAddressViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

CreateAddressViewController::~CreateAddressViewController() = default;

// ---- Views.

const std::shared_ptr<ui::View>& CreateAddressViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(Colors::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::StackView>& CreateAddressViewController::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<ui::StackView>();
        contentStackView_->setAxis(ui::Axis::vertical);
        // Center alignment: each arranged view gets its width from the constraints set in the
        // setup methods, not from the stack.
        contentStackView_->setAlignment(ui::StackViewAlignment::center);
        contentStackView_->setDistribution(ui::StackViewDistribution::fill);
        contentStackView_->setSpacing(heightRatio(15));
        contentStackView_->setBackgroundColor(Colors::white());
    }
    return contentStackView_;
}

const std::shared_ptr<ui::Label>& CreateAddressViewController::labelContact() {
    if (!labelContact_) labelContact_ = sectionLabel("Liên hệ");
    return labelContact_;
}

const std::shared_ptr<ui::TextField>& CreateAddressViewController::nameTextField() {
    if (!nameTextField_) nameTextField_ = formField("Họ và tên");
    return nameTextField_;
}

const std::shared_ptr<ui::TextField>& CreateAddressViewController::phoneTextField() {
    if (!phoneTextField_) {
        phoneTextField_ = formField("Số điện thoại");
        // Only the phone field is wired for editing events; each change goes through
        // textFieldEditingChanged to limit its length.
        phoneTextField_->setKeyboardType(ui::KeyboardType::numberPad);
        auto& field = *phoneTextField_;
        addTarget(field, ui::ControlEvent::editingDidBegin, *this, &CreateAddressViewController::textFieldBeginEdit);
        addTarget(field, ui::ControlEvent::editingChanged, *this, &CreateAddressViewController::textFieldEditingChanged);
        addTarget(field, ui::ControlEvent::editingDidEnd, *this, &CreateAddressViewController::textFieldEndEdit);
    }
    return phoneTextField_;
}

const std::shared_ptr<ui::Label>& CreateAddressViewController::labelAddress() {
    if (!labelAddress_) labelAddress_ = sectionLabel("Địa chỉ");
    return labelAddress_;
}

const std::shared_ptr<ui::Button>& CreateAddressViewController::buttonSelectAddress1() {
    if (!buttonSelectAddress1_) {
        // auto& binds to the member, so the new button is stored at once and button refers to it.
        auto& button = buttonSelectAddress1_ = outlinedButton();
        button->titleLabel()->setFont(ui::Font::systemFont(13));
        button->setTitleColor(Colors::normalTextColor());
        button->setImage(getImage(ui::Image{}, "ic_right_arrow_main", &ui::Bundle::module()));
        button->setTitle("Tỉnh/Thành phố, Quận/Huyện, Phường/Xã");
        button->setTitleEdgeInsets({0, 0, 0, 0});
        // The large left inset pushes the arrow image towards the right edge of the 345-wide
        // button.
        button->setImageEdgeInsets({0, widthRatio(320), 0, 0});
        addTarget(*button, ui::ControlEvent::touchUpInside, *this, &CreateAddressViewController::didGoToSelectAddress);
    }
    return buttonSelectAddress1_;
}

const std::shared_ptr<ui::Button>& CreateAddressViewController::buttonSelectAddress2() {
    if (!buttonSelectAddress2_) {
        auto& button = buttonSelectAddress2_ = outlinedButton();
        button->titleLabel()->setFont(ui::Font::systemFont(15));
        button->setTitleColor(Colors::normalTextColor());
        button->setTitle("Tên đường, Toà nhà, Số nhà");
        button->setTitleEdgeInsets({0, widthRatio(10), 0, 0});
        // Both buttons open the same picker, which returns the area and the street together.
        addTarget(*button, ui::ControlEvent::touchUpInside, *this, &CreateAddressViewController::didGoToSelectAddress);
    }
    return buttonSelectAddress2_;
}

const std::shared_ptr<ui::Label>& CreateAddressViewController::labelSetting() {
    if (!labelSetting_) labelSetting_ = sectionLabel("Cài đặt");
    return labelSetting_;
}

const std::shared_ptr<TypeAddressView>& CreateAddressViewController::typeAddressView() {
    if (!typeAddressView_) typeAddressView_ = std::make_shared<TypeAddressView>();
    return typeAddressView_;
}

const std::shared_ptr<ui::Switch>& CreateAddressViewController::toggleCurrentAddress() {
    if (!toggleCurrentAddress_) {
        toggleCurrentAddress_ = std::make_shared<ui::Switch>();
        toggleCurrentAddress_->setOnTintColor(Colors::mainColor());
        // A switch keeps its own size; the label beside it takes the rest of the row.
        toggleCurrentAddress_->setContentHuggingPriority(ui::LayoutPriority{750}, ui::Axis::horizontal);
        // Weak captures let neither the switch nor the controller keep the other alive; the
        // handler runs only while both exist.
        std::weak_ptr<ui::ViewController> weak = weak_from_this();
        toggleCurrentAddress_->addTarget(ui::ControlEvent::valueChanged,
                                         [weak, sender = std::weak_ptr(toggleCurrentAddress_)] {
                                             auto self = std::static_pointer_cast<CreateAddressViewController>(weak.lock());
                                             auto toggle = sender.lock();
                                             if (self && toggle) self->switchValueDidChange(*toggle);
                                         });
    }
    return toggleCurrentAddress_;
}

const std::shared_ptr<ui::Button>& CreateAddressViewController::buttonComplete() {
    if (!buttonComplete_) {
        auto& button = buttonComplete_ = outlinedButton();
        button->setTitle("Hoàn thành");
        button->setTitleColor(Colors::mainColor());
        button->titleLabel()->setFont(ui::Font::boldSystemFont(16));
        addTarget(*button, ui::ControlEvent::touchUpInside, *this, &CreateAddressViewController::didTapCompleteButton);
    }
    return buttonComplete_;
}

// ---- Building.

void CreateAddressViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The presenter gets an aliasing pointer that it holds weakly. It exists before any button can
    // call it. shared_from_this needs the controller to be owned by a shared_ptr already.
    presenter_ = std::make_unique<CreateAddressPresenter>(
        std::shared_ptr<CreateAddressView>(shared_from_this(), static_cast<CreateAddressView*>(this)));
    setupUI();
    bindDataAddress();
    handleAddressType();
}

void CreateAddressViewController::setupUI() {
    view()->addSubview(contentView());
    contentView()->addSubview(contentStackView());
    // The content starts below the header's height as it stands now; it is not updated later.
    const double headerHeight = headerView()->frame().height();
    layout::make(contentView(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.bottom.leading.trailing.equalToSuperview();
    });
    layout::make(contentStackView(), [](layout::Maker& m) {
        m.leading.trailing.equalToSuperview();
        // Only the stack's top is pinned; its height comes from what it holds.
        m.top.equalToSuperview().inset(heightRatio(20));
    });
    setupContactView();
    setupAddressView();
    setupSettingView();
    contentStackView()->addArrangedSubview(buttonComplete());
    setConstraintWidthAndHeight(*buttonComplete(), widthRatio(345), heightRatio(35));
}

void CreateAddressViewController::setupContactView() {
    auto box = outlinedBox({nameTextField(), phoneTextField()}, ui::StackViewDistribution::equalCentering,
                           {heightRatio(10), widthRatio(15), heightRatio(10), 0});
    contentStackView()->addArrangedSubview(labelContact());
    contentStackView()->addArrangedSubview(box);
    setConstraintWidth(*labelContact(), widthRatio(315));
    setConstraintWidthAndHeight(*box, widthRatio(345), heightRatio(70));
}

void CreateAddressViewController::setupAddressView() {
    auto buttons = ui::StackView::make({buttonSelectAddress1(), buttonSelectAddress2()});
    buttons->setAxis(ui::Axis::vertical);
    buttons->setAlignment(ui::StackViewAlignment::fill);
    buttons->setDistribution(ui::StackViewDistribution::fill);
    buttons->setSpacing(heightRatio(10));
    contentStackView()->addArrangedSubview(labelAddress());
    contentStackView()->addArrangedSubview(buttons);
    setConstraintWidth(*labelAddress(), widthRatio(315));
    setConstraintWidth(*buttons, widthRatio(345));
    for (auto* button : {buttonSelectAddress1().get(), buttonSelectAddress2().get()})
        setConstraintWidthAndHeight(*button, widthRatio(345), heightRatio(35));
}

void CreateAddressViewController::setupSettingView() {
    auto box = outlinedBox({settingRow("Loại địa chỉ", typeAddressView()),
                            settingRow("Đặt làm địa chỉ mặc định", toggleCurrentAddress())},
                           ui::StackViewDistribution::fill,
                           {heightRatio(10), widthRatio(10), heightRatio(5), widthRatio(10)});
    box->setSpacing(heightRatio(15));
    contentStackView()->addArrangedSubview(labelSetting());
    contentStackView()->addArrangedSubview(box);
    setConstraintWidth(*labelSetting(), widthRatio(315));
    setConstraintWidth(*box, widthRatio(345));
}

void CreateAddressViewController::bindDataAddress() {
    // Every load starts a fresh param: type 0 (home), not default, and Lat and Long at 1.0.
    // Nothing in the form changes Lat or Long in create mode.
    addressParam_ = AddressParam{};
    addressParam_->UserID = UserService::shared().getDataUser().ID;
    addressParam_->AddressType = 0;
    addressParam_->IsDefault = 0;
    addressParam_->Lat = 1.0;
    addressParam_->Long = 1.0;
    // Create mode stops here with empty fields and the default titles.
    if (!isEditAddress_) return;

    // A missing saved address becomes an empty record, so every field below is unset rather than
    // failing.
    const AddressData saved = addressData_.value_or(AddressData{});
    auto& param = *addressParam_;
    param.CustomerName = saved.CustomerName;
    param.Phone = saved.Phone;
    param.Province = saved.Province;
    param.District = saved.District;
    param.Ward = saved.Ward;
    param.Address = saved.Address;
    param.AddressType = saved.AddressType;
    param.Lat = saved.Lat;
    param.Long = saved.Long;
    // A missing IsDefault reads as not default; the param stores it as 1 or 0.
    const bool isDefault = saved.IsDefault.value_or(false);
    param.IsDefault = isDefault ? 1 : 0;
    toggleCurrentAddress()->setOn(isDefault, true);
    // The chooser shows the saved address's own type.
    typeAddressView()->setIsSelectHome(saved.AddressType != 1);

    nameTextField()->setText(saved.CustomerName);
    phoneTextField()->setText(saved.Phone);
    // The button shows names, while the param holds the IDs.
    buttonSelectAddress1()->setTitle(areaTitle(saved.WardName, saved.DistrictName, saved.ProvinceName));
    buttonSelectAddress2()->setTitle(saved.Address.value_or(""));
    // didTapCompleteButton branches on isEditAddress_, so this title matches the action it will
    // take.
    buttonComplete()->setTitle("Xoá địa chỉ");
    // These views ignore touches in edit mode; the default switch is not among them and stays
    // live.
    for (auto* view : std::initializer_list<ui::View*>{nameTextField().get(), phoneTextField().get(),
                                                      typeAddressView().get(), buttonSelectAddress1().get(),
                                                      buttonSelectAddress2().get()})
        view->setUserInteractionEnabled(false);
}

void CreateAddressViewController::handleAddressType() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // setType makes one closure per type value; home writes 0 and office writes 1. Each does
    // nothing once the controller or the param is gone.
    auto setType = [weak](int64_t type) {
        return [weak, type] {
            auto self = std::static_pointer_cast<CreateAddressViewController>(weak.lock());
            if (self && self->addressParam_) self->addressParam_->AddressType = type;
        };
    };
    typeAddressView()->didTapHome = setType(0);
    typeAddressView()->didTapOffice = setType(1);
}

// ---- Editing.

void CreateAddressViewController::switchValueDidChange(ui::Switch&) {
    // The switch's state is mirrored into the param as 1 or 0.
    if (addressParam_) addressParam_->IsDefault = toggleCurrentAddress()->isOn() ? 1 : 0;
}

void CreateAddressViewController::textFieldEditingChanged() { limitPhoneNumberLength(*phoneTextField()); }

void CreateAddressViewController::didGoToSelectAddress() {
    auto navigation = navigationController();
    if (!navigation) return;
    auto picker = std::make_shared<SelectAddressViewController>();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    // A pick without a ward clears province, district and ward together; the street is stored as
    // given, even when empty.
    picker->didDone = [weak](std::optional<WardDistrictData> ward, std::optional<std::string> street) {
        auto self = std::static_pointer_cast<CreateAddressViewController>(weak.lock());
        if (!self) return;
        if (auto& param = self->addressParam_) {
            param->Province = ward ? ward->ProvinceID : std::nullopt;
            param->District = ward ? ward->DistrictID : std::nullopt;
            param->Ward = ward ? ward->ID : std::nullopt;
            param->Address = street;
        }
        // The titles are set on a later main-loop turn. The strong self capture keeps the
        // controller alive until that turn. Without a ProvinceID the lookup is for -1, and a
        // lookup miss leaves the province part empty.
        dispatch::main().async([self, ward = ward.value_or(WardDistrictData{}), street] {
            auto province = CommonService::shared().getProvinceData(ward.ProvinceID.value_or(-1));
            self->buttonSelectAddress1()->setTitle(
                areaTitle(ward.WardName, ward.DistrictName, province ? province->Name : std::nullopt));
            self->buttonSelectAddress2()->setTitle(street);
        });
    };
    navigation->pushViewController(picker, true);
}

// ---- The bottom button and the answers.

void CreateAddressViewController::didTapCompleteButton() {
    // Create mode checks and sends; edit mode asks first and deletes only on "Đồng ý".
    if (!isEditAddress_) {
        createAddress();
        return;
    }
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    CommonPopup::showAlertWith("Đồng ý", "Trở lại", "Bạn có muốn xoá địa chỉ?", [weak] {
        auto self = std::static_pointer_cast<CreateAddressViewController>(weak.lock());
        if (!self) return;
        // A saved address without an ID sends -1.
        auto id = self->addressData_ ? self->addressData_->ID : std::nullopt;
        self->presenter_->requestDeleteAddress(id.value_or(-1));
    });
}

void CreateAddressViewController::createAddress() {
    // A field never typed in holds the empty text, as the checks below read it.
    const auto name = nameTextField()->text().value_or("");
    const auto phone = phoneTextField()->text().value_or("");
    const auto& param = addressParam_;
    const char* problem = nullptr;
    // The checks run in order and only the first failure is shown. For example, an empty name with
    // a bad phone number shows just "Vui lòng nhập họ tên". Only the picker fills the area fields
    // and the street.
    if (name.empty())
        problem = "Vui lòng nhập họ tên";
    else if (phone.empty())
        problem = "Vui lòng nhập số điện thoại";
    else if (!checkPhoneNumber(phone))
        problem = "Vui lòng nhập đúng định dạng số điện thoại";
    else if (!param || !param->Province || !param->District || !param->Ward || !param->Address)
        problem = "Vui lòng chọn thông tin địa chỉ";
    if (problem) {
        CommonPopup::showAlertOnlyOk(problem);
        return;
    }
    // Name and phone enter the param only after every check passes; the picker, the switch and the
    // type chooser have already filled the rest.
    addressParam_->CustomerName = name;
    addressParam_->Phone = phone;
    // The loading indicator stays until onCheckCreateAddressSuccess or onCheckCreateAddressFailed
    // hides it.
    showLoading();
    presenter_->requestCreateAddress(*addressParam_);
}

// Shows the message and pops the form after OK, either on the same turn or, with popOnLaterTurn,
// on a later main-loop turn.
void CreateAddressViewController::alertThenPop(const std::string& message, bool popOnLaterTurn) {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    CommonPopup::showAlertOnlyOk(message, std::nullopt, [weak, popOnLaterTurn] {
        auto pop = [weak] {
            auto self = weak.lock();
            // The navigation controller is looked up when OK is tapped; if the form is gone or no
            // longer in one, nothing pops.
            if (auto navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
        };
        if (popOnLaterTurn)
            dispatch::main().async(pop);
        else
            pop();
    });
}

void CreateAddressViewController::onCheckCreateAddressSuccess() {
    hideLoading();
    // Creation success pops on a later turn, once the presenter has read the address list again.
    alertThenPop("Tạo địa chỉ thành công", true);
}

void CreateAddressViewController::onCheckCreateAddressFailed() {
    hideLoading();
    // On failure the form stays as filled in, so the customer can correct it and send again.
    CommonPopup::showAlertOnlyOk("Tạo địa chỉ thất bại");
}

void CreateAddressViewController::onCheckSetIsDefaultSuccess() { CommonPopup::showAlertOnlyOk("Cập nhật địa chỉ thành công"); }

void CreateAddressViewController::onDeleteAddressSuccess() {
    // The deleted address goes to the cache before the alert; AddressViewController reads the
    // cache again when it comes back into view.
    CommonService::shared().updateAddressAfterDelete(addressData_);
    alertThenPop("Xoá địa chỉ thành công", false);
}

}  // namespace quelvo
