/*
 * Shared setup for the cart screen tests. A helper builds a product with one price. The fixture
 * puts the cart screen on the host's navigation stack, fills the shared cart manager, and reads
 * both the manager's lines and the screen's labels back. The quantities and names helpers read the
 * shared manager directly, so tests compare what the screen wrote with what it shows. Teardown
 * checks the layout first and then hands over to the base fixture.
 */
#pragma once

#include "tests/shop/ShopServerTest.hpp"
#include "tests/support/ScreenFixture.hpp"

#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Cart/CartViewController.hpp"
#include "Quelvo/ViewControllers/Cart/Views/CartCell.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cart_test {

// A product of one price, as the catalogue serves one without options.
inline quelvo::ProductData product(int64_t id, std::string name, double price,
                                   std::optional<std::string> thumbnail = std::nullopt) {
    // The one price group's ID is the product ID times ten, so 101 gives 1010. The add helper
    // derives the same group ID.
    return {.ID = id, .Name = std::move(name), .Thumbnail = std::move(thumbnail),
            .Prices = std::vector<quelvo::Prices>{{.GroupID = id * 10, .Price = price}}};
}

// The cart screen on the host's stack, against the test server (for the pictures).
class CartFixture : public testsupport::ScreenFixture<shoptest::ShopServerTest> {
protected:
    void TearDown() override {
        // Runs ahead of the base teardown, so the layout check comes before the fixture's own
        // cleanup.
        expectLayoutHolds();
        ScreenFixture::TearDown();
    }

    static void add(const quelvo::ProductData& item, std::optional<int64_t> quantity) {
        // An absent product ID passes through as is, but its group ID falls back to 0. The
        // quantity is passed unchanged, including nullopt and negative values.
        quelvo::CartManager::shared().addNewCart(item, item.ID, item.ID.value_or(0) * 10, quantity, std::nullopt);
    }
    static std::vector<std::optional<int64_t>> quantities() {
        std::vector<std::optional<int64_t>> found;
        for (const auto& line : quelvo::CartManager::shared().getDataCart()) found.push_back(line.Quantity);
        return found;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> found;
        for (const auto& line : quelvo::CartManager::shared().getDataCart()) found.push_back(line.Name.value_or(""));
        return found;
    }

    std::shared_ptr<quelvo::CartViewController> open() {
        auto screen = std::make_shared<quelvo::CartViewController>();
        push(screen);
        return screen;
    }
    std::shared_ptr<quelvo::CartCell> row(quelvo::CartViewController& screen, int index) {
        // Layout comes first so the table has made cells for the current data. The cast yields
        // null if the row is not a CartCell.
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<quelvo::CartCell>(screen.tableView()->cellForRow({index, 0}));
    }
    // Each row in view as "name | quantity | price".
    std::vector<std::string> shownRows(quelvo::CartViewController& screen) {
        // A missing label or field text reads as empty, so a blank cell still gives " |  | ".
        return rows<quelvo::CartCell>(*screen.tableView(), [](quelvo::CartCell& cell) {
            return cell.labelTitle()->text().value_or("") + " | " + cell.amountTextField()->text().value_or("") + " | " +
                   cell.labelPrice()->text().value_or("");
        });
    }
    std::string total(quelvo::CartViewController& screen) { return screen.labelTotalMoney()->text().value_or(""); }
};

}  // namespace cart_test
