#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

namespace foundation {

// How many bytes a cache may hold before it lets entries go. A device evicts under memory
// pressure; this machine has none to tell, so the budget stands in for it.
inline constexpr std::size_t cacheMemoryBudget = std::size_t(128) * 1024 * 1024;

// An in-memory object cache, as the system's: objects by key, kept while memory allows. Each entry
// costs what `cacheCost(object)` (found next to the object's type) says it holds; once the total
// passes cacheMemoryBudget the entries used least recently are let go, and an object larger than
// the whole budget is not kept at all. Callers cannot tell an entry let go from one never stored.
// Main thread only.
template <typename Key, typename Object>
class Cache {
public:
    // The object stored under the key, now counted as the most recently used; none when not held.
    std::shared_ptr<const Object> object(const Key& key) {
        auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        order_.splice(order_.end(), order_, found->second.position);
        return found->second.object;
    }

    void setObject(std::shared_ptr<const Object> object, const Key& key) {
        removeObject(key);
        if (!object) return;
        const std::size_t cost = cacheCost(*object);
        if (cost > cacheMemoryBudget) return;
        while (totalCost_ + cost > cacheMemoryBudget && !order_.empty()) {
            Key oldest = order_.front();
            removeObject(oldest);
        }
        auto position = order_.insert(order_.end(), key);
        entries_.emplace(key, Entry{std::move(object), cost, position});
        totalCost_ += cost;
    }

    void removeObject(const Key& key) {
        auto found = entries_.find(key);
        if (found == entries_.end()) return;
        totalCost_ -= found->second.cost;
        order_.erase(found->second.position);
        entries_.erase(found);
    }

    void removeAllObjects() {
        entries_.clear();
        order_.clear();
        totalCost_ = 0;
    }

    // What the entries held now cost together; never more than cacheMemoryBudget.
    std::size_t totalCost() const { return totalCost_; }
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<const Object> object;
        std::size_t cost = 0;
        typename std::list<Key>::iterator position;  // in order_
    };

    std::unordered_map<Key, Entry> entries_;
    std::list<Key> order_;  // least recently used first
    std::size_t totalCost_ = 0;
};

}  // namespace foundation
