/*
 * Shared set-up for the table and collection tests: a key window with a driver, a cell that counts
 * reuses, and Rows. Rows is a table data source and delegate whose answers tests change through
 * its public fields, and whose log records displays, selections and scroll offsets in order.
 * makeTable registers the counting cell, makes Rows both source and delegate and lays the table
 * out, so checks can run straight after it.
 */
#pragma once

#include "platform/testing/Driver.hpp"
#include "platform/ui/CollectionView.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/Window.hpp"
#include "tests/support/MainLoopFixture.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lists_test {

using Log = std::vector<std::string>;

// Section comes first, then row, so row 10 of section 0 prints as "0.10"; log entries and traces
// all use this form.
inline std::string name(const ui::IndexPath& indexPath) {
    return std::to_string(indexPath.section()) + "." + std::to_string(indexPath.row());
}

// A cell that counts how often it was made ready for reuse and shows its row.
class CountingCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    // A row of -1 marks a cell that was handed back but not yet given its next row.
    void prepareForReuse() override {
        ++reuses;
        row = -1;
    }
    int reuses = 0;
    int row = -1;
};

// A table source and delegate over per-section row counts; logs cells made, displays and selections.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    explicit Rows(std::vector<int> counts) : counts(std::move(counts)) {}

    int numberOfSections(ui::TableView&) override { return int(counts.size()); }
    int numberOfRowsInSection(ui::TableView&, int section) override { return counts[section]; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, const ui::IndexPath& indexPath) override {
        // The cast holds only while "CountingCell" is registered with CountingCell or a subclass.
        // configure runs after the default text is set, so it can replace it.
        auto cell = std::static_pointer_cast<CountingCell>(table.dequeueReusableCell("CountingCell", indexPath));
        cell->row = indexPath.row();
        cell->textLabel()->setText("Row " + name(indexPath));
        if (configure) configure(*cell, indexPath);
        ++made;
        return cell;
    }
    std::optional<double> heightForRowAt(ui::TableView&, const ui::IndexPath& indexPath) override {
        // With no heights function there is no answer, and the table's own row height applies.
        return heights ? std::optional<double>(heights(indexPath)) : std::nullopt;
    }
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int section) override {
        // Any set header height, zero included, gets an empty header view; an unset one gets
        // neither view nor height.
        return headerHeight ? std::make_shared<ui::View>() : nullptr;
    }
    std::optional<double> heightForHeaderInSection(ui::TableView&, int) override { return headerHeight; }
    void willDisplay(ui::TableView&, ui::TableViewCell&, const ui::IndexPath& indexPath) override {
        log.push_back("display " + name(indexPath));
    }
    void didSelectRowAt(ui::TableView&, const ui::IndexPath& indexPath) override {
        log.push_back("select " + name(indexPath));
    }
    void scrollViewDidScroll(ui::ScrollView& scrollView) override {
        // Only the vertical offset is logged, cut to whole points.
        log.push_back("scroll " + std::to_string(int(scrollView.contentOffset().y)));
    }

    std::vector<int> counts;
    std::function<double(const ui::IndexPath&)> heights;
    std::function<void(CountingCell&, const ui::IndexPath&)> configure;
    std::optional<double> headerHeight;
    Log log;
    int made = 0;
};

// A key window on the 375 × 812 screen and a driver.
class ListsFixture : public testsupport::MainLoopFixture {
protected:
    void SetUp() override {
        MainLoopFixture::SetUp();
        // The window is made key and visible before the driver is built over it.
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, 812});
        window->makeKeyAndVisible();
        driver = std::make_unique<ui::testing::Driver>(window);
    }

    // A 375 × 440 table over `rows`, laid out.
    std::shared_ptr<ui::TableView> makeTable(const std::shared_ptr<Rows>& rows,
                                             ui::TableViewStyle style = ui::TableViewStyle::plain) {
        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 375, 440}, style);
        table->registerClass<CountingCell>("CountingCell");
        table->setDataSource(rows);
        table->setDelegate(rows);
        window->addSubview(table);
        window->layoutIfNeeded();
        return table;
    }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::testing::Driver> driver;
};

}  // namespace lists_test
