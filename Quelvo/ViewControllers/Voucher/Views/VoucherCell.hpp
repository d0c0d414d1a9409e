#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/TableViewCell.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Coder;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

struct Voucher;

// A row of the voucher list: the voucher's kind, name, code, expiry day and available count, and
// one button. The button reads "Dùng sau" on the voucher applied to the cart (the same Code) and
// "Dùng ngay" on every other; a tap calls the callback of what it reads.
class VoucherCell : public BuiltWhenOwned<ui::TableViewCell> {
public:
    static constexpr ReusableName<VoucherCell> reusableName{"VoucherCell"};

    explicit VoucherCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::default_, std::string reuseIdentifier = {});
    explicit VoucherCell(const ui::Coder& coder);

    // The day part of ExpireDate as the server wrote it: the first piece when the text is split at
    // every "T" (empty pieces dropped); nothing when there is none.
    static std::optional<std::string> expireDay(const Voucher& voucher);

    virtual const std::shared_ptr<ui::ImageView>& imageType();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::Label>& labelCodeCoupon();
    virtual const std::shared_ptr<ui::Label>& labelExpriedDay();
    virtual const std::shared_ptr<ui::Label>& labelAmount();
    virtual const std::shared_ptr<ui::Button>& buttonUseNow();

    std::function<void()> didTapUseNow;
    std::function<void()> didTapUseLater;

    virtual void bindData(const Voucher& with);
    virtual void didTapUseNowButton();

protected:
    void build() override { setupUI(); }

private:
    void setupUI();

    std::shared_ptr<ui::ImageView> imageType_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::Label> labelCodeCoupon_;
    std::shared_ptr<ui::Label> labelExpriedDay_;
    std::shared_ptr<ui::Label> labelAmount_;
    std::shared_ptr<ui::Button> buttonUseNow_;
    bool isUsingLater_ = false;
};

}  // namespace quelvo
