#include "Quelvo/Quelvo.hpp"

#include <utility>

#include "Quelvo/Config.hpp"

namespace quelvo {

Quelvo& Quelvo::shared() {
    static Quelvo instance;
    return instance;
}

void Quelvo::setBuildType(std::string buildType) {
    buildType_ = std::move(buildType);
    buildTypeDidChange();
}

void Quelvo::buildTypeDidChange() {
    Config::sharedInstance().setBuildType(buildType_ == "PROD" ? BuildType::PROD : BuildType::VRK);
}

}  // namespace quelvo
