/*
 * Lists rows by section inside a scroll view. loadSections asks the data source and delegate for
 * counts and heights and caches them in sections_. updateGeometry stacks the sections into y
 * positions and sets the content size. layoutSubviews picks the rows that meet the bounds and gets
 * their cells from the data source. It measures self-sizing rows and repeats while heights change,
 * then frames the cells and section views. reloadData and the height setters only mark state
 * stale; the work runs at the next layout, or earlier when counts or row rects are asked for.
 * Selection is one optional index path, pushed to its cell when that cell is visible.
 */
#include "platform/ui/TableView.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace ui {

namespace {

// Used when no estimated row height is set, and when a self-sizing cell measures nothing.
constexpr double fallbackRowHeight = 44;
// The gap a grouped table leaves for a section header or footer that has no view.
constexpr double groupedGap = 18;
// Rounds of measuring self-sizing rows in one layout pass before settling for what is known.
constexpr int maxSizingRounds = 8;

}  // namespace

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {
    setBackgroundColor(Color::white());
}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // Counts and heights come from the data source, so the cached sections must be rebuilt.
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    delegate_ = delegate;
    // The same object also serves as the scroll view's delegate.
    ScrollView::setDelegate(delegate);
    reloadData();
}

void TableView::setRowHeight(double height) {
    // Row and section heights are read only when sections are loaded, so each height setter forces
    // a reload.
    rowHeight_ = height;
    reloadData();
}

void TableView::setEstimatedRowHeight(double height) {
    estimatedRowHeight_ = height;
    reloadData();
}

void TableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = height;
    reloadData();
}

void TableView::setSectionFooterHeight(double height) {
    sectionFooterHeight_ = height;
    reloadData();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    // The old footer is removed only if it is still this table's subview.
    if (tableFooterView_ && tableFooterView_->superview().get() == this) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    // The footer's place depends on the content height, which updateGeometry works out during
    // layout.
    setNeedsLayout();
}

void TableView::setAllowsSelection(bool allows) {
    allowsSelection_ = allows;
    // Turning selection off also clears the current selection.
    if (!allows && selectedRow_) deselectRow(*selectedRow_);
}

void TableView::registerCell(const std::string& identifier, std::function<std::shared_ptr<TableViewCell>()> factory) {
    visible_.queue().registerFactory(identifier, std::move(factory));
}

void TableView::registerNib(const Nib& nib, const std::string& identifier) {
    registerCell(identifier, [nib, identifier]() -> std::shared_ptr<TableViewCell> {
        auto views = nib.instantiate();
        // Only the nib's first top-level view is considered.
        auto cell = views.empty() ? nullptr : std::dynamic_pointer_cast<TableViewCell>(views.front());
        if (!cell)
            reuseFailure("invalid nib registered for identifier (" + identifier +
                         ") - nib must contain one top level object which must be a table view cell");
        // Stamps the identifier on each cell this factory makes.
        cell->reuseIdentifier_ = identifier;
        return cell;
    });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier, const IndexPath&) {
    auto cell = visible_.queue().dequeue(identifier);
    if (!cell)
        reuseFailure("unable to dequeue a cell with identifier " + identifier +
                     " - must register a nib or a class for the identifier");
    return cell;
}

void TableView::reloadData() {
    // needsReload_ makes the count getters reload on demand; cellsStale_ makes the next layout
    // recycle every cell.
    needsReload_ = true;
    cellsStale_ = true;
    setNeedsLayout();
}

int TableView::numberOfSections() const {
    // const_cast lets a const count query load the sections on demand.
    if (needsReload_) const_cast<TableView*>(this)->loadSections();
    return int(sections_.size());
}

int TableView::numberOfRows(int section) const {
    if (needsReload_) const_cast<TableView*>(this)->loadSections();
    // A section out of range has no rows.
    return section >= 0 && section < int(sections_.size()) ? sections_[section].rows : 0;
}

double TableView::resolvedSupplementaryHeight(std::optional<double> given, double setting,
                                              const std::shared_ptr<View>& view) const {
    // A delegate value overrides the table-wide setting, and a negative result means the height
    // comes from the view. For example, with a setting of -1 and no view, a grouped table gets 18
    // and a plain one gets 0.
    double height = given.value_or(setting);
    if (height >= 0) return height;
    if (view) {
        // Fits the view to the table's width, with height left free.
        double fitted = view->systemLayoutSizeFitting({bounds().width(), 0}, LayoutPriority::required,
                                                      LayoutPriority::fittingSizeLevel)
                            .height;
        // A view that fits to nothing keeps its own frame height.
        return fitted > 0 ? fitted : view->frame().height();
    }
    return style_ == TableViewStyle::grouped ? groupedGap : 0;
}

