#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>

namespace ui {

class Bundle;
class View;

// The settings an archive may give a view, by the platform class that has them (a view of a
// subclass takes its platform classes' settings). Values: numbers, booleans and texts as JSON;
// colours "#RRGGBB", "#RRGGBBAA" or a name (white, black, clear, red, green, blue, yellow, orange,
// lightGray, gray, darkGray, systemBlue); fonts {"size": 15, "weight": "bold"} (ultraLight … black)
// or {"name": "OpenSans-Regular", "size": 15}; images by name from the archive's bundle (a name the
// bundle lacks is said on the console and leaves none); rects [x, y, width, height], sizes
// [width, height], insets [top, left, bottom, right]; per-state values (button) a value for the
// normal state or {"normal": …, "highlighted": …, "selected": …, "disabled": …}.
//
//   View           frame backgroundColor hidden alpha userInteractionEnabled tag accessibilityIdentifier
//                  contentMode (scaleToFill, scaleAspectFit, scaleAspectFill, center, …) clipsToBounds
//                  cornerRadius borderWidth borderColor tintColor translatesAutoresizingMaskIntoConstraints
//                  layoutMargins contentHuggingPriority contentCompressionResistancePriority
//                  ({"horizontal": 251, "vertical": 750})
//   Label          text textColor font textAlignment (left, center, right, justified, natural)
//                  numberOfLines adjustsFontSizeToFitWidth minimumScaleFactor
//   Control        enabled selected
//   Button         title titleColor image backgroundImage (per state) font contentEdgeInsets
//                  titleEdgeInsets imageEdgeInsets
//   ImageView      image
//   TextView       text textColor font textAlignment editable selectable textContainerInset
//   TextField      text placeholder textColor font textAlignment secureTextEntry
//   StackView      axis (horizontal, vertical) distribution (fill, fillEqually, fillProportionally,
//                  equalSpacing, equalCentering) alignment (fill, leading, top, center, trailing, bottom)
//                  spacing layoutMarginsRelativeArrangement
//   ScrollView     scrollEnabled bounces showsVerticalScrollIndicator showsHorizontalScrollIndicator contentInset
//   TableView      rowHeight (a number or "automatic") estimatedRowHeight sectionHeaderHeight
//                  sectionFooterHeight separatorStyle (none, singleLine) separatorColor allowsSelection
//   TableViewCell  selectionStyle (none, blue, gray, default)
//   CalendarView   locale headerDateFormat firstWeekday headerTitleColor weekdayTextColor titleDefaultColor
//                  titlePlaceholderColor titleSelectionColor selectionColor todayColor
class ArchiveProperties {
public:
    // Thrown for a value of the wrong kind; the message names what was expected.
    struct BadValue : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Applies one setting; false when no class of the view has a setting of that name.
    static bool apply(View& view, const std::string& key, const nlohmann::json& value, const Bundle& bundle);
};

}  // namespace ui
