#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

// An archive being read (a storyboard scene or a nib). Objects of the archive are made through
// it, with their archive constructor `T(const Coder&)` when they have one (else their plain one);
// once the whole archive is built and wired, each gets awakeFromNib, in the order made.
class Coder {
public:
    explicit Coder(std::string archiveName = {});
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;

    // The storyboard or nib name.
    const std::string& archiveName() const { return archiveName_; }

    template <typename T, typename... Args>
    std::shared_ptr<T> decode(Args&&... args) const {
        std::shared_ptr<T> object;
        if constexpr (std::is_constructible_v<T, const Coder&, Args...>)
            object = std::make_shared<T>(*this, std::forward<Args>(args)...);
        else
            object = std::make_shared<T>(std::forward<Args>(args)...);
        awaken_.push_back([weak = std::weak_ptr<T>(object)] {
            if (auto made = weak.lock()) made->awakeFromNib();
        });
        return object;
    }

    // Called by the storyboard or nib once the archive's objects are wired.
    void awakeDecodedObjects() const;

private:
    std::string archiveName_;
    mutable std::vector<std::function<void()>> awaken_;
};

}  // namespace ui
