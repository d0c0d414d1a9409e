/*
 * Resolves a nib name to a factory that builds its top-level views. It looks first in a
 * process-wide registry keyed by bundle and name, then in the bundle's archive file, and stops the
 * process if neither exists. A null bundle means the main bundle in every lookup and registration,
 * so they agree. instantiate runs the factory with a fresh coder named after the nib, then wakes
 * what was decoded.
 */
#include "platform/ui/Nib.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/ui/Archive.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/View.hpp"

#include <map>
#include <tuple>

namespace ui {

namespace {

using Key = std::tuple<const Bundle*, std::string>;

std::map<Key, Nib::Factory>& registry() {
    static std::map<Key, Nib::Factory> nibs;
    return nibs;
}

const Bundle* orMain(const Bundle* bundle) { return bundle ? bundle : &Bundle::main(); }

}  // namespace

Nib::Nib(std::string name, const Bundle* bundle) : name_(std::move(name)) {
    const Bundle* in = orMain(bundle);
    if (isRegistered(name_, in)) {
        // at() finds its entry, because isRegistered has just found a non-empty factory under the
        // same key.
        factory_ = registry().at({in, name_});
    } else if (auto archive = Archive::load(Archive::Kind::nib, name_, *in)) {
        factory_ = [archive](const Coder& coder) { return archive->instantiateObjects(coder); };
    } else {
        foundation::fatalError("No nib named '" + name_ + "' in bundle " + in->bundlePath().string());
    }
}

Nib::Nib(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

std::vector<std::shared_ptr<View>> Nib::instantiate() const {
    Coder coder(name_);
    auto views = factory_(coder);
    coder.awakeDecodedObjects();
    return views;
}

void Nib::registerNib(const std::string& name, Factory factory, const Bundle* bundle) {
    registry()[{orMain(bundle), name}] = std::move(factory);
}

bool Nib::isRegistered(const std::string& name, const Bundle* bundle) {
    auto found = registry().find({orMain(bundle), name});
    // An entry holding an empty function counts as unregistered, so the archive file is tried
    // instead.
    return found != registry().end() && found->second;
}

void Nib::unregisterNib(const std::string& name, const Bundle* bundle) { registry().erase({orMain(bundle), name}); }

}  // namespace ui
