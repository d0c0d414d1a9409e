#pragma once

#include "platform/ui/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Coder;
class Label;
class StackView;
class View;
}  // namespace ui

namespace quelvo {

// The module's one alert: a message and OK (with an optional Cancel) in a white box over a dimmed
// screen. Screens only call the three show operations; each builds a new popup and presents it on
// a later turn of the main loop over the top-most screen (nothing at all when there is none). A
// button dismisses the popup, then runs its callback.
class CommonPopup : public ui::ViewController {
    struct Key {};

public:
    using Completion = std::function<void()>;

    // The message and OK titled "OK". The title is taken and not shown: the popup has no title line.
    static void showAlertOnlyOk(const std::string& message, const std::optional<std::string>& title = std::nullopt,
                                Completion okCompletion = {});
    // Cancel on the left, OK on the right, with the given titles.
    static void showAlertWith(const std::string& titleOk, const std::string& titleCancel, const std::string& message,
                              Completion okCompletion = {}, Completion cancelCompletion = {});
    // The message, OK titled "OK" and Cancel.
    static void showAlert(const std::string& message, Completion okCompletion = {}, Completion cancelCompletion = {});

    // Made only by the show operations (the key is private).
    CommonPopup(Key, std::optional<std::string> message, Completion okAction, Completion cancelAction,
                bool showCancelButton);
    CommonPopup(Key, std::optional<std::string> titleOk, std::optional<std::string> titleCancel,
                std::optional<std::string> message, Completion okAction, Completion cancelAction,
                bool showCancelButton);
    // The popup is never archived.
    explicit CommonPopup(const ui::Coder& coder);

    const std::shared_ptr<ui::StackView>& stackContentView();
    const std::shared_ptr<ui::View>& contentAlertView();

    void viewDidLoad() override;
    virtual void didOk(ui::Button& sender);
    virtual void didCancel(ui::Button& sender);

protected:
    virtual void initLayout();

private:
    // Presents it on a later turn over the top-most screen.
    static void queue(std::shared_ptr<CommonPopup> popup);

    const std::shared_ptr<ui::Label>& messageLabel();
    const std::shared_ptr<ui::Button>& cancelButton();
    const std::shared_ptr<ui::Button>& okButton();
    const std::shared_ptr<ui::View>& dimmedBackgroundView();

    std::shared_ptr<ui::Label> messageLabel_;
    std::shared_ptr<ui::Button> cancelButton_;
    std::shared_ptr<ui::Button> okButton_;
    std::shared_ptr<ui::StackView> stackContentView_;
    std::shared_ptr<ui::View> contentAlertView_;
    std::shared_ptr<ui::View> dimmedBackgroundView_;
    std::optional<std::string> messageString;
    Completion okCommpletion;
    Completion cancelCommpletion;
};

}  // namespace quelvo
