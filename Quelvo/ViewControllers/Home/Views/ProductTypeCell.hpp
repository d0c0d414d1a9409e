#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/CollectionViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Coder;
class Label;
}  // namespace ui

namespace quelvo {

struct OptionGroups;

// One chip of the option row: a bordered box showing its group's chosen value.
class ProductTypeCell : public BuiltWhenOwned<ui::CollectionViewCell> {
public:
    static constexpr ReusableName<ProductTypeCell> reusableName{"ProductTypeCell"};

    explicit ProductTypeCell(const ui::Rect& frame = {});
    explicit ProductTypeCell(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::Label>& labelType();

    // The group's value equal to optionValue; the group's first value while nothing is chosen or
    // when the group does not hold the chosen value; no text for a group without values.
    virtual void bindData(const OptionGroups& with, const std::optional<std::string>& optionValue);

protected:
    void build() override { setupUI(); }

private:
    void setupUI();

    std::shared_ptr<ui::Label> labelType_;
};

}  // namespace quelvo
