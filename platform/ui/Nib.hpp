#pragma once

#include "platform/ui/Coder.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Bundle;
class View;

// A named archive of views (a cell, a reusable view) in a bundle, built by a C++ factory that
// whoever owns the bundle registers. A nib that was never registered stops the process.
class Nib {
public:
    // Makes the archive's top-level views through the coder (`coder.decode<MyCell>()`), with their
    // subviews, outlets and actions wired.
    using Factory = std::function<std::vector<std::shared_ptr<View>>(const Coder&)>;

    // No bundle: the main bundle.
    explicit Nib(std::string name, const Bundle* bundle = nullptr);

    const std::string& name() const { return name_; }

    // New top-level views, each object made through the coder awoken (awakeFromNib) first.
    std::vector<std::shared_ptr<View>> instantiate() const;

    static void registerNib(const std::string& name, Factory factory, const Bundle* bundle = nullptr);
    static bool isRegistered(const std::string& name, const Bundle* bundle = nullptr);
    static void unregisterNib(const std::string& name, const Bundle* bundle = nullptr);

private:
    std::string name_;
    const Bundle* bundle_;
};

}  // namespace ui
