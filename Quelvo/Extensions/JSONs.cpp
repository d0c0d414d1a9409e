/*
 * Built once on first call and shared by every caller.
 */
#include "Quelvo/Extensions/JSONs.hpp"

namespace quelvo {

const foundation::JSONEncoder& JSONs::encoder() {
    static const foundation::JSONEncoder encoder;
    return encoder;
}

}  // namespace quelvo
