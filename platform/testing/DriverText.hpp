#pragma once

#include "platform/testing/Driver.hpp"

#include <memory>
#include <string_view>

namespace ui::testing {

// The keyboard side of the driver. The input is a text field or a text view; one that is not first
// responder is tapped first, as a person would, and nothing is typed when the tap does not give it
// the keyboard (hidden, covered, interaction off, refused by its delegate).

// Types one character (grapheme cluster) at a time: for each, the delegate's should-change, then
// editing-changed when it was let in. Returns whether the input had the keyboard.
bool type(Driver& driver, const std::shared_ptr<View>& input, std::string_view text);
// The front-most visible input showing `shownText` (its text or, when empty, its placeholder).
bool type(Driver& driver, std::string_view shownText, std::string_view text);
// The whole text in one change, as a paste is.
bool paste(Driver& driver, const std::shared_ptr<View>& input, std::string_view text);
// The clear button of a field (should-clear, then editing-changed); a text view loses all its text.
bool clear(Driver& driver, const std::shared_ptr<View>& input);
// The return key on the input that has the keyboard (a field asks should-return; a text view
// gets a new line). False when no input has it.
bool pressReturn(Driver& driver);
// The delete key on the input that has the keyboard: its last character goes. False when no
// input has the keyboard.
bool deleteBackward(Driver& driver);
// Resigns whatever has the keyboard in the window. Returns whether none is left.
bool endEditing(Driver& driver);

}  // namespace ui::testing
