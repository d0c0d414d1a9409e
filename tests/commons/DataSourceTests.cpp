/*
 * Tests the list data providers, the paging data source, and the table and collection data sources
 * built on them. Providers answer section and row counts and items by index path, and stop with a
 * message when asked outside their range. The paging source raises its fetching flag and calls the
 * owner's loadMore only when the last item is asked, and not again until the owner clears the
 * flag. Logging cells and a logging provider write into one log, so the view tests can prove each
 * cell is dequeued, then its item is read, then it is configured.
 */
#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProviderWithSection.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataSource.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/TableViewDataSource.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "tests/commons/CommonsFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commons_test {
namespace {

using quelvo::DataProvider;
using quelvo::DataSource;
using Log = std::vector<std::string>;

// Makes count strings from "item 0" up to "item count-1"; a count of zero gives an empty list.
std::vector<std::string> items(int count) {
    std::vector<std::string> made;
    for (int i = 0; i < count; ++i) made.push_back("item " + std::to_string(i));
    return made;
}

TEST(DataProviders, AnswerOneSectionWithEveryItemAndSectionedOnesAnswerPerSection) {
    DataProvider<std::string> empty;
    EXPECT_EQ(empty.numberOfSections(), 1);
    EXPECT_EQ(empty.numberOfRows(0), 0);

    DataProvider<std::string> three(items(3));
    // A plain provider has one section and ignores the section it is given: section 5 still gives
    // 3, and {2, 7} reads row 2.
    EXPECT_EQ(three.numberOfRows(5), 3);
    EXPECT_EQ(three.item({2, 7}), "item 2");
    // data() hands out the stored vector itself, so the appended item shows up in the count at
    // once.
    three.data().push_back("item 3");
    EXPECT_EQ(three.numberOfRows(0), 4);

    quelvo::DataProviderWithSection<std::string> sections({{"a", "b"}, {"c"}});
    EXPECT_EQ(sections.numberOfSections(), 2);
    EXPECT_EQ(sections.numberOfRows(0), 2);
    EXPECT_EQ(sections.numberOfRows(1), 1);
    // A sectioned provider's item is the whole list of the index path's section, here section 0's
    // two strings.
    EXPECT_EQ(sections.item({1, 0}), (std::vector<std::string>{"a", "b"}));
}

TEST(DataProvidersDeathTest, AnIndexOutsideTheListStopsWithAClearMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DataProvider<std::string> three(items(3));
    // Both row 3 of 3 and row -1 are out of range; the message names the row asked for and the
    // list size.
    EXPECT_DEATH(three.item({3, 0}), "Data provider asked for row 3 of a list of 3");
    EXPECT_DEATH(three.item({-1, 0}), "Data provider asked for row -1 of a list of 3");
    quelvo::DataProviderWithSection<std::string> sections({{"a"}});
    EXPECT_DEATH(sections.item({0, 1}), "Data provider asked for section 1 of a list of 1");
    EXPECT_DEATH(sections.numberOfRows(2), "Data provider asked for section 2 of a list of 1");
    // A data source built without a provider stops at construction rather than at first use.
    EXPECT_DEATH(DataSource<std::string>(nullptr), "A data source needs a data provider");
}

// A paging list: the owner's loadMore, and both flag callbacks, logged in order.
struct Paging {
    // The callbacks capture this, so a Paging must not be copied or moved.
    explicit Paging(int count) : source(std::make_shared<DataProvider<std::string>>(items(count))) {
        source.onFetching = [this] { log.push_back("fetching " + std::to_string(source.isFetching())); };
        source.onChangeReachedLastItem = [this] { log.push_back("reached " + std::to_string(source.isReachedLastItem())); };
        source.loadMore = [this] { log.push_back("loadMore"); };
    }
    DataSource<std::string> source;
    Log log;
};

TEST(Paging, OnlyTheLastItemAsksTheNextPageOnceUntilTheOwnerResetsTheFlag) {
    Paging paging(20);
    // With 20 items the last index is 19, so index 18 asks for nothing.
    paging.source.loadMoreIfNeeded(18);
    EXPECT_TRUE(paging.log.empty());
    paging.source.loadMoreIfNeeded(19);
    EXPECT_EQ(paging.log, (Log{"fetching 1", "loadMore"}));
    // Asking for the last item again while fetching is still set logs nothing.
    paging.source.loadMoreIfNeeded(19);
    EXPECT_EQ(paging.log.size(), 2u);

    // The page arrived: the owner appends, resets the flag; the new last item asks again.
    paging.source.dataProvider()->data().push_back("item 20");
    paging.source.setIsFetching(false);
    // Clearing the flag reports fetching 0; the new last index, 20, then raises it again and calls
    // loadMore.
    paging.source.loadMoreIfNeeded(20);
    EXPECT_EQ(paging.log, (Log{"fetching 1", "loadMore", "fetching 0", "fetching 1", "loadMore"}));

    // Complete: nothing more is asked; every assignment reports, changed or not.
    paging.log.clear();
    paging.source.setIsFetching(false);
    paging.source.setIsFetching(false);
    paging.source.setIsReachedLastItem(true);
    // With the reached flag set, asking for the last item adds neither a fetching entry nor a
    // loadMore.
    paging.source.loadMoreIfNeeded(20);
    EXPECT_EQ(paging.log, (Log{"fetching 0", "fetching 0", "reached 1"}));
}

TEST(Paging, NothingIsAskedOfAnEmptyListOrWithoutLoadMore) {
    Paging empty(0);
    // An empty list has no last item, so -1, 0 and 1 are all ignored.
    for (int index : {-1, 0, 1}) empty.source.loadMoreIfNeeded(index);
    EXPECT_TRUE(empty.log.empty());

    Paging unheard(5);
    // With loadMore cleared, even the last index leaves the fetching flag down.
    unheard.source.loadMore = nullptr;
    unheard.source.loadMoreIfNeeded(4);
    EXPECT_FALSE(unheard.source.isFetching());
    EXPECT_TRUE(unheard.log.empty());
}

// Logs being made or reused, which is what a dequeue does.
class LoggingTableCell : public ui::TableViewCell {
public:
    static constexpr quelvo::ReusableName<LoggingTableCell> reusableName{"LoggingTableCell"};
    LoggingTableCell() { sink->push_back("dequeue"); }
    void prepareForReuse() override { sink->push_back("dequeue"); }
    // SetUp points this at the fixture's log, so it must be set before any cell is made.
    static inline Log* sink = nullptr;
};
class LoggingCollectionCell : public ui::CollectionViewCell {
public:
    static constexpr quelvo::ReusableName<LoggingCollectionCell> reusableName{"LoggingCollectionCell"};
    LoggingCollectionCell() { sink->push_back("dequeue"); }
    void prepareForReuse() override { sink->push_back("dequeue"); }
    static inline Log* sink = nullptr;
};

// A provider that logs each item read.
class LoggingProvider : public DataProvider<std::string> {
public:
    LoggingProvider(std::vector<std::string> data, Log& log) : DataProvider(std::move(data)), log(log) {}
    // Logs the row before reading through the base, which places the item read after the dequeue
    // and before configure.
    std::string item(const ui::IndexPath& indexPath) const override {
        log.push_back("item " + std::to_string(indexPath.row()));
        return DataProvider::item(indexPath);
    }
    Log& log;
};

class DataSources : public CommonsFixture {
protected:
    void SetUp() override {
        CommonsFixture::SetUp();
        LoggingTableCell::sink = &log;
        LoggingCollectionCell::sink = &log;
    }
    // Each cell asked: dequeued, then its item read, then configured with both.
    template <typename Cell>
    auto configureLogger() {
        return [this](const std::shared_ptr<Cell>& cell, const std::string& item, const ui::IndexPath& indexPath) {
            log.push_back("configure " + item + " at " + std::to_string(indexPath.row()));
            // Raw pointers are kept only to compare identity with the cells the view returns
            // later.
            configured.push_back(cell.get());
        };
    }
    static Log expectedOrder(int count) {
        Log expected;
        for (int row = 0; row < count; ++row) {
            expected.push_back("dequeue");
            expected.push_back("item " + std::to_string(row));
            expected.push_back("configure item " + std::to_string(row) + " at " + std::to_string(row));
        }
        return expected;
    }
    Log log;
    std::vector<const ui::View*> configured;
};

TEST_F(DataSources, TableCellsAreDequeuedThenGivenTheirItemAndConfigured) {
    auto tableView = place(std::make_shared<ui::TableView>(), {0, 0, 375, 400});
    quelvo::register_<LoggingTableCell>(*tableView);
    auto provider = std::make_shared<LoggingProvider>(std::vector<std::string>{}, log);
    auto source = std::make_shared<quelvo::TableViewDataSource<LoggingTableCell, std::string>>(provider);
    tableView->setDataSource(source);
    window->layoutIfNeeded();
    // An empty provider still gives one section with no rows, and no cell is asked for.
    EXPECT_EQ(source->numberOfSections(*tableView), 1);
    EXPECT_EQ(source->numberOfRowsInSection(*tableView, 0), 0);
    EXPECT_TRUE(log.empty());

    // Without configureCell the cell comes back as the table made it.
    provider->setData(items(3));
    tableView->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(source->numberOfRowsInSection(*tableView, 4), 3);
    // Without configureCell only the dequeue and item entries appear, one pair per row.
    EXPECT_EQ(log, (Log{"dequeue", "item 0", "dequeue", "item 1", "dequeue", "item 2"}));

    // Set after the first reload, it takes effect for the cells asked next, each the one dequeued.
    log.clear();
    source->configureCell = configureLogger<LoggingTableCell>();
    tableView->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(log, expectedOrder(3));
    // Each configured cell is the same object the table now shows at that row.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(configured.at(row), tableView->cellForRow({row, 0}).get());
}

TEST_F(DataSources, CollectionCellsFollowTheSameOrder) {
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    auto collectionView = place(std::make_shared<ui::CollectionView>(ui::Rect{}, layout), {0, 0, 375, 400});
    quelvo::register_<LoggingCollectionCell>(*collectionView);
    auto provider = std::make_shared<LoggingProvider>(items(3), log);
    auto source = std::make_shared<quelvo::CollectionViewDataSource<LoggingCollectionCell, std::string>>(provider);
    source->configureCell = configureLogger<LoggingCollectionCell>();
    collectionView->setDataSource(source);
    window->layoutIfNeeded();
    EXPECT_EQ(source->numberOfSections(*collectionView), 1);
    // Section 2 still gives the full count, because the provider has a single section.
    EXPECT_EQ(source->numberOfItemsInSection(*collectionView, 2), 3);
    EXPECT_EQ(log, expectedOrder(3));
    for (int item = 0; item < 3; ++item) EXPECT_EQ(configured.at(item), collectionView->cellForItem({item, 0}).get());
}

}  // namespace
}  // namespace commons_test
