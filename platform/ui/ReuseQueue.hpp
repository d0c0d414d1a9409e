#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Stops the process over a misuse of a list that cannot be recovered from (a cell asked for under
// an identifier nobody registered, a data source that gives no cell): prints the message on the
// console and aborts. Typed dequeue helpers built on the lists use it for their own messages.
[[noreturn]] void reuseFailure(std::string_view message);

// Views kept for reuse by identifier, with the factory registered for each identifier. A view
// taken from the queue gets prepareForReuse; a new one comes from the factory.
template <typename V>
class ReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<V>()>;

    void registerFactory(const std::string& identifier, Factory factory) {
        factories_[identifier] = std::move(factory);
        // Views of a class registered before under the identifier are not handed out again.
        pool_.erase(identifier);
    }

    // None when the identifier is not registered.
    std::shared_ptr<V> dequeue(const std::string& identifier) {
        auto factory = factories_.find(identifier);
        if (factory == factories_.end()) return nullptr;
        auto& waiting = pool_[identifier];
        if (!waiting.empty()) {
            auto view = std::move(waiting.back());
            waiting.pop_back();
            view->prepareForReuse();
            return view;
        }
        return factory->second();
    }

    void enqueue(const std::string& identifier, std::shared_ptr<V> view) {
        if (view && factories_.contains(identifier)) pool_[identifier].push_back(std::move(view));
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<V>>> pool_;
};

}  // namespace ui
