/*
 * Tests text input on ui::TextField and ui::TextView through the driver's text helpers. A Recorder
 * delegate and the control-event targets added in SetUp write into one shared log. Each test then
 * compares the exact order of delegate questions and control events for typing, pasting, deleting,
 * clearing, Return and ending editing. Other tests check when editing may start, and the keyboard
 * notifications with their end frames. They also check the text, placeholder and editing rect
 * hooks with a side view, the masked debug text of secure entry, and a text view's delegate.
 */
#include "platform/testing/DriverText.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/TextView.hpp"
#include "tests/ui_controls/ControlsFixture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace controls_test {
namespace {

using ui::ControlEvent;
using Log = std::vector<std::string>;

// Writes every delegate question and control event into one log, in the order they come.
class Recorder : public ui::TextFieldDelegate {
public:
    // Keeps a reference to the log, which must outlive the recorder; the fixture's log does.
    explicit Recorder(Log& log) : log(log) {}
    bool textFieldShouldBeginEditing(ui::TextField&) override { return note("shouldBegin", allowBegin); }
    void textFieldDidBeginEditing(ui::TextField&) override { log.push_back("didBegin"); }
    bool textFieldShouldEndEditing(ui::TextField&) override { return note("shouldEnd", allowEnd); }
    void textFieldDidEndEditing(ui::TextField&) override { log.push_back("didEnd"); }
    // Logs the range as location+length with the replacement text, then lets the change in unless
    // refuse is set and returns true for it.
    bool textField(ui::TextField&, ui::TextRange range, const std::string& string) override {
        log.push_back("should " + std::to_string(range.location) + "+" + std::to_string(range.length) + " '" + string + "'");
        return !refuse || !refuse(string);
    }
    bool textFieldShouldClear(ui::TextField&) override { return note("shouldClear", allowClear); }
    bool textFieldShouldReturn(ui::TextField&) override { return note("shouldReturn", true); }

    Log& log;
    // Answers to the begin, end and clear questions; tests flip them to make the field refuse.
    bool allowBegin = true, allowEnd = true, allowClear = true;
    std::function<bool(const std::string&)> refuse;

private:
    // Logs the question's name and returns the preset answer, so each such question leaves one
    // entry.
    bool note(const char* what, bool answer) {
        log.push_back(what);
        return answer;
    }
};

class TextFields : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        field = place(std::make_shared<ui::TextField>(), {20, 100, 300, 40});
        field->setPlaceholder("Tìm kiếm");
        delegate = std::make_shared<Recorder>(log);
        field->setDelegate(delegate);
        // Each target logs the event name with the field's text at that moment, so
        // editing-did-begin on an empty field logs an empty text.
        for (auto [event, name] : {std::pair{ControlEvent::editingDidBegin, "editingDidBegin"},
                                   {ControlEvent::editingChanged, "editingChanged"},
                                   {ControlEvent::editingDidEnd, "editingDidEnd"}})
            field->addTarget(event, [this, name = std::string(name)] { log.push_back(name + " " + *field->text()); });
    }

    Log log;
    std::shared_ptr<ui::TextField> field;
    std::shared_ptr<Recorder> delegate;
};

