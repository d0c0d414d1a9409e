// Uses the installed module the way a host app does: a record decoded, an amount formatted, an image
// of the module's bundle. Prints the bundles' folder it found; fails when any of these does not work.
#include "Quelvo/Extensions/Double+Format.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "platform/foundation/JSONDecoder.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Image.hpp"

#include <cstdio>

int main() {
    auto product = foundation::JSONDecoder().decode<quelvo::ProductData>(R"({"ID":7,"Prices":[{"Price":125000}]})");
    if (!product || product.value().price() != 125000) {
        std::fprintf(stderr, "the product record did not decode\n");
        return 1;
    }
    std::printf("price %s\n", quelvo::formatMoney(product.value().price()).c_str());

    std::printf("resources %s\n", ui::Bundle::resourcesDirectory().c_str());
    if (!ui::Image::named("ic_arrow_left", ui::Bundle::module())) {
        std::fprintf(stderr, "the module's bundle has no ic_arrow_left\n");
        return 1;
    }
    return 0;
}