// Asks the data source and the delegate for the shape of the table: counts, section heights and
// row heights. Uniform rows cost nothing per row, so a long list is as cheap as a short one.
void TableView::loadSections() {
    // Cleared before any calls go out, so the count getters do not start another load.
    needsReload_ = false;
    sections_.clear();
    auto source = dataSource_.lock();
    // Without a data source the table is empty.
    if (!source) return;
    auto delegate = delegate_.lock();
    // Negative counts from the data source become 0.
    int count = std::max(0, source->numberOfSections(*this));
    sections_.resize(count);
    // Self-sizing rows use this as their height until they are measured.
    double estimate = estimatedRowHeight_ > 0 ? estimatedRowHeight_ : fallbackRowHeight;
    for (int s = 0; s < count; ++s) {
        Section& section = sections_[s];
        section.rows = std::max(0, source->numberOfRowsInSection(*this, s));
        // The section views are asked for only when their height is to come from them.
        auto sectionHeight = [&](std::optional<double> given, double setting, bool header) {
            std::shared_ptr<View> view;
            // A section view is asked for only when its height is negative, since only then does
            // the height come from it.
            if (given.value_or(setting) < 0 && delegate)
                view = header ? delegate->viewForHeaderInSection(*this, s) : delegate->viewForFooterInSection(*this, s);
            return resolvedSupplementaryHeight(given, setting, view);
        };
        section.header = sectionHeight(delegate ? delegate->heightForHeaderInSection(*this, s) : std::nullopt,
                                       sectionHeaderHeight_, true);
        section.footer = sectionHeight(delegate ? delegate->heightForFooterInSection(*this, s) : std::nullopt,
                                       sectionFooterHeight_, false);
        if (section.rows == 0) continue;
        // A delegate that gives heights is asked for every row, as the rows' places depend on all of them.
        std::optional<double> first = delegate ? delegate->heightForRowAt(*this, IndexPath(0, s)) : std::nullopt;
        double uniform = first.value_or(rowHeight_);
        // If the delegate gives nothing for row 0 and rowHeight_ is non-negative, the whole
        // section is uniform and the delegate is not asked about other rows. For example,
        // rowHeight_ 44 makes every row 44 and stores no per-row array.
        if (!first && uniform >= 0) {
            section.uniformHeight = uniform;
            continue;
        }
        section.heights.resize(section.rows);
        section.measured.assign(section.rows, false);
        for (int r = 0; r < section.rows; ++r) {
            // Row 0 reuses the answer already fetched; rows the delegate leaves unanswered fall
            // back to rowHeight_.
            double h = r == 0 || !delegate ? uniform : delegate->heightForRowAt(*this, IndexPath(r, s)).value_or(rowHeight_);
            // A negative height marks the row as self-sizing: it keeps the estimate and stays
            // unmeasured.
            if (h < 0) {
                section.selfSizing = true;
                h = estimate;
            } else {
                section.measured[r] = true;
            }
            section.heights[r] = h;
        }
    }
}

double TableView::rowsHeight(Section& section) {
    if (section.heights.empty()) return section.rows * section.uniformHeight;
    return rowTop(section, section.rows);
}

double TableView::rowTop(Section& section, int row) {
    if (section.heights.empty()) return row * section.uniformHeight;
    // Prefix sums are rebuilt only after heights change. tops holds rows + 1 entries: heights 10,
    // 20, 30 give 0, 10, 30, 60, and the last entry is the section's total.
    if (section.topsDirty) {
        section.tops.resize(section.rows + 1);
        section.tops[0] = 0;
        for (int r = 0; r < section.rows; ++r) section.tops[r + 1] = section.tops[r] + section.heights[r];
        section.topsDirty = false;
    }
    // Row indexes are clamped into 0..rows.
    return section.tops[std::clamp(row, 0, section.rows)];
}

double TableView::rowHeightAt(const Section& section, int row) const {
    // The caller must pass a row in range when per-row heights exist.
    return section.heights.empty() ? section.uniformHeight : section.heights[row];
}

