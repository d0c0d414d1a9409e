#pragma once

#include <string_view>

namespace quelvo {

// Which of the retailer's two servers the module talks to.
enum class BuildType {
    VRK,   // the acceptance-test server
    PROD,  // the production server
};

class Config {
public:
    static Config& sharedInstance();

    // Process-wide; read afresh for every request, so a change applies from the next one on.
    static inline BuildType buildType = BuildType::VRK;

    static constexpr std::string_view acceptanceTestOrigin = "https://uat.quelvo.example";
    static constexpr std::string_view productionOrigin = "https://api.quelvo.example";

    BuildType getBuildType() const;
    void setBuildType(BuildType buildType);

private:
    Config() = default;
};

}  // namespace quelvo
