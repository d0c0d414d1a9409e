#pragma once

#include "platform/ui/Coder.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class Archive;
class Bundle;
class View;
class ViewController;

// A named set of scenes in a bundle: the bundle's resource file "<name>.storyboard.json" (see
// ui::Archive), and scenes registered in code by C++ factories, which come first. A storyboard
// that is neither, or a scene it lacks, stops the process.
class Storyboard {
public:
    // Makes the scene's controller, through the coder (`coder.decode<MyController>()`).
    using SceneFactory = std::function<std::shared_ptr<ViewController>(const Coder&)>;
    // Builds the scene's view tree when the controller's view is first read: its views through
    // the coder, outlets, target–actions and delegates wired; returns the root view.
    template <typename T>
    using ViewBuilder = std::function<std::shared_ptr<View>(T& controller, const Coder& coder)>;

    // No bundle: the main bundle.
    explicit Storyboard(std::string name, const Bundle* bundle = nullptr);

    const std::string& name() const { return name_; }

    // A new controller of the scene, awoken (awakeFromNib) before it is returned.
    std::shared_ptr<ViewController> instantiateViewController(const std::string& identifier) const;

    static void registerScene(const std::string& storyboard, const std::string& identifier, SceneFactory make,
                              const Bundle* bundle = nullptr);
    // The usual scene: a controller of class T whose view, if a builder is given, comes from the
    // archive (built on first read of `view`, before viewDidLoad).
    template <typename T>
    static void registerScene(const std::string& storyboard, const std::string& identifier,
                              ViewBuilder<T> buildView = {}, const Bundle* bundle = nullptr) {
        registerScene(
            storyboard, identifier,
            [storyboard, buildView](const Coder& coder) -> std::shared_ptr<ViewController> {
                auto controller = coder.decode<T>();
                if (buildView) controller->setViewLoader(makeViewLoader<T>(storyboard, controller, buildView));
                return controller;
            },
            bundle);
    }
    // Forgets every scene of the storyboard (tests; a host re-registering).
    static void unregisterStoryboard(const std::string& storyboard, const Bundle* bundle = nullptr);

private:
    template <typename T>
    static std::function<std::shared_ptr<View>()> makeViewLoader(const std::string& storyboard,
                                                                  const std::shared_ptr<T>& controller,
                                                                  ViewBuilder<T> buildView) {
        std::weak_ptr<T> weak = controller;
        return [storyboard, weak, buildView]() -> std::shared_ptr<View> {
            auto owner = weak.lock();
            if (!owner) return nullptr;
            Coder coder(storyboard);
            auto view = buildView(*owner, coder);
            coder.awakeDecodedObjects();
            return view;
        };
    }

    std::string name_;
    const Bundle* bundle_;
    std::shared_ptr<const Archive> archive_;
};

}  // namespace ui
