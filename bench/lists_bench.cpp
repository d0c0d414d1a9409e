// A table's cost follows the rows in view, not the length of the list: building, laying out and
// scrolling one screen of a 100,000-row table should cost about what a 10-row table does.
#include "platform/ui/TableView.hpp"
#include "platform/ui/Window.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

class Rows : public ui::TableViewDataSource {
public:
    explicit Rows(int count) : count(count) {}
    int numberOfRowsInSection(ui::TableView&, int) override { return count; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, const ui::IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCell("Cell", indexPath);
        cell->textLabel()->setText("Dòng " + std::to_string(indexPath.row()));
        return cell;
    }
    int count;
};

// Five rows a screen, so the 10-row table has exactly the two screens the scroll shows and both
// tables make the same cells: what differs is only the length of the list.
constexpr double screenHeight = 812;
constexpr double rowHeight = screenHeight / 5;

// Builds a screen-sized table over `count` rows, lays it out, then scrolls one screen height.
void buildLayOutAndScroll(int count) {
    auto window = std::make_shared<ui::Window>(ui::Rect{0, 0, 375, screenHeight});
    auto rows = std::make_shared<Rows>(count);
    auto table = std::make_shared<ui::TableView>(window->bounds());
    table->registerClass<ui::TableViewCell>("Cell");
    table->setRowHeight(rowHeight);
    table->setDataSource(rows);
    window->addSubview(table);
    window->layoutIfNeeded();
    table->setContentOffset({0, screenHeight});
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(table->visibleCells().size());
}

void BM_TableScreen(benchmark::State& state) {
    for (auto _ : state) buildLayOutAndScroll(int(state.range(0)));
}
BENCHMARK(BM_TableScreen)->Arg(10)->Arg(100000);

// The figure: time for 100,000 rows over time for 10 rows (1 means the length costs nothing).
void BM_TableLengthRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration shortList{}, longList{};
    for (auto _ : state) {
        auto start = Clock::now();
        buildLayOutAndScroll(10);
        auto middle = Clock::now();
        buildLayOutAndScroll(100000);
        longList += Clock::now() - middle;
        shortList += middle - start;
    }
    state.counters["ratio"] = double(longList.count()) / double(shortList.count());
}
BENCHMARK(BM_TableLengthRatio);

}  // namespace
