#pragma once

#include "platform/ui/Application.hpp"
#include "platform/ui/Color.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/View.hpp"
#include "platform/ui/Window.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace quelvo {

// Size and edge constraints through the constraint builder. A left-out value is a design length
// scaled to the screen at the time of the call: widths 375 and heights 50 (full design width, 50
// design points of height), edges 16. An edge value is added to the superview's same edge as it
// is, so a trailing or bottom margin is a negative value. The set forms add constraints; the
// update forms change the constants of the ones made before in the same form.
void setConstraintWidth(ui::View& view, std::optional<double> constant = std::nullopt);
void updateConstraintWidth(ui::View& view, std::optional<double> constant = std::nullopt);
void setConstraintHeight(ui::View& view, std::optional<double> constant = std::nullopt);
void updateConstraintHeight(ui::View& view, std::optional<double> constant = std::nullopt);
void setConstraintWidthAndHeight(ui::View& view, std::optional<double> widthConstant = std::nullopt,
                                 std::optional<double> heightConstant = std::nullopt);
void updateConstraintWidthAndHeight(ui::View& view, std::optional<double> widthConstant = std::nullopt,
                                    std::optional<double> heightConstant = std::nullopt);
void setConstraintLeading(ui::View& view, std::optional<double> constant = std::nullopt);
void updateConstraintLeading(ui::View& view, std::optional<double> constant = std::nullopt);
void setConstraintTrailing(ui::View& view, std::optional<double> constant = std::nullopt);
void updateConstraintTrailing(ui::View& view, std::optional<double> constant = std::nullopt);
void setConstraintTop(ui::View& view, std::optional<double> constant = std::nullopt);
void updateConstraintTop(ui::View& view, std::optional<double> constant = std::nullopt);
void setConstraintBottom(ui::View& view, std::optional<double> constant = std::nullopt);
void updateConstraintBottom(ui::View& view, std::optional<double> constant = std::nullopt);
void setConstraintLeadingAndTrailing(ui::View& view, std::optional<double> leadingConstant = std::nullopt,
                                     std::optional<double> trailingConstant = std::nullopt);
void updateConstraintLeadingAndTrailing(ui::View& view, std::optional<double> leadingConstant = std::nullopt,
                                        std::optional<double> trailingConstant = std::nullopt);
void setConstraintTopAndBottom(ui::View& view, std::optional<double> topConstant = std::nullopt,
                               std::optional<double> bottomConstant = std::nullopt);
void updateConstraintTopAndBottom(ui::View& view, std::optional<double> topConstant = std::nullopt,
                                  std::optional<double> bottomConstant = std::nullopt);

// Adds the views in order, each later one above the earlier ones.
void addSubviews(ui::View& view, const std::vector<std::shared_ptr<ui::View>>& views);

// The key window's safe-area insets, whatever view asks: 20 and 0 without a key window.
double safeAreaTop(const ui::View& view);
double safeAreaBottom(const ui::View& view);
// The first window of the application's list that is key, or none.
std::shared_ptr<ui::Window> keyWindowInConnectedScenes(const ui::Application& application);

// Masks the view to its current bounds with the given corners rounded. The mask does not follow
// later size changes, so call it once the view has its final size.
void roundCorners(ui::View& view, ui::RectCorner corners, double radius);

// Layer settings by name, as interface files set them.
double cornerRadiusForView(const ui::View& view);
// Clips to bounds exactly when the radius is positive.
void setCornerRadiusForView(ui::View& view, double radius);
double topCornerRadius(const ui::View& view);
// Rounds only the two top corners, and clips.
void setTopCornerRadius(ui::View& view, double radius);
double borderWidth(const ui::View& view);
void setBorderWidth(ui::View& view, double width);
std::shared_ptr<const ui::Color> borderColor(const ui::View& view);
void setBorderColor(ui::View& view, std::shared_ptr<const ui::Color> color);
double shadowRadius(const ui::View& view);
void setShadowRadius(ui::View& view, double radius);
float shadowOpacity(const ui::View& view);
void setShadowOpacity(ui::View& view, float opacity);
ui::Size shadowOffset(const ui::View& view);
void setShadowOffset(ui::View& view, ui::Size offset);
std::shared_ptr<const ui::Color> shadowColor(const ui::View& view);
void setShadowColor(ui::View& view, std::shared_ptr<const ui::Color> color);

}  // namespace quelvo
