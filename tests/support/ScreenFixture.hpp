#pragma once

#include "Quelvo/API/Service/Common/CommonService.hpp"
#include "Quelvo/Commons/DeviceType.hpp"
#include "Quelvo/Commons/ScreenSize.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/Models/Voucher/VoucherService.hpp"
#include "Quelvo/Quelvo.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/ui/Device.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ProgressHUD.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/TableView.hpp"
#include "platform/ui/Window.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The bank's side as the module meets it: a key window on the design screen (top inset 47, as on a
// notched phone) whose navigation controller shows a plain home screen of the host's. `Base` is the
// main-loop fixture, or a fixture over it (the test server's, for screens that talk to it).
template <typename Base>
class ScreenFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        hostHome = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<ui::NavigationController>(hostHome);
        window = std::make_shared<ui::Window>();
        window->setSafeAreaInsets({47, 0, 34, 0});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        ui::ProgressHUD::dismiss();
        window->endEditing(true);
        window->setRootViewController(nullptr);
        Base::TearDown();
    }

    // Runs the main loop until nothing is left, animations and replies of the server included.
    void settle() {
        this->loop().runUntilIdle();
        window->layoutIfNeeded();
    }
    void push(const std::shared_ptr<ui::ViewController>& screen) {
        navigation->pushViewController(screen, true);
        settle();
    }
    std::vector<std::shared_ptr<ui::ViewController>> stack() const { return navigation->viewControllers(); }
    template <typename T>
    std::shared_ptr<T> top() const {
        return std::dynamic_pointer_cast<T>(navigation->topViewController());
    }

    // The texts of a table's rows in view, top to bottom, as read by `text` from each cell of the
    // given type.
    template <typename Cell = ui::TableViewCell, typename Text>
    std::vector<std::string> rows(ui::TableView& table, Text text) {
        window->layoutIfNeeded();
        std::vector<std::string> texts;
        for (const auto& path : table.indexPathsForVisibleRows())
            if (auto cell = std::dynamic_pointer_cast<Cell>(table.cellForRow(path))) texts.push_back(text(*cell));
        return texts;
    }

    bool shows(std::string_view text) const { return driver.findByText(text) != nullptr; }
    // Closes the alert on screen with its OK; false when none shows `message`.
    bool acknowledge(std::string_view message) {
        settle();
        if (!shows(message) || !driver.tap("OK")) return false;
        settle();
        return true;
    }
    // No constraint was dropped as unsatisfiable while the test ran.
    void expectLayoutHolds() const {
        const auto text = console.text();
        const auto found = text.find("Unable to satisfy");
        EXPECT_EQ(found, std::string::npos)
            << "the layout holds together: " << text.substr(found == std::string::npos ? 0 : found, 300);
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> hostHome;
    std::shared_ptr<ui::NavigationController> navigation;
    ui::testing::Driver driver;
    foundation::Console::Capture console;
};

}  // namespace testsupport
