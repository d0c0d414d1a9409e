/*
 * Adds content to root and logo to content, then pins content from headerHeight below root's top
 * to root's bottom, leading and trailing edges, and centres logo in it as a square sized by
 * heightRatio(300).
 */
#include "Quelvo/Extensions/View+LogoBody.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/View.hpp"

namespace quelvo {

void layoutLogoBody(ui::View& root, double headerHeight, const std::shared_ptr<ui::View>& content,
                    const std::shared_ptr<ui::View>& logo) {
    root.addSubview(content);
    content->addSubview(logo);
    layout::make(content, [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.bottom.leading.trailing.equalToSuperview();
    });
    layout::make(logo, [](layout::Maker& m) {
        m.center.equalToSuperview();
        m.width.height.equalTo(heightRatio(300));
    });
}

}  // namespace quelvo