void TableView::updateGeometry() {
    double y = 0;
    for (auto& section : sections_) {
        section.top = y;
        // Each section is laid out as header, then rows, then footer, with the next section
        // starting directly below.
        y += section.header + rowsHeight(section) + section.footer;
    }
    double footerHeight = tableFooterView_ ? tableFooterView_->frame().height() : 0;
    // The footer view keeps its own height and takes the table's width, below the last section.
    if (tableFooterView_) tableFooterView_->setFrame({0, y, bounds().width(), footerHeight});
    contentHeight_ = y + footerHeight;
    setContentSize({bounds().width(), contentHeight_});
}

std::pair<int, int> TableView::rowRange(Section& section, double minY, double maxY) {
    double rowsTop = section.top + section.header;
    // Returns a half-open range [first, last); an empty section, or one lying wholly above or
    // below the band, yields {0, 0}.
    if (section.rows == 0 || maxY <= rowsTop || minY >= rowsTop + rowsHeight(section)) return {0, 0};
    double from = minY - rowsTop, to = maxY - rowsTop;
    if (section.heights.empty()) {
        // Uniform rows of zero height match nothing.
        if (section.uniformHeight <= 0) return {0, 0};
        // With uniform rows of 44, from 100 and to 200 give first floor(2.27) = 2 and last
        // ceil(4.55) = 5, so rows 2, 3 and 4.
        int first = std::max(0, int(std::floor(from / section.uniformHeight)));
        int last = std::min(section.rows, int(std::ceil(to / section.uniformHeight)));
        return {first, std::max(first, last)};
    }
    // Makes sure tops is built before the searches read it.
    rowTop(section, 0);
    // tops[r + 1] is the bottom of row r: the first row ending below `from`, up to the first row starting at `to`.
    auto begin = section.tops.begin();
    // With tops 0, 10, 30, 60 and from 15, the first entry above 15 is tops[2] = 30, so first is
    // 1: row 1 spans 10 to 30.
    int first = int(std::upper_bound(begin + 1, section.tops.end(), from) - begin) - 1;
    // With the same tops and to 35, no entry among tops[0..2] is 35 or more, so last is 3. With to
    // 30, last is 2, so a row starting exactly at the band's bottom is left out.
    int last = int(std::lower_bound(begin, begin + section.rows, to) - begin);
    return {std::clamp(first, 0, section.rows), std::clamp(last, 0, section.rows)};
}

Rect TableView::rectForRow(const IndexPath& indexPath) {
    if (needsReload_) loadSections();
    if (indexPath.section() < 0 || indexPath.section() >= int(sections_.size())) return {};
    // Geometry is rebuilt on each call, so tops and section tops match the current heights.
    updateGeometry();
    Section& section = sections_[indexPath.section()];
    // An invalid path gives an empty rect, which scrollToRow treats as nothing to do.
    if (indexPath.row() < 0 || indexPath.row() >= section.rows) return {};
    return {0, section.top + section.header + rowTop(section, indexPath.row()), bounds().width(),
            rowHeightAt(section, indexPath.row())};
}

std::optional<IndexPath> TableView::indexPathForRow(Point point) {
    if (needsReload_) loadSections();
    updateGeometry();
    for (int s = 0; s < int(sections_.size()); ++s) {
        // A band a hair tall around the point's y narrows the search to candidate rows; each
        // candidate's full rect then decides.
        auto [first, last] = rowRange(sections_[s], point.y, point.y + 1e-9);
        for (int r = first; r < last; ++r)
            if (rectForRow(IndexPath(r, s)).contains(point)) return IndexPath(r, s);
    }
    return std::nullopt;
}

std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& indexPath) {
    auto source = dataSource_.lock();
    // No data source, or a cell it fails to return, is reported through reuseFailure.
    auto cell = source ? source->cellForRowAt(*this, indexPath) : nullptr;
    if (!cell)
        reuseFailure("table view data source returned no cell for row " + std::to_string(indexPath.row()) +
                     " in section " + std::to_string(indexPath.section()));
    return cell;
}

