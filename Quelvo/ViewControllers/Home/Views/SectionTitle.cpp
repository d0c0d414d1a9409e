/*
 * Makes the underlined, bold, brand-coloured title label for a home page block.
 */
#include "Quelvo/ViewControllers/Home/Views/SectionTitle.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Label+HTML.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

std::shared_ptr<ui::Label> makeSectionTitle(const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setTextColor(Colors::mainColor());
    label->setFont(ui::Font::systemFont(14, ui::Font::Weight::bold));
    // Font and colour are set first; setUnderlinedText then gets the same text.
    setUnderlinedText(*label, text);
    return label;
}

}  // namespace quelvo
