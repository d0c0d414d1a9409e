/*
 * Builds the VAT invoice form: a description, four titled fields and an update button, stacked
 * below the header and pre-filled from the stored customer record. A tap on the button checks the
 * fields in order. It either alerts about the first problem or hands the four texts to the
 * VatPresenter created in viewDidLoad. The presenter answers through onCheckEitVatFailed or
 * onCheckEitVatSuccess.
 */
#include "Quelvo/ViewControllers/Order/VatViewController.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Control+Target.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Order/VatPresenter.hpp"
#include "Quelvo/ViewControllers/Order/Views/TitleTextField.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "Quelvo/Views/CommonPopup.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TextField.hpp"

#include <optional>

namespace quelvo {

VatViewController::VatViewController() = default;

VatViewController::VatViewController(const ui::Coder& coder) : BackNavigationVC(coder) {}

VatViewController::~VatViewController() = default;

std::shared_ptr<TitleTextField> VatViewController::makeField(const std::string& title) {
    auto field = std::make_shared<TitleTextField>();
    // The same title is passed as both arguments of setup.
    field->setup(title, title);
    return field;
}

// Each accessor builds its view on the first call and returns the same one afterwards. setupUI
// relies on this, because it calls them several times and must add and constrain the same objects
// each time.
const std::shared_ptr<ui::View>& VatViewController::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<ui::View>();
        contentView_->setBackgroundColor(ui::Color::white());
    }
    return contentView_;
}

const std::shared_ptr<ui::Label>& VatViewController::labelDes() {
    if (!labelDes_) {
        labelDes_ = std::make_shared<ui::Label>();
        labelDes_->setText("Quý khách vui lòng nhập thông tin đầy đủ để Quelvo\nxuất hoá đơn cho Quý khách");
        labelDes_->setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
        labelDes_->setTextColor(Colors::authenticateColor());
        labelDes_->setTextAlignment(ui::TextAlignment::center);
        labelDes_->setNumberOfLines(0);
    }
    return labelDes_;
}

const std::shared_ptr<TitleTextField>& VatViewController::companyField() {
    if (!companyField_) companyField_ = makeField("Tên công ty");
    return companyField_;
}

const std::shared_ptr<TitleTextField>& VatViewController::taxField() {
    if (!taxField_) taxField_ = makeField("Mã số thuế");
    return taxField_;
}

const std::shared_ptr<TitleTextField>& VatViewController::emailField() {
    if (!emailField_) emailField_ = makeField("Email");
    return emailField_;
}

const std::shared_ptr<TitleTextField>& VatViewController::addressField() {
    if (!addressField_) addressField_ = makeField("Địa chỉ");
    return addressField_;
}

const std::shared_ptr<CommonButton>& VatViewController::doneButton() {
    if (!doneButton_) {
        doneButton_ = std::make_shared<CommonButton>();
        doneButton_->setup("Cập nhật", 5);
        doneButton_->didTap = weakAction(*this, &VatViewController::didTapDoneButton);
    }
    return doneButton_;
}

void VatViewController::viewDidLoad() {
    BackNavigationVC::viewDidLoad();
    // The presenter keeps only a weak reference. That reference is built from an aliasing pointer,
    // which shares this controller's ownership but points at its VatView base. shared_from_this
    // requires the controller to be held by a shared_ptr by the time viewDidLoad runs.
    presenter_ = std::make_unique<VatPresenter>(
        std::shared_ptr<VatView>(shared_from_this(), static_cast<VatView*>(this)));
    setupUI();
    setupData();
}

void VatViewController::setupUI() {
    headerView()->setTitle("Thông tin xuất hoá đơn");
    view()->addSubview(contentView());
    // The header height is read once, so the content starts directly below the header as it is
    // laid out at load.
    const double headerHeight = headerView()->frame().height();
    layout::make(contentView(), [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.leading.trailing.bottom.equalToSuperview();
    });

    contentView()->addSubview(labelDes());
    layout::make(labelDes(), [](layout::Maker& m) {
        m.top.equalToSuperview().offset(heightRatio(20));
        m.leading.trailing.equalToSuperview().inset(widthRatio(15));
    });

    // The stack centres its children, so each child's size comes from the fixed constraints set
    // below. Each field is widthRatio(350) by heightRatio(50), and the button is the same width
    // but heightRatio(35) tall.
    auto form = ui::StackView::make({companyField(), taxField(), emailField(), addressField(), doneButton()});
    form->setAxis(ui::Axis::vertical);
    form->setAlignment(ui::StackViewAlignment::center);
    form->setDistribution(ui::StackViewDistribution::fill);
    form->setSpacing(heightRatio(10));
    contentView()->addSubview(form);
    auto description = labelDes();
    layout::make(form, [&](layout::Maker& m) {
        // The form hangs from the bottom of the description, so a description that wraps to more
        // lines pushes the whole form down.
        m.top.equalTo(layout::anchor(description).bottom).offset(heightRatio(15));
        m.leading.trailing.equalToSuperview();
    });
    for (const auto& field : {companyField(), taxField(), emailField(), addressField()})
        setConstraintWidthAndHeight(*field, widthRatio(350), heightRatio(50));
    setConstraintWidthAndHeight(*doneButton(), widthRatio(350), heightRatio(35));
}

// Only a customer the record marks as having VAT details sees them again.
void VatViewController::setupData() {
    const UserData user = UserService::shared().getDataUser();
    // Any value other than a true flag leaves the fields as they were built.
    if (user.IsVAT != true) return;
    // If the flag is set but no details are stored, a default VatInfor fills the four fields
    // instead.
    const auto details = user.VatInfor.value_or(quelvo::VatInfor{});
    companyField()->textField()->setText(details.CompanyName);
    taxField()->textField()->setText(details.TaxCode);
    emailField()->textField()->setText(details.Email);
    addressField()->textField()->setText(details.Address);
}

// The texts go as typed: nothing is trimmed, so blanks pass.
void VatViewController::didTapDoneButton() {
    const auto company = companyField()->textField()->text();
    const auto tax = taxField()->textField()->text();
    const auto email = emailField()->textField()->text();
    const auto address = addressField()->textField()->text();
    const char* problem = nullptr;
    // The checks run in field order, and only the first problem is shown. For example, an empty
    // company name together with a malformed e-mail gives only the company alert. An absent text
    // gives the generic alert before any emptiness check runs.
    if (!company || !tax || !email || !address)
        problem = "Vui lòng nhập đầy đủ thông tin";
    else if (company->empty())
        problem = "Vui lòng nhập tên công ty";
    else if (tax->empty())
        problem = "Vui lòng nhập mã số thuế";
    else if (email->empty())
        problem = "Vui lòng nhập Email";
    else if (!checkValidationEmail(*email))
        problem = "Vui lòng nhập đúng định dạng Email";
    else if (address->empty())
        problem = "Vui lòng nhập địa chỉ";
    if (problem) {
        CommonPopup::showAlertOnlyOk(problem);
        return;
    }
    // All four texts are known to be present here, because any absent one stopped at the first
    // check.
    presenter_->requestEditVat(*company, *tax, *email, *address);
}

// The failure text is always the presenter's one fixed message. The success text is the service's
// own.
void VatViewController::onCheckEitVatFailed(const std::string& with) { CommonPopup::showAlertOnlyOk(with); }

void VatViewController::onCheckEitVatSuccess(const std::string& with) { CommonPopup::showAlertOnlyOk(with); }

}  // namespace quelvo
