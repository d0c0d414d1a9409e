/*
 * A single, lazily made Config whose accessors read and write the process-wide static buildType.
 */
#include "Quelvo/Config.hpp"

namespace quelvo {

Config& Config::sharedInstance() {
    static Config instance;
    return instance;
}

BuildType Config::getBuildType() const { return Config::buildType; }

void Config::setBuildType(BuildType buildType) { Config::buildType = buildType; }

}  // namespace quelvo
