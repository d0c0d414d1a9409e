#pragma once

#include <string>

#include "platform/ui/Device.hpp"

namespace quelvo {

// The marketing name of the hardware the program runs on ("iPhone12,1" → "iPhone 11"); an
// identifier the table does not know comes back unchanged. Looked up afresh on every read.
std::string modelName(const ui::Device& device);

}  // namespace quelvo