// Sizes a self-sizing row from its cell's constraints; returns whether its height changed.
bool TableView::measureSelfSizing(TableViewCell& cell, const IndexPath& indexPath) {
    Section& section = sections_[indexPath.section()];
    // Each self-sizing row is fitted once until rowNeedsSizing clears its flag; rows in uniform
    // sections never are.
    if (!section.selfSizing || section.measured[indexPath.row()]) return false;
    section.measured[indexPath.row()] = true;
    double width = bounds().width();
    // The cell takes the table's width before fitting, so its constraints resolve at that width.
    cell.setFrame({0, 0, width, cell.frame().height()});
    double height = cell.contentView()
                        ->systemLayoutSizeFitting({width, 0}, LayoutPriority::required, LayoutPriority::fittingSizeLevel)
                        .height;
    // A cell that fits to no height is given 44.
    if (height <= 0) height = fallbackRowHeight;
    // An unchanged height reports no change, which lets the layout loop stop.
    if (height == section.heights[indexPath.row()]) return false;
    section.heights[indexPath.row()] = height;
    // tops is rebuilt on the next rowTop call.
    section.topsDirty = true;
    return true;
}

void TableView::rowNeedsSizing(const TableViewCell& cell) {
    auto indexPath = visible_.indexPath(cell);
    // Ignored for cells that are not visible and while a reload is pending.
    if (!indexPath || needsReload_ || cellsStale_) return;
    Section& section = sections_[indexPath->section()];
    if (!section.selfSizing) return;
    // Clearing the flag makes the next layout fit this row again.
    section.measured[indexPath->row()] = false;
    setNeedsLayout();
}

void TableView::layoutSubviews() {
    if (cellsStale_) {
        cellsStale_ = false;
        // Every row is asked for anew: the old cells go back to the queue first, so the data
        // source gets them again.
        visible_.recycleAll();
        // Section views are dropped too; layoutSectionViews asks the delegate for them again.
        for (auto& [section, view] : headers_) view->removeFromSuperview();
        for (auto& [section, view] : footers_) view->removeFromSuperview();
        headers_.clear();
        footers_.clear();
        loadSections();
        // A selection whose row no longer exists is dropped.
        if (selectedRow_ && (selectedRow_->section() >= int(sections_.size()) ||
                             selectedRow_->row() >= sections_[selectedRow_->section()].rows))
            selectedRow_.reset();
    }

    if (needsReload_) loadSections();

    std::set<IndexPath> wanted;
    std::vector<IndexPath> appearing;
    // Measuring can change heights, and with them which rows fall in view, so the pass repeats, up
    // to eight rounds. For example, a row estimated at 44 that measures 100 may push later rows
    // out of view, and the next round leaves them out.
    for (int round = 0; round < maxSizingRounds; ++round) {
        updateGeometry();
        Rect visibleRect = bounds();
        // Bounds serve as the visible rect in content coordinates, as the row rects are.
        double minY = visibleRect.minY(), maxY = visibleRect.maxY();
        wanted.clear();
        for (int s = 0; s < int(sections_.size()); ++s) {
            auto [first, last] = rowRange(sections_[s], minY, maxY);
            for (int r = first; r < last; ++r)
                if (rowHeightAt(sections_[s], r) > 0) wanted.insert(IndexPath(r, s));
        }
        // The visible set is cut down to the wanted rows before any new cell is asked for.
        visible_.keepOnly(wanted, appearing);

        bool resized = false;
        for (auto& indexPath : wanted) {
            auto cell = visible_.cell(indexPath);
            if (!cell) {
                cell = makeCell(indexPath);
                visible_.add(indexPath, cell, appearing);
            }
            // Shown rows too: one may have asked to be measured again.
            resized = measureSelfSizing(*cell, indexPath) || resized;
        }
        if (!resized) break;
    }

    for (auto& [indexPath, cell] : visible_) {
        cell->setFrame(rectForRow(indexPath));
        // A cell takes the table's separator inset unless it set its own.
        if (!cell->separatorInsetSet_) cell->separatorInset_ = separatorInset_;
        // Index 0 keeps cells behind the section views and the footer view.
        if (cell->superview().get() != this) insertSubview(cell, 0);
    }
    layoutSectionViews(bounds().minY(), bounds().maxY());

    auto delegate = delegate_.lock();
    // Rows that appeared in this pass are announced, with the delegate's willDisplay called for
    // each.
    visible_.announce(appearing, selectedRow_, [&](TableViewCell& cell, const IndexPath& indexPath) {
        if (delegate) delegate->willDisplay(*this, cell, indexPath);
    });
}

