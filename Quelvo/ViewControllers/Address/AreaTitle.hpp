#pragma once

#include <optional>
#include <string>

namespace quelvo {

// "Phường Dịch Vọng, Quận Cầu Giấy, Thành phố Hà Nội": every part keeps its place, empty or not,
// so a missing one leaves its separators side by side.
std::string areaTitle(const std::optional<std::string>& ward, const std::optional<std::string>& district,
                      const std::optional<std::string>& province);

}  // namespace quelvo
