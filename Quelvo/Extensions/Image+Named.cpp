/*
 * Looks images up by name, either in a bundle the caller chooses or in the module's own bundle,
 * where a missing image stops the process.
 */
#include "Quelvo/Extensions/Image+Named.hpp"

#include "Quelvo/Commons/Fatal.hpp"

#include <string>

namespace quelvo {

std::shared_ptr<const ui::Image> getImage(const ui::Image&, std::string_view name, const ui::Bundle* bundle) {
    // A null bundle means the platform's default lookup.
    return bundle ? ui::Image::named(name, *bundle) : ui::Image::named(name);
}

std::shared_ptr<const ui::Image> requiredImage(std::string_view name) {
    auto image = ui::Image::named(name, ui::Bundle::module());
    if (!image) fatal("The module's bundle has no image named '" + std::string(name) + "'");
    return image;
}

}  // namespace quelvo
