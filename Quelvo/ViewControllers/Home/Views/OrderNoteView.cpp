/*
 * Lays out the note row: a title label over a rounded text field, each created lazily after
 * buildIfNeeded. setupUI stacks them vertically with fixed gaps. The view holds no behaviour of
 * its own.
 */
#include "Quelvo/ViewControllers/Home/Views/OrderNoteView.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

namespace quelvo {

OrderNoteView::OrderNoteView(const ui::Rect& frame) : BuiltWhenOwned(frame) {}

OrderNoteView::OrderNoteView(const ui::Coder&) { fatal("init(coder:) has not been implemented"); }

const std::shared_ptr<ui::Label>& OrderNoteView::labelTitle() {
    buildIfNeeded();
    if (!labelTitle_) {
        labelTitle_ = std::make_shared<ui::Label>();
        labelTitle_->setText("Ghi chú");
        labelTitle_->setTextAlignment(ui::TextAlignment::left);
        labelTitle_->setTextColor(Colors::authenticateColor());
        labelTitle_->setFont(ui::Font::systemFont(15, ui::Font::Weight::medium));
    }
    return labelTitle_;
}

const std::shared_ptr<ui::TextField>& OrderNoteView::noteTextField() {
    buildIfNeeded();
    if (!noteTextField_) {
        noteTextField_ = std::make_shared<ui::TextField>();
        noteTextField_->setPlaceholder("Bạn có dặn dò gì không?");
        noteTextField_->setTextColor(Colors::normalTextColor());
        noteTextField_->setBackgroundColor(Colors::customGaryColor());
        // Placeholder and text are centred on a grey, rounded background.
        noteTextField_->setTextAlignment(ui::TextAlignment::center);
        noteTextField_->layer().setCornerRadius(5);
    }
    return noteTextField_;
}

void OrderNoteView::setupUI() {
    addSubviews(*this, {labelTitle(), noteTextField()});
    layout::make(labelTitle(), [](layout::Maker& m) {
        // Only top and leading are set, so the label keeps its natural width.
        m.top.equalToSuperview().offset(heightRatio(10));
        m.leading.equalToSuperview().offset(widthRatio(15));
    });
    auto title = labelTitle();
    layout::make(noteTextField(), [&](layout::Maker& m) {
        // The field's fixed height and the gaps give the row its height: 10, then the title, then
        // 5 + 35 + 20, in height units.
        m.height.equalTo(heightRatio(35));
        m.top.equalTo(layout::anchor(title).bottom).offset(heightRatio(5));
        m.bottom.equalToSuperview().offset(-heightRatio(20));
        // Inset 30 width units from both sides.
        m.leading.trailing.equalToSuperview().inset(widthRatio(30));
    });
}

}  // namespace quelvo
