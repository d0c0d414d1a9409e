#pragma once

#include "Quelvo/ViewControllers/Base/BackNavigationVC.hpp"
#include "Quelvo/ViewControllers/Order/VatView.hpp"

#include <memory>
#include <string>

namespace ui {
class Label;
}

namespace quelvo {

class CommonButton;
class TitleTextField;
class VatPresenter;

// "Thông tin xuất hoá đơn": the signed-in customer's company details for VAT invoices (company,
// tax code, e-mail, address), filled in from the customer record when it says the customer has
// them. "Cập nhật" checks the four fields (the first missing or malformed one is named in an alert)
// and sends them; the answer shows in an alert and the form stays. No overlay: each tap that
// passes the checks sends again. On success the service keeps the details in the customer record,
// where checkout reads them.
//
// Use: push `VatViewController()`; it takes nothing and hands nothing back.
class VatViewController : public BackNavigationVC, public VatView {
public:
    VatViewController();
    explicit VatViewController(const ui::Coder& coder);
    ~VatViewController() override;

    virtual const std::shared_ptr<ui::View>& contentView();
    virtual const std::shared_ptr<ui::Label>& labelDes();
    virtual const std::shared_ptr<TitleTextField>& companyField();
    virtual const std::shared_ptr<TitleTextField>& taxField();
    virtual const std::shared_ptr<TitleTextField>& emailField();
    virtual const std::shared_ptr<TitleTextField>& addressField();
    virtual const std::shared_ptr<CommonButton>& doneButton();

    void viewDidLoad() override;

    void onCheckEitVatFailed(const std::string& with) override;
    void onCheckEitVatSuccess(const std::string& with) override;

private:
    void setupUI();
    void setupData();
    void didTapDoneButton();
    static std::shared_ptr<TitleTextField> makeField(const std::string& title);

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::Label> labelDes_;
    std::shared_ptr<TitleTextField> companyField_;
    std::shared_ptr<TitleTextField> taxField_;
    std::shared_ptr<TitleTextField> emailField_;
    std::shared_ptr<TitleTextField> addressField_;
    std::shared_ptr<CommonButton> doneButton_;
    std::unique_ptr<VatPresenter> presenter_;
};

}  // namespace quelvo
