#pragma once

#include <string>

namespace quelvo {

// The class the host app talks to.
class Quelvo {
public:
    static Quelvo& shared();

    // Starts as "PROD" without touching Config: until the host assigns it, requests still go to
    // the acceptance-test server.
    Quelvo() = default;

    // The text last assigned; never derived from Config.
    const std::string& buildType() const { return buildType_; }
    // Stores the text, then selects the server: exactly "PROD" is production, anything else
    // the acceptance-test server.
    void setBuildType(std::string buildType);

private:
    void buildTypeDidChange();

    std::string buildType_ = "PROD";
};

}  // namespace quelvo
