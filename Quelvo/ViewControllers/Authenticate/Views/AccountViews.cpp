/*
 * Builds the widgets the account screens share and the phone check their forms run. Each maker
 * returns a new object, set up with fixed fonts, colours and line rules, so no two screens ever
 * hold the same widget. The phone check turns a typed number into the message the form's red line
 * shows, or into none when the number passes.
 */
#include "Quelvo/ViewControllers/Authenticate/Views/AccountViews.hpp"

#include "Quelvo/Commons/Colors.hpp"
#include "Quelvo/Extensions/Image+Named.hpp"
#include "Quelvo/Extensions/String+Utilities.hpp"
#include "Quelvo/Views/CommonButton.hpp"
#include "platform/foundation/UnicodeText.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"

namespace quelvo {

// The empty case is tested first, so a blank field gets the "please enter" message and not the
// format one. For example, "" returns the first message, and a non-empty number that
// checkPhoneNumber rejects returns the second.
std::optional<std::string> accountPhoneProblem(const std::string& phone) {
    if (phone.empty()) return "Vui lòng nhập Số điện thoại";
    if (!checkPhoneNumber(phone)) return "Vui lòng nhập đúng định dạng Số điện thoại";
    return std::nullopt;
}

std::shared_ptr<ui::ImageView> makeAccountLogo() {
    // Aspect fit keeps the whole logo visible at its own proportions, whatever frame the screen
    // gives it.
    auto logo = std::make_shared<ui::ImageView>(requiredImage("logo_white_notagline"));
    logo->setContentMode(ui::ContentMode::scaleAspectFit);
    return logo;
}

std::shared_ptr<ui::View> makeAccountCard() {
    auto card = std::make_shared<ui::View>();
    card->setBackgroundColor(Colors::white());
    card->layer().setCornerRadius(10);
    return card;
}

std::shared_ptr<ui::Label> makeAccountErrorLabel() {
    auto label = std::make_shared<ui::Label>();
    label->setTextColor(ui::Color::red());
    label->setFont(ui::Font::systemFont(14, ui::Font::Weight::light));
    // Zero lines lets a long message wrap instead of being cut off.
    label->setNumberOfLines(0);
    label->setHidden(true);
    return label;
}

std::shared_ptr<ui::Label> makeAccountTitle(const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(ui::Font::boldSystemFont(17));
    label->setTextColor(Colors::white());
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

std::shared_ptr<ui::Label> makeAccountSubtitle(const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(ui::Font::italicSystemFont(15));
    label->setTextColor(Colors::white());
    label->setTextAlignment(ui::TextAlignment::center);
    // Zero lines lets a long subtitle wrap onto as many centred lines as it needs.
    label->setNumberOfLines(0);
    return label;
}

std::shared_ptr<ui::Button> makeAccountLink(const std::string& title, std::shared_ptr<const ui::Color> color) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(title);
    button->setTitleColor(std::move(color));
    button->titleLabel()->setFont(ui::Font::systemFont(16, ui::Font::Weight::light));
    return button;
}

std::shared_ptr<CommonButton> makeAccountWhiteButton(const std::string& title) {
    auto button = std::make_shared<CommonButton>();
    // The title is shown uppercased, and 5 is passed to setup along with it.
    button->setup(foundation::uppercased(title), 5);
    // The picture is cleared, so the plain white background set next is what shows behind the
    // title.
    button->backgroundButton()->setImage(nullptr);
    button->setBackgroundColor(Colors::white());
    // The colour and font go to the inner button and its label, not to the CommonButton itself.
    button->button()->setTitleColor(Colors::mainColor());
    button->button()->titleLabel()->setFont(ui::Font::systemFont(16, ui::Font::Weight::light));
    return button;
}

}  // namespace quelvo
