#include "platform/ui/TableViewCell.hpp"

#include "platform/ui/TableView.hpp"

#include <algorithm>

namespace ui {

namespace {
constexpr double textLabelMargin = 16;
}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, 44}),
      reuseIdentifier_(std::move(reuseIdentifier)),
      style_(style),
      contentView_(std::make_shared<View>(Rect{0, 0, 320, 44})) {
    setBackgroundColor(Color::white());
}

// A view under construction cannot be a parent yet, so the content view joins the cell once the
// cell is owned: on first use, or when the cell enters a tree or lays out.
void TableViewCell::attachContentView() const {
    if (contentView_->superview().get() == this || weak_from_this().expired()) return;
    auto self = std::const_pointer_cast<View>(shared_from_this());
    self->insertSubview(contentView_, 0);
    contentView_->setFrame(bounds());
}

const std::shared_ptr<View>& TableViewCell::contentView() const {
    attachContentView();
    return contentView_;
}

const std::shared_ptr<Label>& TableViewCell::textLabel() const {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        contentView_->addSubview(textLabel_);
        textLabel_->setFrame(contentView_->bounds().insetBy(textLabelMargin, 0));
    }
    attachContentView();
    return textLabel_;
}

void TableViewCell::didMoveToSuperview() { attachContentView(); }

void TableViewCell::invalidateIntrinsicContentSize() {
    View::invalidateIntrinsicContentSize();
    if (auto table = std::dynamic_pointer_cast<TableView>(superview())) table->rowNeedsSizing(*this);
}

void TableViewCell::layoutSubviews() {
    attachContentView();
    contentView_->setFrame(bounds());
    if (textLabel_) {
        Rect area = contentView_->bounds();
        textLabel_->setFrame({area.minX() + textLabelMargin, area.minY(),
                              std::max(0.0, area.width() - 2 * textLabelMargin), area.height()});
    }
}

}  // namespace ui
