/*
 * Builds the message for the fatal stop, for example "Data provider asked for row 5 of a list of
 * 3".
 */
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"

#include "Quelvo/Commons/Fatal.hpp"

#include <string>

namespace quelvo::detail {

void indexOutsideList(std::string_view what, int index, std::size_t count) {
    fatal("Data provider asked for " + std::string(what) + " " + std::to_string(index) + " of a list of " +
          std::to_string(count));
}

}  // namespace quelvo::detail
