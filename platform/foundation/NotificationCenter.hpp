#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

// A message broadcast by name. `object` is the sender's identity (or none); the user info maps
// keys to values of any type (the keyboard's end frame is a ui::Rect).
struct Notification {
    using UserInfo = std::map<std::string, std::any>;

    std::string name;
    const void* object = nullptr;
    std::optional<UserInfo> userInfo;

    // The value under `key` when the user info holds one of type T.
    template <typename T>
    std::optional<T> userInfoValue(const std::string& key) const {
        if (!userInfo) return std::nullopt;
        auto found = userInfo->find(key);
        if (found == userInfo->end()) return std::nullopt;
        if (auto value = std::any_cast<T>(&found->second)) return *value;
        return std::nullopt;
    }
};

// Delivers notifications to block observers, synchronously, on the thread that posts.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    // What addObserver returns: the identity under which the block is registered.
    class ObserverToken {};

    static NotificationCenter& shared();

    // Registers the block for notifications named `name` (any name when empty) sent by `object`
    // (any sender when none). The centre keeps the block until the token is removed; dropping the
    // token does not end the observation.
    std::shared_ptr<ObserverToken> addObserver(std::string name, const void* object, Block block);
    // Ends every observation registered under that identity (a token, or any other object, for
    // which nothing is registered and nothing happens).
    void removeObserver(const void* observer);
    void removeObserver(const std::shared_ptr<ObserverToken>& token) { removeObserver(token.get()); }

    // Runs, in registration order, the blocks that match. A block removed by an earlier one in the
    // same post is not run.
    void post(const Notification& notification);
    void post(std::string name, const void* object = nullptr,
              std::optional<Notification::UserInfo> userInfo = std::nullopt);

    // Tests only: forgets every observation, as at start, so none outlives the test that made it.
    void resetForTesting();

private:
    struct Registration {
        std::shared_ptr<ObserverToken> token;
        std::string name;
        const void* object;
        std::shared_ptr<Block> block;
    };

    NotificationCenter() = default;
    bool isRegistered(const ObserverToken* token) const;

    mutable std::mutex mutex_;
    std::vector<Registration> registrations_;
};

}  // namespace foundation
