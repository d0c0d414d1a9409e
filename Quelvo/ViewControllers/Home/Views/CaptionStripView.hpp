#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/CollectionViewFlowLayout.hpp"
#include "platform/ui/Font.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
}

namespace quelvo {

// A band of caption chips (CategoryCell) over the blue picture that scrolls sideways only: the home
// page's categories and the order list's status tabs. A chip is as wide as its caption measured in
// the regular system font of 14 points (at most 200 points), and 50 design points high. Subclasses
// fill the collection and answer its taps.
class CaptionStripView : public BuiltWhenOwned<ui::View>, public ui::CollectionViewDelegateFlowLayout {
public:
    explicit CaptionStripView(const ui::Rect& frame = {});

    virtual const std::shared_ptr<ui::ImageView>& backgoundImageView();
    virtual const std::shared_ptr<ui::CollectionView>& collectionView();

    // The space the text takes in the font, at most 200 points wide.
    virtual ui::Rect estimatedFrame(const std::string& text, const ui::Font& font) const;
    // Keeps the band from moving vertically.
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    // The picture, then the chips in front, both filling the band.
    void setupUI();
    // The size of a chip showing the caption (none is measured as no text).
    ui::Size captionSize(const std::optional<std::string>& caption) const;

private:
    std::shared_ptr<ui::ImageView> backgoundImageView_;
    std::shared_ptr<ui::CollectionView> collectionView_;
};

}  // namespace quelvo
