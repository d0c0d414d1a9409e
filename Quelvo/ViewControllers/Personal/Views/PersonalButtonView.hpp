#pragma once

#include "platform/ui/View.hpp"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Coder;
class Image;
class ImageView;
class Label;
}  // namespace ui

namespace quelvo {

// A tappable row in a rounded, brand-coloured frame: an icon, a title and a second icon; a tap
// anywhere on it runs `didTap`. The screen that holds it sizes and places it.
class PersonalButtonView : public ui::View {
public:
    explicit PersonalButtonView(const ui::Rect& frame = {});
    // The row is never archived.
    explicit PersonalButtonView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::ImageView>& leftIcon();
    virtual const std::shared_ptr<ui::Label>& labelTitle();
    virtual const std::shared_ptr<ui::ImageView>& rightIcon();
    // Covers the whole row and takes every touch.
    virtual const std::shared_ptr<ui::Button>& button();

    std::function<void()> didTap;

    virtual void didTapButton();
    // An absent image empties its icon, which keeps its size.
    virtual void setup(const std::string& title, std::shared_ptr<const ui::Image> leftImage,
                       std::shared_ptr<const ui::Image> rightImage);

    void didMoveToSuperview() override;

protected:
    virtual void setupUI();

private:
    void buildIfNeeded();

    std::shared_ptr<ui::ImageView> leftIcon_;
    std::shared_ptr<ui::Label> labelTitle_;
    std::shared_ptr<ui::ImageView> rightIcon_;
    std::shared_ptr<ui::Button> button_;
    bool built_ = false;
};

}  // namespace quelvo
