/*
 * Joins ward, district and province with ", "; a missing part is empty, so a district alone gives
 * ", D, ".
 */
#include "Quelvo/ViewControllers/Address/AreaTitle.hpp"

namespace quelvo {

std::string areaTitle(const std::optional<std::string>& ward, const std::optional<std::string>& district,
                      const std::optional<std::string>& province) {
    return ward.value_or("") + ", " + district.value_or("") + ", " + province.value_or("");
}

}  // namespace quelvo
