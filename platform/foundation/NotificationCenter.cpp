/*
 * Keeps block observers in registration order under one mutex and delivers posts on the posting
 * thread. post copies the matching blocks under the lock, then runs them unlocked. Before each
 * block runs, post checks that its token is still registered, so a removal made by an earlier
 * block counts in the same post.
 */
#include "platform/foundation/NotificationCenter.hpp"

#include <algorithm>

namespace foundation {

NotificationCenter& NotificationCenter::shared() {
    // Never deleted, so the centre is not destroyed at exit.
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

std::shared_ptr<NotificationCenter::ObserverToken> NotificationCenter::addObserver(std::string name,
                                                                                   const void* object,
                                                                                   Block block) {
    auto token = std::make_shared<ObserverToken>();
    // An empty block registers nothing, but a token is still returned; removing it does nothing.
    if (!block) return token;
    std::lock_guard lock(mutex_);
    // The block is shared so a running post can still call it after a removal frees the
    // registration.
    registrations_.push_back({token, std::move(name), object, std::make_shared<Block>(std::move(block))});
    return token;
}

void NotificationCenter::removeObserver(const void* observer) {
    if (!observer) return;
    std::lock_guard lock(mutex_);
    // Matched by address alone, so a pointer that is not a token removes nothing.
    std::erase_if(registrations_, [&](const Registration& r) { return r.token.get() == observer; });
}

bool NotificationCenter::isRegistered(const ObserverToken* token) const {
    std::lock_guard lock(mutex_);
    return std::any_of(registrations_.begin(), registrations_.end(),
                       [&](const Registration& r) { return r.token.get() == token; });
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::pair<const ObserverToken*, std::shared_ptr<Block>>> matching;
    // Holding the tokens stops a freed token's address being reused by a new one while blocks run,
    // which would let isRegistered match the wrong observer.
    std::vector<std::shared_ptr<ObserverToken>> keepAlive;
    {
        std::lock_guard lock(mutex_);
        for (auto& r : registrations_) {
            if (!r.name.empty() && r.name != notification.name) continue;
            if (r.object && r.object != notification.object) continue;
            matching.emplace_back(r.token.get(), r.block);
            keepAlive.push_back(r.token);
        }
    }
    // Blocks run outside the lock: they may add or remove observers, or post again.
    for (auto& [token, block] : matching)
        if (isRegistered(token)) (*block)(notification);
}

void NotificationCenter::post(std::string name, const void* object, std::optional<Notification::UserInfo> userInfo) {
    post(Notification{std::move(name), object, std::move(userInfo)});
}

void NotificationCenter::resetForTesting() {
    std::vector<Registration> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(registrations_);
    }
    // Destroyed outside the lock: a block's captures may remove or add observers as they go.
}

}  // namespace foundation
