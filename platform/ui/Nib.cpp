#include "platform/ui/Nib.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/View.hpp"

#include <cstdio>
#include <cstdlib>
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

Nib::Nib(std::string name, const Bundle* bundle) : name_(std::move(name)), bundle_(orMain(bundle)) {
    if (!isRegistered(name_, bundle_)) {
        std::string message =
            "No nib named '" + name_ + "' in bundle " + bundle_->bundlePath().string();
        foundation::Console::shared().print(message);
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

std::vector<std::shared_ptr<View>> Nib::instantiate() const {
    Coder coder(name_);
    auto views = registry().at({bundle_, name_})(coder);
    coder.awakeDecodedObjects();
    return views;
}

void Nib::registerNib(const std::string& name, Factory factory, const Bundle* bundle) {
    registry()[{orMain(bundle), name}] = std::move(factory);
}

bool Nib::isRegistered(const std::string& name, const Bundle* bundle) {
    auto found = registry().find({orMain(bundle), name});
    return found != registry().end() && found->second;
}

void Nib::unregisterNib(const std::string& name, const Bundle* bundle) { registry().erase({orMain(bundle), name}); }

}  // namespace ui
