/*
 * Feeds text to text fields and text views the way a keyboard would. Each input is first focused
 * by a real tap through the Driver, so hidden, covered or refusing inputs get no text. Typing
 * splits the text with ICU into user-perceived characters and inserts them one at a time, so
 * delegates see one change per key. The return and delete keys, by contrast, go to whatever
 * Keyboard reports as first responder rather than to a view the caller names.
 */
#include "platform/testing/DriverText.hpp"

#include "platform/ui/Keyboard.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/TextView.hpp"
#include "platform/ui/Window.hpp"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace ui::testing {

namespace {

// What a person types key by key: user-perceived characters.
std::vector<std::string> graphemes(std::string_view text) {
    std::vector<std::string> pieces;
    // ICU works in UTF-16, so the UTF-8 input is converted before break iteration and each piece
    // is converted back.
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // When ICU cannot make a character iterator, the whole text is typed as one piece rather than
    // not at all.
    if (U_FAILURE(status)) {
        pieces.emplace_back(text);
        return pieces;
    }
    breaks->setText(unicode);
    // Each pair of consecutive boundaries is one grapheme; for example an "e" followed by a
    // combining accent stays a single piece. Empty text yields no pieces, since next() returns
    // DONE at once.
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        std::string piece;
        unicode.tempSubStringBetween(start, end).toUTF8String(piece);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Taps the input unless it already has the keyboard; true when it has it afterwards.
bool focus(Driver& driver, const std::shared_ptr<View>& input) {
    if (!input) return false;
    // Only an input without the keyboard is tapped, so an input that is already editing gets no
    // extra tap.
    if (!input->isFirstResponder()) driver.tap(input);
    return input->isFirstResponder();
}

}  // namespace

bool type(Driver& driver, const std::shared_ptr<View>& input, std::string_view text) {
    if (!focus(driver, input)) return false;
    for (auto& character : graphemes(text)) {
        // The input may lose the keyboard on the way (a callback ending editing).
        if (!input->isFirstResponder()) break;
        // Each character is a separate insertText call, so delegate checks run once per character.
        if (auto field = std::dynamic_pointer_cast<TextField>(input))
            field->insertText(character);
        else if (auto view = std::dynamic_pointer_cast<TextView>(input))
            view->insertText(character);
    }
    // The result reports whether focus was obtained, not whether every character was inserted.
    return true;
}

bool type(Driver& driver, std::string_view shownText, std::string_view text) {
    // When nothing visible shows `shownText`, the null view makes focus() and therefore this call
    // return false.
    return type(driver, driver.findByText(shownText), text);
}

bool paste(Driver& driver, const std::shared_ptr<View>& input, std::string_view text) {
    if (!focus(driver, input)) return false;
    if (auto field = std::dynamic_pointer_cast<TextField>(input))
        field->insertText(std::string(text));
    else if (auto view = std::dynamic_pointer_cast<TextView>(input))
        view->insertText(std::string(text));
    return true;
}

bool clear(Driver& driver, const std::shared_ptr<View>& input) {
    if (!focus(driver, input)) return false;
    if (auto field = std::dynamic_pointer_cast<TextField>(input))
        field->clearText();
    else if (auto view = std::dynamic_pointer_cast<TextView>(input))
        view->replace({0, view->text().size()}, "");
    return true;
}

bool pressReturn(Driver& driver) {
    // Uses the keyboard's current first responder, so it acts on whichever input is editing,
    // whatever the driver's window.
    auto responder = Keyboard::shared().firstResponder();
    if (auto field = std::dynamic_pointer_cast<TextField>(responder)) {
        field->pressReturn();
        return true;
    }
    if (auto view = std::dynamic_pointer_cast<TextView>(responder)) {
        view->insertText("\n");
        return true;
    }
    return false;
}

bool deleteBackward(Driver&) {
    auto responder = Keyboard::shared().firstResponder();
    if (auto field = std::dynamic_pointer_cast<TextField>(responder)) {
        field->deleteBackward();
        return true;
    }
    if (auto view = std::dynamic_pointer_cast<TextView>(responder)) {
        view->deleteBackward();
        return true;
    }
    return false;
}

bool endEditing(Driver& driver) {
    auto window = driver.window();
    // With no window there is nothing to resign, so the result is true. Passing true forces the
    // resignation.
    return window ? window->endEditing(true) : true;
}

}  // namespace ui::testing