void TableView::layoutSectionViews(double minY, double maxY) {
    auto delegate = delegate_.lock();
    // A section view exists only while its height is positive and it overlaps the band; it is
    // removed once it leaves.
    auto place = [&](std::map<int, std::shared_ptr<View>>& shown, bool header) {
        for (int s = 0; s < int(sections_.size()); ++s) {
            Section& section = sections_[s];
            double height = header ? section.header : section.footer;
            // The footer sits below the section's header and rows.
            double top = header ? section.top : section.top + section.header + rowsHeight(section);
            bool inView = height > 0 && top < maxY && top + height > minY;
            auto found = shown.find(s);
            if (!inView) {
                if (found != shown.end()) {
                    found->second->removeFromSuperview();
                    shown.erase(found);
                }
                continue;
            }
            if (found == shown.end()) {
                auto view = !delegate ? nullptr
                            : header  ? delegate->viewForHeaderInSection(*this, s)
                                      : delegate->viewForFooterInSection(*this, s);
                // If the delegate gives no view, the section's gap is left empty.
                if (!view) continue;
                found = shown.emplace(s, view).first;
                addSubview(view);
            }
            found->second->setFrame({0, top, bounds().width(), height});
        }
    };
    place(headers_, true);
    place(footers_, false);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& indexPath) const {
    return visible_.cell(indexPath);
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const { return visible_.cells(); }

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const { return visible_.indexPaths(); }

std::optional<IndexPath> TableView::indexPath(const TableViewCell& cell) const { return visible_.indexPath(cell); }

void TableView::selectRow(const std::optional<IndexPath>& indexPath, bool animated, TableViewScrollPosition position) {
    // The old selection is cleared first, even when the new path is null or invalid, so
    // selectRow(nullopt) acts as a deselect.
    if (selectedRow_ && selectedRow_ != indexPath) deselectRow(*selectedRow_, animated);
    if (!indexPath || !allowsSelection_) return;
    // These count getters may load the sections first.
    if (indexPath->section() < 0 || indexPath->section() >= numberOfSections() || indexPath->row() < 0 ||
        indexPath->row() >= numberOfRows(indexPath->section()))
        return;
    selectedRow_ = indexPath;
    // Only a visible cell is told it is selected.
    if (auto cell = cellForRow(*indexPath)) cell->setSelected(true, animated);
    if (position != TableViewScrollPosition::none) scrollToRow(*indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated) {
    // Only the current selection can be deselected.
    if (selectedRow_ != indexPath) return;
    selectedRow_.reset();
    if (auto cell = cellForRow(indexPath)) cell->setSelected(false, animated);
}

void TableView::scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated) {
    Rect row = rectForRow(indexPath);
    if (row.isEmpty()) return;
    Rect view = bounds();
    double y = view.minY();
    switch (position) {
        case TableViewScrollPosition::top: y = row.minY(); break;
        case TableViewScrollPosition::middle: y = row.midY() - view.height() / 2; break;
        case TableViewScrollPosition::bottom: y = row.maxY() - view.height(); break;
        // With no position given, the table scrolls only as far as needed. For example, with a
        // view spanning 0 to 500 and a row spanning 480 to 524, y becomes 24.
        case TableViewScrollPosition::none:
            if (row.minY() < view.minY())
                y = row.minY();
            else if (row.maxY() > view.maxY())
                y = row.maxY() - view.height();
            break;
    }
    EdgeInsets inset = contentInset();
    // The offset stays within the content plus its insets; when the content is shorter than the
    // view, the only offset allowed is -inset.top.
    double maxY = std::max(-inset.top, contentHeight_ + inset.bottom - view.height());
    y = std::clamp(y, -inset.top, maxY);
    setContentOffset({contentOffset().x, y}, animated);
}

bool TableView::handleTap(Point point) {
    if (!allowsSelection_) return false;
    auto indexPath = indexPathForRow(point);
    if (!indexPath) return false;
    // Holds a strong reference to the table for the rest of the call, while the delegate runs;
    // shared_from_this requires the table to be owned by a shared_ptr.
    auto keepAlive = shared_from_this();
    selectRow(indexPath);
    // The delegate is told after the selection is made, so it sees the new selectedRow_.
    if (auto delegate = delegate_.lock()) delegate->didSelectRowAt(*this, *indexPath);
    return true;
}

}  // namespace ui
