#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <memory>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

struct StoreData;

// A row of the store picker: the location icon, the store's name with its distance at the right,
// its address below and a thin line under it. The row is as tall as that column.
class StoreCell : public ui::TableViewCell {
public:
    static constexpr ReusableName<StoreCell> reusableName{"StoreCell"};

    explicit StoreCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_, std::string reuseIdentifier = {});
    explicit StoreCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelAddress();
    virtual const std::shared_ptr<ui::Label>& labelKilometer();

    // The distance shows in kilometres with two decimals ("1.50km" for 1500 metres); a store
    // without one is 0 away.
    virtual void bindData(const StoreData& with);

    void awakeFromNib() override;

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelAddress_;
    std::shared_ptr<ui::Label> labelKilometer_;
};

}  // namespace quelvo
