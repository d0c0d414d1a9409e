#pragma once

#include "platform/ui/IndexPath.hpp"
#include "platform/ui/ReuseQueue.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

// The cells a list shows, by index path, and the queue they go back to when their row or item
// leaves the view. Tables and collections share it: they differ in how they find the index paths
// in view, not in how they keep, hand back and announce the cells.
template <typename Cell>
class VisibleCells {
public:
    ReuseQueue<Cell>& queue() { return queue_; }

    // The cell at a place in view, or none.
    std::shared_ptr<Cell> cell(const IndexPath& indexPath) const {
        auto found = shown_.find(indexPath);
        return found == shown_.end() ? nullptr : found->second;
    }
    bool contains(const IndexPath& indexPath) const { return shown_.contains(indexPath); }
    // (index path, cell) pairs in index path order.
    auto begin() const { return shown_.begin(); }
    auto end() const { return shown_.end(); }
    std::vector<std::shared_ptr<Cell>> cells() const {
        std::vector<std::shared_ptr<Cell>> cells;
        for (auto& [indexPath, cell] : shown_) cells.push_back(cell);
        return cells;
    }
    std::vector<IndexPath> indexPaths() const {
        std::vector<IndexPath> paths;
        for (auto& [indexPath, cell] : shown_) paths.push_back(indexPath);
        return paths;
    }
    std::optional<IndexPath> indexPath(const Cell& cell) const {
        for (auto& [indexPath, shown] : shown_)
            if (shown.get() == &cell) return indexPath;
        return std::nullopt;
    }

    // A cell new to the view; it joins `appearing`, the places to announce once laid out.
    void add(const IndexPath& indexPath, std::shared_ptr<Cell> cell, std::vector<IndexPath>& appearing) {
        shown_[indexPath] = std::move(cell);
        appearing.push_back(indexPath);
    }

    // Gives every cell back, so the data source gets them again when it is asked anew.
    void recycleAll() {
        for (auto& indexPath : indexPaths()) recycle(indexPath);
    }
    // Gives back the cells whose place is no longer wanted; they are no longer appearing either.
    void keepOnly(const std::set<IndexPath>& wanted, std::vector<IndexPath>& appearing) {
        for (auto& indexPath : indexPaths())
            if (!wanted.contains(indexPath)) recycle(indexPath);
        std::erase_if(appearing, [&](const IndexPath& indexPath) { return !wanted.contains(indexPath); });
    }

    // Marks each appearing cell still in view as selected or not, then hands it to `willDisplay`.
    void announce(const std::vector<IndexPath>& appearing, const std::optional<IndexPath>& selected,
                  const std::function<void(Cell&, const IndexPath&)>& willDisplay) const {
        for (auto& indexPath : appearing) {
            auto shown = cell(indexPath);
            if (!shown) continue;
            shown->setSelected(selected == indexPath);
            willDisplay(*shown, indexPath);
        }
    }

private:
    void recycle(const IndexPath& indexPath) {
        auto found = shown_.find(indexPath);
        if (found == shown_.end()) return;
        auto cell = found->second;
        shown_.erase(found);
        cell->setSelected(false);
        cell->setHighlighted(false);
        cell->removeFromSuperview();
        queue_.enqueue(cell->reuseIdentifier(), cell);
    }

    ReuseQueue<Cell> queue_;
    std::map<IndexPath, std::shared_ptr<Cell>> shown_;
};

}  // namespace ui
