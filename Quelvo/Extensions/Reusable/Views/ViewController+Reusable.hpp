#pragma once

#include "Quelvo/Extensions/Reusable/Reusable.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/ViewController.hpp"

#include <concepts>
#include <memory>

namespace ui {
class Bundle;
}

namespace quelvo {

// A new screen of type T whose view comes from the nib named after the type, loaded when the
// view is first read; no bundle means the host's main bundle.
template <Reusable T>
    requires std::derived_from<T, ui::ViewController>
std::shared_ptr<T> fromNib(const ui::Bundle* bundle = nullptr) {
    auto controller = std::make_shared<T>();
    controller->setViewLoader([nib = ui::Nib(reuseIdentifier<T>(), bundle)]() -> std::shared_ptr<ui::View> {
        auto views = nib.instantiate();
        return views.empty() ? nullptr : views.front();
    });
    return controller;
}

}  // namespace quelvo
