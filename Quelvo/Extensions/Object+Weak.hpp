#pragma once

#include <memory>

namespace quelvo {

// A weak reference to a shared object as its own class, for the callbacks it hands out: they must
// not keep it alive, and do nothing once it is gone.
template <typename T>
std::weak_ptr<T> weakSelf(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace quelvo
