#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressCardCell.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

// A row of the address list: a rounded card with the receiver's name and phone, the whole address
// on one line, and a last line whose caption "Địa chỉ mặc định" shows on the default address only.
// Every bind rewrites all of it, so a reused row keeps nothing of its last address.
class AddressCell : public AddressCardCell {
public:
    static constexpr ReusableName<AddressCell> reusableName{"AddressCell"};

    explicit AddressCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                         std::string reuseIdentifier = {});
    explicit AddressCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelName();
    virtual const std::shared_ptr<ui::Label>& labelPhone();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::Label>& labelSetCurrentAddress();

    virtual void bindData(const AddressData& with);

    void awakeFromNib() override;

protected:
    virtual void setupUI();

private:
    std::shared_ptr<ui::Label> labelName_;
    std::shared_ptr<ui::Label> labelPhone_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::Label> labelSetCurrentAddress_;
};

}  // namespace quelvo
