#include "platform/ui/Storyboard.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ViewController.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

namespace ui {

namespace {

using Key = std::tuple<const Bundle*, std::string>;

std::map<Key, std::map<std::string, Storyboard::SceneFactory>>& registry() {
    static std::map<Key, std::map<std::string, Storyboard::SceneFactory>> storyboards;
    return storyboards;
}

const Bundle* orMain(const Bundle* bundle) { return bundle ? bundle : &Bundle::main(); }

[[noreturn]] void stop(const std::string& message) {
    foundation::Console::shared().print(message);
    // Also on standard error, which survives whatever the console is captured into.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace

Storyboard::Storyboard(std::string name, const Bundle* bundle) : name_(std::move(name)), bundle_(orMain(bundle)) {
    if (!registry().count({bundle_, name_}))
        stop("No storyboard named '" + name_ + "' in bundle " + bundle_->bundlePath().string());
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) const {
    auto& scenes = registry()[{bundle_, name_}];
    auto scene = scenes.find(identifier);
    if (scene == scenes.end() || !scene->second)
        stop("Storyboard '" + name_ + "' has no scene with identifier '" + identifier + "'");
    Coder coder(name_);
    auto controller = scene->second(coder);
    if (!controller) stop("Storyboard '" + name_ + "' made no controller for identifier '" + identifier + "'");
    coder.awakeDecodedObjects();
    return controller;
}

void Storyboard::registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory make,
                               const Bundle* bundle) {
    registry()[{orMain(bundle), storyboard}][identifier] = std::move(make);
}

void Storyboard::unregisterStoryboard(const std::string& storyboard, const Bundle* bundle) {
    registry().erase({orMain(bundle), storyboard});
}

}  // namespace ui
