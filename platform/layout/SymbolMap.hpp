#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace layout {

// An open-addressing hash map keyed by non-zero 32-bit ids: the solver's tables are looked up far
// more often than they change, and node-based maps spend their time allocating and chasing pointers.
template <typename V>
class SymbolMap {
public:
    SymbolMap() { slots_.resize(16); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    V* find(uint32_t key) {
        for (size_t i = ideal(key);; i = (i + 1) & mask()) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (slots_[i].key == 0) return nullptr;
        }
    }
    const V* find(uint32_t key) const { return const_cast<SymbolMap*>(this)->find(key); }
    bool contains(uint32_t key) const { return find(key) != nullptr; }

    // The value under the key, default-made when absent. References stay valid until the next insertion.
    V& operator[](uint32_t key) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        size_t i = ideal(key);
        for (; slots_[i].key != 0; i = (i + 1) & mask())
            if (slots_[i].key == key) return slots_[i].value;
        slots_[i].key = key;
        ++size_;
        return slots_[i].value;
    }

    bool erase(uint32_t key) {
        size_t i = ideal(key);
        for (;; i = (i + 1) & mask()) {
            if (slots_[i].key == 0) return false;
            if (slots_[i].key == key) break;
        }
        // Backward-shift deletion: no tombstones, so lookups stay short.
        for (size_t j = i;;) {
            j = (j + 1) & mask();
            if (slots_[j].key == 0) break;
            size_t home = ideal(slots_[j].key);
            bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (between) continue;
            slots_[i].key = slots_[j].key;
            slots_[i].value = std::move(slots_[j].value);
            i = j;
        }
        slots_[i].key = 0;
        slots_[i].value = V();
        --size_;
        return true;
    }

    // Takes the value out and erases the key.
    V take(uint32_t key) {
        V* value = find(key);
        V result = std::move(*value);
        erase(key);
        return result;
    }

    void clear() {
        slots_.clear();
        slots_.resize(16);
        size_ = 0;
    }

    // Visits every entry; the map must not change meanwhile.
    template <typename F>
    void forEach(F&& f) {
        for (auto& slot : slots_)
            if (slot.key != 0) f(slot.key, slot.value);
    }
    template <typename F>
    void forEach(F&& f) const {
        for (auto& slot : slots_)
            if (slot.key != 0) f(slot.key, slot.value);
    }

private:
    struct Slot {
        uint32_t key = 0;
        V value{};
    };

    size_t mask() const { return slots_.size() - 1; }
    size_t ideal(uint32_t key) const { return (size_t(key) * 0x9E3779B97F4A7C15ull >> 32) & mask(); }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (auto& slot : old) {
            if (slot.key == 0) continue;
            size_t i = ideal(slot.key);
            while (slots_[i].key != 0) i = (i + 1) & mask();
            slots_[i].key = slot.key;
            slots_[i].value = std::move(slot.value);
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

}  // namespace layout
