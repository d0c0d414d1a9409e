#pragma once

#include "platform/ui/Button.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Coder;
class Image;
class ImageView;
}  // namespace ui

namespace quelvo {

// The shops' primary action button: the "bg_button" picture under a clear inner button that shows
// the title and takes the taps. A screen makes it, calls a `setup`, and sets `didTap`.
class CommonButton : public ui::Button {
public:
    explicit CommonButton(const ui::Rect& frame = {});
    explicit CommonButton(bool isTrailingSuperView);
    explicit CommonButton(const ui::Coder& coder);

    // The inner button: shows the title, takes the taps.
    virtual const std::shared_ptr<ui::Button>& button();
    // The background picture; a screen that wants a plain button clears its image.
    virtual const std::shared_ptr<ui::ImageView>& backgroundButton();
    // Filled by the icon form of `setup`; the button does not place it.
    virtual const std::shared_ptr<ui::ImageView>& rightIcon();

    // Run on each tap of the inner button.
    std::function<void()> didTap;

    virtual const std::string& titleButton() const { return titleButton_; }
    virtual void setTitleButton(std::string title) { titleButton_ = std::move(title); }
    // Plain flags: nothing in the button reads them.
    virtual bool isLoading() const { return isLoading_; }
    virtual void setIsLoading(bool loading) { isLoading_ = loading; }
    virtual bool isTrailingSuperView() const { return isTrailingSuperView_; }
    virtual void setIsTrailingSuperView(bool trailing) { isTrailingSuperView_ = trailing; }

    // Without a radius: 10 design points scaled to the screen height.
    virtual void setup(const std::string& title, std::optional<double> cornerRadius = std::nullopt);
    // Also sets the title font: the light system font of that size.
    virtual void setup(const std::string& title, std::optional<double> cornerRadius, double fontSize);
    // Keeps the title without showing it and puts the icon in `rightIcon`.
    virtual void setup(const std::string& title, std::shared_ptr<const ui::Image> icon,
                       std::optional<double> cornerRadius = std::nullopt);
    virtual void didTapButton();

    // The layout step: the picture, then the inner button above it, both filling the button.
    void awakeFromNib() override;
    void didMoveToSuperview() override;

private:
    void buildIfNeeded();
    void round(std::optional<double> cornerRadius);

    std::shared_ptr<ui::Button> button_;
    std::shared_ptr<ui::ImageView> backgroundButton_;
    std::shared_ptr<ui::ImageView> rightIcon_;
    std::string titleButton_;
    bool isLoading_ = false;
    bool isTrailingSuperView_ = false;
    bool laidOut_ = false;
};

}  // namespace quelvo
