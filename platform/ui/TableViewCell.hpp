#pragma once

#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"

#include <memory>
#include <string>

namespace ui {

// `default_` stands for the platform's `default`, a reserved word here.
enum class TableViewCellStyle : int { default_ = 0, value1 = 1, value2 = 2, subtitle = 3 };
enum class TableViewCellSelectionStyle : int { none = 0, blue = 1, gray = 2, default_ = 3 };

// A row of a table. Subclasses put their views in `contentView`, which fills the cell; the default
// style shows `textLabel` there.
class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::default_, std::string reuseIdentifier = {});

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    TableViewCellStyle style() const { return style_; }

    const std::shared_ptr<View>& contentView() const;
    // Made on first use and put in the content view.
    const std::shared_ptr<Label>& textLabel() const;

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false) { selected_ = selected; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false) { highlighted_ = highlighted; }
    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { selectionStyle_ = style; }
    // Where this row's separator starts and ends; the table's inset unless set.
    EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& insets) {
        separatorInset_ = insets;
        separatorInsetSet_ = true;
    }

    // Just before the table hands the cell out again: subclasses clear what a row left behind.
    virtual void prepareForReuse() {}

    // Also asks a self-sizing row of its table to be measured again, as its content changed after
    // the table sized it (a cell that fills itself on a later turn calls it once filled).
    void invalidateIntrinsicContentSize() override;

    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    friend class TableView;
    void attachContentView() const;

    std::string reuseIdentifier_;
    TableViewCellStyle style_;
    std::shared_ptr<View> contentView_;
    mutable std::shared_ptr<Label> textLabel_;
    bool selected_ = false;
    bool highlighted_ = false;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::default_;
    EdgeInsets separatorInset_{0, 15, 0, 0};
    bool separatorInsetSet_ = false;
};

}  // namespace ui
