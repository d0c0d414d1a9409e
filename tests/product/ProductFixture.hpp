#pragma once

#include "tests/shell/ShellFixture.hpp"
#include "tests/support/TestServer.hpp"

#include "Quelvo/Models/Product/CartManager.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailViewController.hpp"
#include "platform/layout/Maker.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/ScrollView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace product_test {

// One row of the detail on a plain screen of its own, placed as the detail places it: by
// constraints, full width.
class RowFixture : public shell_test::ShellFixture {
protected:
    template <typename Row>
    std::shared_ptr<Row> show() {
        auto row = std::make_shared<Row>();
        auto screen = std::make_shared<ui::ViewController>();
        screen->view()->addSubview(row);
        layout::make(row, [](layout::Maker& m) {
            m.top.equalToSuperview().offset(100);
            m.leading.trailing.equalToSuperview();
        });
        push(screen);
        return row;
    }
};

// The module's screens in the host's window, talking to the test server (seeded, no faults).
class ProductFixture : public shell_test::ShellFixture {
protected:
    devserver::Server& server() { return testsupport::TestServer::shared(); }

    // The detail pushed as an opener pushes it, and settled: the product has answered.
    std::shared_ptr<quelvo::HomeDetailViewController> openProduct(std::optional<int64_t> id,
                                                                   std::optional<quelvo::ProductData> record = {}) {
        auto screen = std::make_shared<quelvo::HomeDetailViewController>(id, std::move(record));
        push(screen);
        return screen;
    }

    // Scrolls the detail to its end, where the stepper and the note are.
    void scrollToEnd(quelvo::HomeDetailViewController& screen) {
        ui::testing::scrollToEnd(driver, screen.scrollView());
        settle();
    }

    // Serves one product record, as the server would, to the next detail request.
    void serveProduct(const std::string& json) {
        devserver::Fault fault;
        fault.status = 200;
        fault.body = json;
        server().injectFault("/product/detail", fault);
    }
};

}  // namespace product_test
