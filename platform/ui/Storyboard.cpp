/*
 * Finds a storyboard's scenes in two places: factories registered in code, kept in a process-wide
 * registry keyed by bundle and storyboard name, and the bundle's archive; registered factories are
 * checked first. Construction fails only when neither place knows the storyboard. Each
 * instantiation makes its controller through a fresh Coder and then awakens everything that coder
 * decoded before returning the controller. Registering and unregistering use the same registry,
 * and a null bundle stands for the main bundle everywhere.
 */
#include "platform/ui/Storyboard.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/ui/Archive.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/ViewController.hpp"

#include <map>
#include <tuple>

namespace ui {

namespace {

using Key = std::tuple<const Bundle*, std::string>;

// A function-local static is built on first use, so registrations made during other files' static
// initialisation find it ready.
std::map<Key, std::map<std::string, Storyboard::SceneFactory>>& registry() {
    static std::map<Key, std::map<std::string, Storyboard::SceneFactory>> storyboards;
    return storyboards;
}

// Every key passes through here, so a scene registered with a null bundle and a storyboard opened
// with a null bundle share the main bundle's key.
const Bundle* orMain(const Bundle* bundle) { return bundle ? bundle : &Bundle::main(); }

// The factory registered in code for the scene, or none.
const Storyboard::SceneFactory* registeredScene(const Bundle* bundle, const std::string& storyboard,
                                                const std::string& identifier) {
    auto scenes = registry().find({bundle, storyboard});
    if (scenes == registry().end()) return nullptr;
    auto scene = scenes->second.find(identifier);
    // An empty factory counts as no scene, so the lookup falls through to the archive.
    return scene == scenes->second.end() || !scene->second ? nullptr : &scene->second;
}

}  // namespace

Storyboard::Storyboard(std::string name, const Bundle* bundle)
    : name_(std::move(name)), bundle_(orMain(bundle)), archive_(Archive::load(Archive::Kind::storyboard, name_, *bundle_)) {
    // The registry is read only at this point; scenes registered after construction are still
    // found, because each instantiation searches the registry again.
    if (!registry().count({bundle_, name_}) && !archive_)
        foundation::fatalError("No storyboard named '" + name_ + "' in bundle " + bundle_->bundlePath().string());
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) const {
    std::shared_ptr<ViewController> controller;
    Coder coder(name_);
    if (auto scene = registeredScene(bundle_, name_, identifier)) controller = (*scene)(coder);
    else if (archive_ && archive_->hasScene(identifier)) controller = archive_->instantiateScene(identifier, coder);
    else foundation::fatalError("Storyboard '" + name_ + "' has no scene with identifier '" + identifier + "'");
    // A factory or archive that yields no controller stops the process, just as a missing scene
    // does.
    if (!controller)
        foundation::fatalError("Storyboard '" + name_ + "' made no controller for identifier '" + identifier + "'");
    // Awakening runs only once the controller is fully made.
    coder.awakeDecodedObjects();
    return controller;
}

void Storyboard::registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory make,
                               const Bundle* bundle) {
    // Registering an identifier a second time replaces its earlier factory.
    registry()[{orMain(bundle), storyboard}][identifier] = std::move(make);
}

void Storyboard::unregisterStoryboard(const std::string& storyboard, const Bundle* bundle) {
    registry().erase({orMain(bundle), storyboard});
}

}  // namespace ui