TEST_F(TextFields, TypingAsksThenReportsEachCharacter) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<bool(const std::string&)> refuse;
        const char* text;
        Log typing;
    };
    // Each case types its text and lists the log after the three begin entries: one question per
    // character, and an editing-changed entry only for characters let in.
    const Case cases[] = {
        {"every character let in", "áo",
         {},
         "áo",
         {"should 0+0 'á'", "editingChanged á", "should 2+0 'o'", "editingChanged áo"}},
        {"a refused character changes nothing and reports nothing", "a1b",
         [](const std::string& s) { return s == "1"; },
         "ab",
         {"should 0+0 'a'", "editingChanged a", "should 1+0 '1'", "should 1+0 'b'", "editingChanged ab"}},
        // A character is a grapheme: a letter with a combining accent goes in as one.
        {"combining marks stay with their letter", "e\xCC\x81",
         {},
         "e\xCC\x81",
         {"should 0+0 'e\xCC\x81'", "editingChanged e\xCC\x81"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset in code, which sends nothing, so no case inherits an earlier one's text.
        field->setText("");
        delegate->refuse = c.refuse;
        log.clear();
        // The range location counts bytes of the UTF-8 text: after "á", two bytes, the "o" goes in
        // at 2, and after the refused "1" the "b" still goes in at 1.
        ASSERT_TRUE(ui::testing::type(*driver, "Tìm kiếm", c.typed));
        // Typing into a field not yet editing begins editing first, with the text still empty.
        Log expected{"shouldBegin", "didBegin", "editingDidBegin "};
        expected.insert(expected.end(), c.typing.begin(), c.typing.end());
        EXPECT_EQ(log, expected);
        EXPECT_EQ(*field->text(), c.text);

        log.clear();
        // Ending asks the delegate, then reports, with the final text in the event.
        EXPECT_TRUE(ui::testing::endEditing(*driver));
        EXPECT_EQ(log, (Log{"shouldEnd", "didEnd", std::string("editingDidEnd ") + c.text}));
    }
}

TEST_F(TextFields, TextSetInCodeFiresNothing) {
    field->setText("abc");
    ASSERT_TRUE(field->becomeFirstResponder());
    log.clear();
    field->setText("xyz");
    // Setting no text reads back as an empty string, not as no value.
    field->setText(std::nullopt);
    // Even while the field is first responder, changes in code send no questions or events.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(field->text(), "");
}

TEST_F(TextFields, PasteClearAndReturn) {
    ui::testing::type(*driver, field, "ab");
    log.clear();
    // The whole pasted string is one change at the end of "ab", offset 2.
    ui::testing::paste(*driver, field, "cd ef");
    EXPECT_EQ(log, (Log{"should 2+0 'cd ef'", "editingChanged abcd ef"}));

    // The delete key takes the last character, as a change the delegate is asked about.
    log.clear();
    EXPECT_TRUE(ui::testing::deleteBackward(*driver));
    // "abcd ef" is seven bytes, so the last one is the range 6+1, replaced by nothing.
    EXPECT_EQ(log, (Log{"should 6+1 ''", "editingChanged abcd e"}));
    ui::testing::type(*driver, field, "f");

    log.clear();
    delegate->allowClear = false;
    ui::testing::clear(*driver, field);
    delegate->allowClear = true;
    ui::testing::clear(*driver, field);
    // The refused clear logs only its question; the allowed one empties the text and reports the
    // change.
    EXPECT_EQ(log, (Log{"shouldClear", "shouldClear", "editingChanged "}));

    // Return asks the delegate; with nothing listening to did-end-on-exit the field keeps the keyboard.
    log.clear();
    EXPECT_TRUE(ui::testing::pressReturn(*driver));
    EXPECT_TRUE(field->isFirstResponder());
    int exits = 0;
    field->addTarget(ControlEvent::editingDidEndOnExit, [&] { ++exits; });
    // With an exit target, Return sends it and ends editing, running the end questions and events.
    ui::testing::pressReturn(*driver);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(field->isFirstResponder());
    // One shouldReturn per press; only the second press ends editing.
    EXPECT_EQ(log, (Log{"shouldReturn", "shouldReturn", "shouldEnd", "didEnd", "editingDidEnd "}));
}

TEST_F(TextFields, NoKeyboardWithoutConsentInteractionOrWindow) {
    delegate->allowBegin = false;
    // The delegate refuses to begin, so typing fails.
    EXPECT_FALSE(ui::testing::type(*driver, field, "x"));
    delegate->allowBegin = true;

    field->setUserInteractionEnabled(false);
    // A field that takes no touches cannot be tapped into.
    EXPECT_FALSE(ui::testing::type(*driver, field, "x"));
    field->setUserInteractionEnabled(true);

    auto loose = std::make_shared<ui::TextField>();
    // Not in any window, so it cannot become first responder.
    EXPECT_FALSE(loose->becomeFirstResponder());
    EXPECT_EQ(*field->text(), "");
    // None of the three attempts left a first responder behind.
    EXPECT_EQ(ui::Keyboard::shared().firstResponder(), nullptr);
}

TEST_F(TextFields, KeyboardShowsWithItsEndFrameAndHidesOnResign) {
    Log keyboard;
    observeKeyboard(keyboard);
    // The height for the system keyboard; an input view brings its own height.
    ui::Keyboard::shared().setHeight(300);
    auto other = place(std::make_shared<ui::TextField>(), {20, 200, 300, 40});
    auto picker = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 216});
    other->setInputView(picker);

    driver->tap(field);
    EXPECT_EQ(keyboard, (Log{"KeyboardWillShowNotification 300"}));
    // The keyboard sits at the bottom of the 812-high screen: 812 - 300 = 512.
    EXPECT_EQ(ui::Keyboard::shared().frame(), (ui::Rect{0, 512, 375, 300}));
    // Did-show comes only after the show animation, which ends within 250 ms.
    loop().advance(std::chrono::milliseconds(250));
    EXPECT_EQ(keyboard.back(), "KeyboardDidShowNotification 300");

    // Handing the keyboard to another input shows it again (here the input view) without hiding it.
    keyboard.clear();
    // The other field's input view is 216 high, so both show notifications carry 216 and no hide
    // comes between them.
    driver->tap(other);
    loop().advance(std::chrono::seconds(1));
    EXPECT_EQ(keyboard, (Log{"KeyboardWillShowNotification 216", "KeyboardDidShowNotification 216"}));
    EXPECT_FALSE(field->isFirstResponder());

    keyboard.clear();
    other->resignFirstResponder();
    loop().advance(std::chrono::seconds(1));
    // Hide notifications carry the height of what was showing, the 216-high input view.
    EXPECT_EQ(keyboard, (Log{"KeyboardWillHideNotification 216", "KeyboardDidHideNotification 216"}));
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());

    // A field leaving the window gives the keyboard up without being asked.
    driver->tap(field);
    // Even with the delegate refusing to end, removal resigns the field and hides the keyboard.
    delegate->allowEnd = false;
    field->removeFromSuperview();
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
}

