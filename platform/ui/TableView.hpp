#pragma once

#include "platform/ui/IndexPath.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TableViewCell.hpp"
#include "platform/ui/VisibleCells.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ui {

class TableView;

// Answers what the table shows.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView& tableView) { return 1; }
    virtual int numberOfRowsInSection(TableView& tableView, int section) = 0;
    // Usually a cell from dequeueReusableCell; a data source that gives none stops the process.
    virtual std::shared_ptr<TableViewCell> cellForRowAt(TableView& tableView, const IndexPath& indexPath) = 0;
};

// Sizes, section views and news of the table; every member is optional. A height of none means
// "not given": the table's own setting applies.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<double> heightForRowAt(TableView& tableView, const IndexPath& indexPath) { return {}; }
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, int section) { return nullptr; }
    virtual std::optional<double> heightForHeaderInSection(TableView& tableView, int section) { return {}; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView& tableView, int section) { return nullptr; }
    virtual std::optional<double> heightForFooterInSection(TableView& tableView, int section) { return {}; }
    // A row is about to come into view (also after reloadData for rows still in view).
    virtual void willDisplay(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {}
    virtual void didSelectRowAt(TableView& tableView, const IndexPath& indexPath) {}
};

enum class TableViewStyle : int { plain = 0, grouped = 1 };
enum class TableViewCellSeparatorStyle : int { none = 0, singleLine = 1 };
enum class TableViewScrollPosition : int { none = 0, top = 1, middle = 2, bottom = 3 };

// Rows in sections, stacked vertically, each with an optional header and footer, then the table
// footer view. Only the rows inside the visible rect exist as cells; a row leaving the view gives
// its cell back for reuse under its identifier. Rows are laid out by layoutSubviews, so the cells
// of a reload or a scroll appear with the next layout pass.
class TableView : public ScrollView {
public:
    // For heights: size the row (or section view) from its constraints.
    static constexpr double automaticDimension = -1;

    explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::plain);

    TableViewStyle style() const { return style_; }

    // Both held weakly.
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

    // Fixed (44 by default) or automaticDimension for rows that size themselves.
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    // The height assumed for a self-sizing row before it has been shown.
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    // automaticDimension by default: the section view's own height, or none without a view
    // (grouped tables keep a small gap).
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height);

    TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style) { separatorStyle_ = style; }
    const std::shared_ptr<const Color>& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(std::shared_ptr<const Color> color) { separatorColor_ = std::move(color); }
    // The default for cells that set none of their own.
    EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& insets) { separatorInset_ = insets; }

    // Below the last section, as wide as the table, as high as its frame.
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);

    // ---- Cells.
    // Cells of the class are made as Cell(style, identifier) when it has that constructor, else Cell().
    template <typename Cell>
        requires std::is_base_of_v<TableViewCell, Cell>
    void registerClass(const std::string& identifier) {
        registerCell(identifier, [identifier] {
            std::shared_ptr<TableViewCell> cell;
            if constexpr (std::is_constructible_v<Cell, TableViewCellStyle, std::string>)
                cell = std::make_shared<Cell>(TableViewCellStyle::default_, identifier);
            else
                cell = std::make_shared<Cell>();
            cell->reuseIdentifier_ = identifier;
            return cell;
        });
    }
    // Cells made from the nib's first top-level view, which must be a TableViewCell.
    void registerNib(const Nib& nib, const std::string& identifier);
    // The common ground of class and nib registration: cells made by `factory`.
    void registerCell(const std::string& identifier, std::function<std::shared_ptr<TableViewCell>()> factory);
    // A cell given back by a row that left the view, or a new one. An identifier nobody registered
    // stops the process.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);

    void reloadData();
    int numberOfSections() const;
    int numberOfRows(int section) const;

    // The cell of a row in view, or none.
    std::shared_ptr<TableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPath(const TableViewCell& cell) const;
    // In the table's content coordinates.
    Rect rectForRow(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForRow(Point point);

    // ---- Selection: one row at a time; it stays selected until another row is selected or
    // the row is deselected, also across scrolling and reloads.
    std::optional<IndexPath> indexPathForSelectedRow() const { return selectedRow_; }
    // Selection in code tells the delegate nothing.
    void selectRow(const std::optional<IndexPath>& indexPath, bool animated = false,
                   TableViewScrollPosition position = TableViewScrollPosition::none);
    void deselectRow(const IndexPath& indexPath, bool animated = false);

    void scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated = false);

    // A tap on a row selects it and tells the delegate (a control inside the row takes its own taps).
    bool handleTap(Point point) override;
    void layoutSubviews() override;

private:
    friend class TableViewCell;
    // A shown self-sizing row whose cell changed its content: measured again at the next layout.
    void rowNeedsSizing(const TableViewCell& cell);

    struct Section {
        int rows = 0;
        double top = 0;
        double header = 0;
        double footer = 0;
        // Uniform rows when `heights` is empty.
        double uniformHeight = 0;
        std::vector<double> heights;
        std::vector<double> tops;
        bool topsDirty = true;
        // Self-sizing rows get measured as they come into view.
        bool selfSizing = false;
        std::vector<bool> measured;
    };

    void loadSections();
    void updateGeometry();
    double rowsHeight(Section& section);
    double rowTop(Section& section, int row);
    double rowHeightAt(const Section& section, int row) const;
    // The rows of a section whose rects meet [minY, maxY) in content coordinates.
    std::pair<int, int> rowRange(Section& section, double minY, double maxY);
    double resolvedSupplementaryHeight(std::optional<double> given, double setting,
                                       const std::shared_ptr<View>& view) const;
    std::shared_ptr<TableViewCell> makeCell(const IndexPath& indexPath);
    bool measureSelfSizing(TableViewCell& cell, const IndexPath& indexPath);
    void layoutSectionViews(double minY, double maxY);

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    double rowHeight_ = 44;
    double estimatedRowHeight_ = automaticDimension;
    double sectionHeaderHeight_ = automaticDimension;
    double sectionFooterHeight_ = automaticDimension;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::singleLine;
    std::shared_ptr<const Color> separatorColor_;
    EdgeInsets separatorInset_{0, 15, 0, 0};
    std::shared_ptr<View> tableFooterView_;
    bool allowsSelection_ = true;

    VisibleCells<TableViewCell> visible_;
    // Counts and heights are to be asked again; the cells in view are to be asked again.
    bool needsReload_ = true;
    bool cellsStale_ = true;
    std::vector<Section> sections_;
    double contentHeight_ = 0;
    std::map<int, std::shared_ptr<View>> headers_;
    std::map<int, std::shared_ptr<View>> footers_;
    std::optional<IndexPath> selectedRow_;
};

}  // namespace ui
