#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Color;
class ImageView;
class Label;
class View;
}  // namespace ui

namespace quelvo {

class CommonButton;

// The parts the account screens (sign-in, sign-up, password reset) draw alike.

// The white logo "logo_white_notagline", aspect fit.
std::shared_ptr<ui::ImageView> makeAccountLogo();
// The white card with rounded corners (10) that holds a form.
std::shared_ptr<ui::View> makeAccountCard();
// The red message line of a form (light 14, any number of lines), hidden until a message comes.
std::shared_ptr<ui::Label> makeAccountErrorLabel();
// The screen's white heading in bold 17, centred.
std::shared_ptr<ui::Label> makeAccountTitle(const std::string& text);
// The white italic 15 lines under the heading, centred.
std::shared_ptr<ui::Label> makeAccountSubtitle(const std::string& text);
// A plain text button in light 16.
std::shared_ptr<ui::Button> makeAccountLink(const std::string& title, std::shared_ptr<const ui::Color> color);
// A common button without its picture: white, its title in the brand colour, light 16, corners 5.
std::shared_ptr<CommonButton> makeAccountWhiteButton(const std::string& title);
// What is wrong with a typed phone number, as the account forms say it; none when it will do.
std::optional<std::string> accountPhoneProblem(const std::string& phone);
// The link back to the sign-in screen.
inline constexpr const char* loginNowTitle = "Đã có tài khoản?     Đăng nhập ngay";

}  // namespace quelvo
