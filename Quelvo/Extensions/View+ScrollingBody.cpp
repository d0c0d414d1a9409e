/*
 * Nests the views in this order: content and then bottom go into root, scroll goes into content,
 * and column goes into scroll. Content hangs headerHeight below root's top, and bottom fills from
 * content's foot to root's foot. Scroll fills content, and column fills scroll at widthRatio(375).
 */
#include "Quelvo/Extensions/View+ScrollingBody.hpp"

#include "Quelvo/Extensions/Int+Ratio.hpp"
#include "Quelvo/Extensions/View+Layout.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/ui/ScrollView.hpp"

namespace quelvo {

void layoutScrollingBody(ui::View& root, double headerHeight, const std::shared_ptr<ui::View>& content,
                         const std::shared_ptr<ui::ScrollView>& scroll, const std::shared_ptr<ui::View>& column,
                         const std::shared_ptr<ui::View>& bottom) {
    addSubviews(root, {content, bottom});
    content->addSubview(scroll);
    scroll->addSubview(column);
    layout::make(content, [&](layout::Maker& m) {
        m.top.equalToSuperview().offset(headerHeight);
        m.leading.trailing.equalToSuperview();
    });
    layout::make(bottom, [&](layout::Maker& m) {
        // Content has no bottom constraint of its own, so this edge is its only lower bound.
        m.top.equalTo(layout::anchor(content).bottom);
        m.bottom.leading.trailing.equalToSuperview();
    });
    layout::make(scroll, [](layout::Maker& m) { m.edges.equalToSuperview(); });
    layout::make(column, [](layout::Maker& m) {
        m.edges.equalToSuperview();
        m.width.equalTo(widthRatio(375));
    });
}

}  // namespace quelvo
