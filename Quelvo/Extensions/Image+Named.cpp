#include "Quelvo/Extensions/Image+Named.hpp"

namespace quelvo {

std::shared_ptr<const ui::Image> getImage(const ui::Image&, std::string_view name, const ui::Bundle* bundle) {
    return bundle ? ui::Image::named(name, *bundle) : ui::Image::named(name);
}

}  // namespace quelvo
