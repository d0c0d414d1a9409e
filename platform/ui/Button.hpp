#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

#include <map>
#include <optional>
#include <string>

namespace ui {

enum class ButtonType { custom, system };

// A control with a title and an image, each settable per state; a state with no value of its own
// shows the normal state's. The image sits before the title, both centred within the content
// insets.
class Button : public Control {
public:
    explicit Button(const Rect& frame = {});
    explicit Button(ButtonType type);

    ButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
    std::optional<std::string> title(ControlState state) const;
    std::optional<std::string> currentTitle() const { return title(state()); }

    // None restores the default: white for a custom button, the tint for a system one.
    void setTitleColor(std::shared_ptr<const Color> color, ControlState state = ControlState::normal);
    std::shared_ptr<const Color> titleColor(ControlState state) const;
    std::shared_ptr<const Color> currentTitleColor() const { return titleColor(state()); }

    void setImage(std::shared_ptr<const Image> image, ControlState state = ControlState::normal);
    std::shared_ptr<const Image> image(ControlState state) const;
    std::shared_ptr<const Image> currentImage() const { return image(state()); }

    void setBackgroundImage(std::shared_ptr<const Image> image, ControlState state = ControlState::normal);
    std::shared_ptr<const Image> backgroundImage(ControlState state) const;
    std::shared_ptr<const Image> currentBackgroundImage() const { return backgroundImage(state()); }

    // The label showing the current title; set its font here. Its text follows the state.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    // The view showing the current image; set its content mode here.
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }
    // Behind the image and the title, filling the button.
    const std::shared_ptr<ImageView>& backgroundImageView() const { return backgroundImageView_; }

    EdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const EdgeInsets& insets);
    EdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    EdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    std::string debugText() const override;

protected:
    void stateDidChange() override;
    void tintColorDidChange() override;

private:
    template <typename T>
    static T lookup(const std::map<unsigned, T>& values, ControlState state);
    void refresh();
    Size titleSize() const;
    Size imageSize() const;

    ButtonType type_;
    std::map<unsigned, std::optional<std::string>> titles_;
    std::map<unsigned, std::shared_ptr<const Color>> titleColors_;
    std::map<unsigned, std::shared_ptr<const Image>> images_;
    std::map<unsigned, std::shared_ptr<const Image>> backgroundImages_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<ImageView> backgroundImageView_;
    EdgeInsets contentEdgeInsets_;
    EdgeInsets titleEdgeInsets_;
    EdgeInsets imageEdgeInsets_;
    bool subviewsAdded_ = false;
};

}  // namespace ui
