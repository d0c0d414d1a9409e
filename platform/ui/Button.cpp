/*
 * Stores per-state titles, colours and images in maps keyed by the state's bits, and mirrors the
 * current state's values into three child views. Setters and state or tint changes all go through
 * refresh(), which updates the children and asks for a new size and layout. layoutSubviews then
 * centres the image and the title within the content insets.
 */
#include "platform/ui/Button.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

Button::Button(const Rect& frame)
    : Control(frame),
      type_(ButtonType::custom),
      titleLabel_(std::make_shared<Label>()),
      imageView_(std::make_shared<ImageView>()),
      backgroundImageView_(std::make_shared<ImageView>()) {
    titleLabel_->setFont(Font::systemFont(15));
    titleLabel_->setTextAlignment(TextAlignment::center);
    // During construction weak_from_this is still empty, so this only fills the children; they
    // join the tree on a later refresh.
    refresh();
}

Button::Button(ButtonType type) : Button(Rect{}) {
    type_ = type;
    refresh();
}

template <typename T>
T Button::lookup(const std::map<unsigned, T>& values, ControlState state) {
    // An exact match wins; e.g. for selected|highlighted, with only selected and normal set, the
    // selected value is used.
    if (auto it = values.find(unsigned(state)); it != values.end()) return it->second;
    // A combined state falls back to the selected look before the normal one.
    if (contains(state, ControlState::selected) && state != ControlState::selected)
        if (auto it = values.find(unsigned(ControlState::selected)); it != values.end()) return it->second;
    if (auto it = values.find(unsigned(ControlState::normal)); it != values.end()) return it->second;
    // With no value at all the result is a default T: an empty optional title or a null pointer.
    return T{};
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    titles_[unsigned(state)] = std::move(title);
    refresh();
}

std::optional<std::string> Button::title(ControlState state) const { return lookup(titles_, state); }

void Button::setTitleColor(std::shared_ptr<const Color> color, ControlState state) {
    // A null colour removes the entry, so lookup falls back to other states and finally to the
    // type's default.
    if (color)
        titleColors_[unsigned(state)] = std::move(color);
    else
        titleColors_.erase(unsigned(state));
    refresh();
}

std::shared_ptr<const Color> Button::titleColor(ControlState state) const {
    if (auto color = lookup(titleColors_, state)) return color;
    return type_ == ButtonType::system ? tintColor() : Color::white();
}

void Button::setImage(std::shared_ptr<const Image> image, ControlState state) {
    images_[unsigned(state)] = std::move(image);
    refresh();
}

std::shared_ptr<const Image> Button::image(ControlState state) const { return lookup(images_, state); }

void Button::setBackgroundImage(std::shared_ptr<const Image> image, ControlState state) {
    backgroundImages_[unsigned(state)] = std::move(image);
    refresh();
}

std::shared_ptr<const Image> Button::backgroundImage(ControlState state) const {
    return lookup(backgroundImages_, state);
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    contentEdgeInsets_ = insets;
    // Content insets change the intrinsic size; title and image insets only move parts, so those
    // just relayout.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::stateDidChange() { refresh(); }

void Button::tintColorDidChange() { refresh(); }

void Button::refresh() {
    // The parts join the tree once the button is owned: a view under construction cannot be a parent.
    if (!subviewsAdded_ && !weak_from_this().expired()) {
        subviewsAdded_ = true;
        addSubview(backgroundImageView_);
        addSubview(imageView_);
        addSubview(titleLabel_);
    }
    auto shownTitle = currentTitle();
    // Set only on change, so an unchanged title or image is not handed to the child again.
    if (titleLabel_->text() != shownTitle) titleLabel_->setText(shownTitle);
    titleLabel_->setTextColor(currentTitleColor());
    auto shownImage = currentImage();
    if (imageView_->image() != shownImage) imageView_->setImage(shownImage);
    auto shownBackground = currentBackgroundImage();
    if (backgroundImageView_->image() != shownBackground) backgroundImageView_->setImage(shownBackground);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

Size Button::titleSize() const {
    auto shown = currentTitle();
    if (!shown || shown->empty()) return {};
    // An absent or empty title takes no room, whatever the label would report.
    return titleLabel_->intrinsicContentSize();
}

Size Button::imageSize() const {
    auto shown = currentImage();
    return shown ? shown->size() : Size{};
}

Size Button::intrinsicContentSize() const {
    Size title = titleSize(), image = imageSize();
    Size size{title.width + image.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
              std::max(title.height, image.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
    // With no title, no image and no insets, the background image's size stands in; e.g. a 40×30
    // background alone gives 40×30.
    if (size == Size{}) {
        if (auto background = currentBackgroundImage()) return background->size();
    }
    return size;
}

Size Button::sizeThatFits(Size) const { return intrinsicContentSize(); }

void Button::layoutSubviews() {
    // Refreshes first, as this is the first pass that can attach the children once the button is
    // owned.
    refresh();
    Rect content = bounds().inset(contentEdgeInsets_);
    Size image = imageSize(), title = titleSize();
    // The title is squeezed into the width left after the image, never below zero; e.g. content
    // 100, image 30, title 90 becomes 70.
    title.width = std::max(0.0, std::min(title.width, content.width() - image.width));
    // Image and title form one row centred on the content's middle; e.g. midX 50 with widths 30 +
    // 70 starts the row at x = 0.
    double x = content.midX() - (image.width + title.width) / 2;
    // An inset pair such as (0, -w, 0, w) moves a part by w, as on the platform.
    auto shifted = [](Rect rect, const EdgeInsets& insets) {
        // Vertically the shift is (top − bottom) / 2; e.g. top 10, bottom 0 moves the part down 5.
        return rect.offsetBy((insets.left - insets.right) / 2, (insets.top - insets.bottom) / 2);
    };
    imageView_->setFrame(shifted({x, content.midY() - image.height / 2, image.width, image.height}, imageEdgeInsets_));
    titleLabel_->setFrame(
        shifted({x + image.width, content.midY() - title.height / 2, title.width, title.height}, titleEdgeInsets_));
    backgroundImageView_->setFrame(bounds());
}

std::string Button::debugText() const { return currentTitle().value_or(""); }

}  // namespace ui
