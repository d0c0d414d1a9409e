/*
 * Finds the resources folder and resolves file names inside one bundle folder. main() and module()
 * each build their bundle on first call from resourcesDirectory(). The path found then is kept as
 * the default that setBundlePath restores when given an empty path.
 */
#include "platform/ui/Bundle.hpp"

#include <cstdlib>
#include <system_error>

namespace ui {

namespace fs = std::filesystem;

fs::path Bundle::resourcesDirectory() {
    if (const char* fromEnvironment = std::getenv("QUELVO_RESOURCES"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    const fs::path relative = fs::path("share") / "quelvo";
    std::error_code error;
    // /proc/self/exe is the Linux link to the running program; if it cannot be read, the search
    // next to the program is skipped.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Only the program's folder and the one above: a walk further up could pick up a folder
        // that anyone may create, such as /tmp/share/quelvo.
        for (const fs::path& dir : {program.parent_path(), program.parent_path().parent_path()}) {
            // An error while checking counts as no folder, and the next candidate is tried.
            if (fs::is_directory(dir / relative, error)) return dir / relative;
        }
    }
#ifdef QUELVO_INSTALLED_RESOURCES
    if (fs::is_directory(QUELVO_INSTALLED_RESOURCES, error)) return QUELVO_INSTALLED_RESOURCES;
#endif
    // With an empty result, the bundles become relative paths such as "Host.bundle", looked up
    // from the current directory.
    return {};
}

Bundle::Bundle(fs::path bundlePath) : defaultPath_(bundlePath), bundlePath_(std::move(bundlePath)) {}

Bundle& Bundle::main() {
    static Bundle bundle(resourcesDirectory() / "Host.bundle");
    return bundle;
}

Bundle& Bundle::module() {
    static Bundle bundle(resourcesDirectory() / "Quelvo.bundle");
    return bundle;
}

void Bundle::setBundlePath(fs::path bundlePath) {
    bundlePath_ = bundlePath.empty() ? defaultPath_ : std::move(bundlePath);
}

std::optional<std::string> Bundle::path(std::string_view name, std::string_view type) const {
    std::string file(name);
    if (!type.empty()) file += "." + std::string(type);
    // Rejects names that could step outside the folder or cut the path short; e.g. "../x" or a
    // name with an embedded NUL finds nothing.
    if (file.empty() || file.find('/') != std::string::npos || file.find('\0') != std::string::npos ||
        file == "." || file == "..")
        return std::nullopt;
    std::error_code error;
    fs::path full = bundlePath_ / file;
    if (!fs::is_regular_file(full, error)) return std::nullopt;
    return full.string();
}

}  // namespace ui
