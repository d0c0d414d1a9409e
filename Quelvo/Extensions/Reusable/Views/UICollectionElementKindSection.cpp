/*
 * Maps the header case to the collection view's header kind text; footer, and any value outside
 * the two cases, falls through to the footer kind.
 */
#include "Quelvo/Extensions/Reusable/Views/UICollectionElementKindSection.hpp"

#include "platform/ui/CollectionView.hpp"

namespace quelvo {

const std::string& kind(UICollectionElementKindSection section) {
    switch (section) {
        case UICollectionElementKindSection::header:
            return ui::CollectionView::elementKindSectionHeader;
        case UICollectionElementKindSection::footer:
            break;
    }
    return ui::CollectionView::elementKindSectionFooter;
}

}  // namespace quelvo
