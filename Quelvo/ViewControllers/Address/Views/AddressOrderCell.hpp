#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Models/Address/AddressData.hpp"
#include "Quelvo/ViewControllers/Address/Views/AddressCardCell.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// A row of the address chooser: a bordered card with the selection mark, name and phone, the type
// badge beside the street, the ward-district-province line and the default note. A bind that
// says nothing of the type (or of the default) leaves the badge (or the note) as it was.
class AddressOrderCell : public AddressCardCell {
public:
    static constexpr ReusableName<AddressOrderCell> reusableName{"AddressOrderCell"};

    explicit AddressOrderCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_,
                              std::string reuseIdentifier = {});
    explicit AddressOrderCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelName();
    virtual const std::shared_ptr<ui::Label>& labelPhone();
    virtual const std::shared_ptr<ui::Label>& labelTypeAddress();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::Label>& labelAddress2();
    virtual const std::shared_ptr<ui::Label>& labelSetCurrentAddress();
    virtual const std::shared_ptr<ui::ImageView>& iconCheck();

    virtual void bindData(const AddressData& with);

    void awakeFromNib() override;

protected:
    virtual void setupUI();

private:
    std::shared_ptr<ui::Label> labelName_;
    std::shared_ptr<ui::Label> labelPhone_;
    std::shared_ptr<ui::Label> labelTypeAddress_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::Label> labelAddress2_;
    std::shared_ptr<ui::Label> labelSetCurrentAddress_;
    std::shared_ptr<ui::ImageView> iconCheck_;
};

}  // namespace quelvo
