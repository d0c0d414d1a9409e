#pragma once

#include "platform/ui/CollectionViewLayout.hpp"
#include "platform/ui/View.hpp"

#include <string>

namespace ui {

// A view a collection view hands out by identifier and takes back when it leaves the visible rect:
// cells and supplementary views (section headers and footers).
class CollectionReusableView : public View {
public:
    explicit CollectionReusableView(const Rect& frame = {}) : View(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    // Just before the collection view hands the view out again.
    virtual void prepareForReuse() {}
    // With estimated item sizes, the size the view would like for the attributes the layout gave
    // it: by default what its constraints give within the attributes' size; an axis without
    // constraints keeps the given size.
    virtual CollectionViewLayoutAttributes preferredLayoutAttributesFitting(
        const CollectionViewLayoutAttributes& layoutAttributes);

protected:
    // The attributes resized to what `measured`'s constraints give within their size.
    static CollectionViewLayoutAttributes fitting(View& measured, const CollectionViewLayoutAttributes& layoutAttributes);

private:
    friend class CollectionView;
    std::string reuseIdentifier_;
};

}  // namespace ui
