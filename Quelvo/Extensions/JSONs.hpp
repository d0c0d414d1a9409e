#pragma once

#include "platform/foundation/JSONEncoder.hpp"

namespace quelvo {

// Holds the module's one JSON encoder, made on first use with default settings and never changed.
struct JSONs {
    static const foundation::JSONEncoder& encoder();
};

}  // namespace quelvo
