#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Label.hpp"

namespace quelvo {

// Sets the text of a label held as a weak outlet; nothing when the label is gone.
inline void setText(const std::weak_ptr<ui::Label>& outlet, std::optional<std::string> text) {
    if (auto label = outlet.lock()) label->setText(std::move(text));
}

}  // namespace quelvo
