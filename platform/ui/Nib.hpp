#pragma once

#include "platform/ui/Coder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Bundle;
class View;

// A named archive of views (a cell, a reusable view) in a bundle: the bundle's resource file
// "<name>.nib.json" (see ui::Archive), or a C++ factory registered for it, which comes first.
// A nib that is neither stops the process.
class Nib {
public:
    // Makes the archive's top-level views through the coder (`coder.decode<MyCell>()`), with their
    // subviews, outlets and actions wired.
    using Factory = std::function<std::vector<std::shared_ptr<View>>(const Coder&)>;

    // No bundle: the main bundle.
    explicit Nib(std::string name, const Bundle* bundle = nullptr);
    // An archive made in memory (a storyboard's prototype cell), named after the archive it is from.
    Nib(std::string name, Factory factory);

    const std::string& name() const { return name_; }

    // New top-level views, each object made through the coder awoken (awakeFromNib) first.
    std::vector<std::shared_ptr<View>> instantiate() const;

    static void registerNib(const std::string& name, Factory factory, const Bundle* bundle = nullptr);
    // Whether a factory is registered in code for the name.
    static bool isRegistered(const std::string& name, const Bundle* bundle = nullptr);
    static void unregisterNib(const std::string& name, const Bundle* bundle = nullptr);

private:
    std::string name_;
    Factory factory_;
};

}  // namespace ui
