#pragma once

#include "Quelvo/Views/BuiltWhenOwned.hpp"
#include "platform/ui/View.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Coder;
class NavigationBar;
}  // namespace ui

namespace quelvo {

// Heights of the module's top area.
inline constexpr double NAV_BAR_HEIGHT = 44;
inline constexpr double STATUS_BAR_HEIGHT = 20;
inline constexpr double RABBIT_EARS_HEIGHT = 24;

// The title strip at the top of a screen: a transparent navigation bar, NAV_BAR_HEIGHT high, docked
// to the bottom of the header, carrying one item whose title is the screen's. The part above the
// bar covers the status bar or the notch. The frame must have its final size when the header is
// made: the bar is placed from it once.
class HeaderView : public BuiltWhenOwned<ui::View> {
public:
    explicit HeaderView(const ui::Rect& frame = {});
    // Built from an archive: no bar, nothing shown (the module never does this).
    explicit HeaderView(const ui::Coder& coder);

    virtual const std::shared_ptr<ui::NavigationBar>& navigationBar();
    virtual void setNavigationBar(std::shared_ptr<ui::NavigationBar> navigationBar);
    // Whether the bar shows its bottom hairline; none until set.
    virtual std::optional<bool> showBottomUnderline() const { return showBottomUnderline_; }
    virtual void setShowBottomUnderline(std::optional<bool> show);
    virtual bool isTranslucent() const { return isTranslucent_; }
    // Either value clears the header's own background.
    virtual void setTranslucent(bool translucent);
    virtual const std::optional<std::string>& title() const { return title_; }
    // Shown at once on the bar's first item, when the bar has one.
    virtual void setTitle(std::optional<std::string> title);

protected:
    virtual void setupView();
    // The bar joins the header once the header is owned.
    void build() override;

private:

    std::shared_ptr<ui::NavigationBar> navigationBar_;
    std::optional<bool> showBottomUnderline_;
    bool isTranslucent_ = false;
    std::optional<std::string> title_ = "Quelvo";
};

}  // namespace quelvo