// A field that insets its text through the rect hooks, with a side view shown while editing.
class PaddedField : public ui::TextField {
public:
    // Each hook shrinks the bounds by padding, so text, placeholder and editing share one rect.
    ui::Rect textRect(const ui::Rect& bounds) const override { return bounds.inset(padding); }
    ui::Rect placeholderRect(const ui::Rect& bounds) const override { return bounds.inset(padding); }
    ui::Rect editingRect(const ui::Rect& bounds) const override { return bounds.inset(padding); }
    // Top 0, left 10, bottom -10, right 5: the negative bottom grows the rect downward.
    ui::EdgeInsets padding{0, 10, -10, 5};
};

TEST_F(TextFields, RectHooksSideViewsAndSecureText) {
    auto padded = place(std::make_shared<PaddedField>(), {0, 300, 200, 40});
    // From 200 by 40 bounds: x 10, width 200 - 10 - 5 = 185, height 40 + 10 = 50.
    EXPECT_EQ(padded->displayRect(), (ui::Rect{10, 0, 185, 50}));

    auto icon = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 20, 20});
    field->setRightView(icon);
    // The right view is added only while editing, so it is absent until the tap.
    field->setRightViewMode(ui::TextFieldViewMode::whileEditing);
    window->layoutIfNeeded();
    EXPECT_EQ(icon->superview(), nullptr);
    // Not editing, the text rect spans the full 300.
    EXPECT_EQ(field->textRect(field->bounds()).width(), 300);
    driver->tap(field);
    window->layoutIfNeeded();
    EXPECT_EQ(icon->superview(), field);
    // At the right edge, x 300 - 20 = 280, and centred vertically in 40: y (40 - 20) / 2 = 10.
    EXPECT_EQ(icon->frame(), (ui::Rect{280, 10, 20, 20}));
    // While editing, the rect leaves room for the 20-wide icon: 300 - 20 = 280.
    EXPECT_EQ(field->editingRect(field->bounds()).width(), 280);

    // The screen dump never shows a secret, and shows the placeholder while the field is empty.
    EXPECT_EQ(field->debugText(), "Tìm kiếm");
    field->setSecureTextEntry(true);
    field->setText("mật khẩu");
    // One bullet per character: the text has eight characters, though more bytes.
    EXPECT_EQ(field->debugText(), "••••••••");
}

TEST_F(TextFields, TextViewTypingAndReturn) {
    // Logs each question and change, refusing only the text "x".
    struct ViewRecorder : ui::TextViewDelegate {
        Log* log;
        bool textView(ui::TextView&, ui::TextRange, const std::string& text) override {
            log->push_back("should '" + text + "'");
            return text != "x";
        }
        void textViewDidChange(ui::TextView& view) override { log->push_back("changed " + view.text()); }
    };
    auto view = place(std::make_shared<ui::TextView>(), {0, 400, 300, 100});
    auto recorder = std::make_shared<ViewRecorder>();
    recorder->log = &log;
    view->setDelegate(recorder);
    // Set in code: no delegate calls.
    view->setText("a");
    EXPECT_TRUE(log.empty());
    ui::testing::type(*driver, view, "bx");
    ui::testing::pressReturn(*driver);
    // "x" is asked about but refused, so no change follows it; Return types a newline, which is
    // asked about and let in.
    EXPECT_EQ(log, (Log{"should 'b'", "changed ab", "should 'x'", "should '\n'", "changed ab\n"}));

    // Turning editing off resigns the view, and typing can no longer start it.
    view->setEditable(false);
    EXPECT_FALSE(view->isFirstResponder());
    EXPECT_FALSE(ui::testing::type(*driver, view, "c"));
}

}  // namespace
}  // namespace controls_test
