#pragma once

#include <string>

namespace quelvo {

// The two kinds of supplementary view of a collection's sections.
enum class UICollectionElementKindSection { header, footer };

// The platform's kind text for the case.
const std::string& kind(UICollectionElementKindSection section);

}  // namespace quelvo
