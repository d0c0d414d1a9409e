#pragma once

#include "tests/shell/ShellFixture.hpp"
#include "tests/shop/ShopTestSupport.hpp"

#include "Quelvo/API/Service/LoginService.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/CollectionViewDataSource.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/QuelvoDelegatePresenter.hpp"
#include "platform/location/LocationManager.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/ui/CollectionView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace home_test {

using shoptest::fixture;

// The host's side of the module's events.
class Host : public quelvo::QuelvoDelegatePresenter {
public:
    void onGoToPayment(const nlohmann::json&) override { events.push_back("payment"); }
    void onLogin(const nlohmann::json&) override { events.push_back("login"); }
    void onLogOut() override { events.push_back("logout"); }
    std::vector<std::string> events;
};

// The host's screen as a place to put the home page's views, over the test server. Layouts that
// ask for the impossible fail the test.
class HomeFixture : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        shell_test::ShellFixture::SetUp();
        // As the bank's app does: the module draws its own top.
        navigation->setNavigationBarHidden(true);
        quelvo::Quelvo::shared().setDelegate(host);
    }
    void TearDown() override {
        EXPECT_EQ(console.text().find("Unable to satisfy"), std::string::npos) << "conflicting constraints";
        shell_test::ShellFixture::TearDown();
    }

    template <typename V>
    std::shared_ptr<V> place(std::shared_ptr<V> view, ui::Rect frame) {
        view->setFrame(frame);
        hostHome->view()->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }

    static int items(ui::CollectionView& list) { return list.numberOfItems(0); }

    static std::vector<int64_t> idsOf(const std::vector<quelvo::ProductData>& products) {
        std::vector<int64_t> ids;
        for (const auto& product : products) ids.push_back(product.ID.value_or(0));
        return ids;
    }
    // What a list of products holds, whether on screen or not.
    template <typename Cell>
    static std::vector<quelvo::ProductData> listed(ui::CollectionView& list) {
        using Source = quelvo::CollectionViewDataSource<Cell, quelvo::ProductData>;
        auto source = std::dynamic_pointer_cast<Source>(list.dataSource());
        return source ? source->dataProvider()->data() : std::vector<quelvo::ProductData>{};
    }

    // The seeded customer 101, signed in through the real sign-in request.
    bool signIn() {
        std::optional<bool> signedIn;
        quelvo::LoginService::requestLogin("0901234567", "Quelvo@123",
                                           [&](std::optional<bool> ok, std::optional<std::string>) { signedIn = ok; });
        bool answered = waitFor([&] { return signedIn.has_value(); }) && signedIn == true;
        server().clearRequestLog();
        console.clear();
        return answered;
    }

    // What the module asked for (path and query), in the order it sent the requests.
    std::vector<std::string> sent() const {
        std::vector<std::string> targets;
        const std::string mark = "URL REQUEST: https://";
        for (const auto& line : console.lines()) {
            auto at = line.find(mark);
            if (at == std::string::npos) continue;
            std::string url = line.substr(at + mark.size());
            targets.push_back(url.substr(url.find('/')));
        }
        return targets;
    }
    std::vector<std::string> sentPaths() const {
        auto paths = sent();
        for (auto& path : paths) path = path.substr(0, path.find('?'));
        return paths;
    }
    // The requests the server saw on a path with its query, in arrival order.
    std::vector<std::string> targets(const std::string& path) {
        std::vector<std::string> found;
        for (const auto& entry : server().requestLog())
            if (entry.target.substr(0, entry.target.find('?')) == path) found.push_back(entry.target);
        return found;
    }
    // The IDs of a fixture's product list ("BestSellers", "ForYou") or of the products of a category.
    static std::vector<int64_t> fixtureIDs(const std::string& list) {
        return fixture("catalogue")[list].get<std::vector<int64_t>>();
    }
    static std::vector<int64_t> categoryIDs(int64_t category) {
        std::vector<int64_t> ids;
        const auto catalogue = fixture("catalogue");
        for (const auto& product : catalogue["Products"])
            if (product["CategoryID"] == category) ids.push_back(product["ID"].get<int64_t>());
        return ids;
    }

    std::shared_ptr<Host> host = std::make_shared<Host>();
};

}  // namespace home_test
