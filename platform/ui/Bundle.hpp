#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A folder of resources. The module's own images live in Quelvo.bundle and the host's in Host.bundle,
// both in the resources folder: $QUELVO_RESOURCES when set; else "share/quelvo" in the running
// program's folder or the one above it (a build folder, or an installed tree with the program in its
// bin/); else share/quelvo under the prefix the library was configured to install to.
class Bundle {
public:
    explicit Bundle(std::filesystem::path bundlePath);

    // The host application's bundle.
    static Bundle& main();
    // The module's own bundle.
    static Bundle& module();

    const std::filesystem::path& bundlePath() const { return bundlePath_; }
    // Tests point a bundle elsewhere; an empty path goes back to the one found at start.
    void setBundlePath(std::filesystem::path bundlePath);

    // The path of an existing file `name.type` (or `name` when the type is empty) in the bundle.
    // Names that would leave the bundle (a "/" or "..") find nothing.
    std::optional<std::string> path(std::string_view name, std::string_view type) const;

    // The resources folder found for this program, or an empty path.
    static std::filesystem::path resourcesDirectory();

private:
    std::filesystem::path defaultPath_;
    std::filesystem::path bundlePath_;
};

}  // namespace ui
