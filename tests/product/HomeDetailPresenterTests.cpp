/*
 * Checks that the product detail presenter fetches a product by ID and reports the loaded product
 * or a failure to its view on a later turn. The pending request keeps the presenter alive after
 * its last owner lets go. The presenter holds the view weakly, so a dropped view gets no call
 * although the request is still sent.
 */
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Home/HomeDetailPresenter.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace product_test {
namespace {

class FakeDetailView : public quelvo::HomeDetailView {
public:
    void onReloadProductData(const quelvo::ProductData& with) override {
        calls.push_back("loaded " + with.Name.value_or(""));
    }
    void onCheckRequestProDuctDetailFailed() override { calls.push_back("failed"); }
    std::vector<std::string> calls;
};

class DetailPresenter : public testsupport::ServerTest {};

TEST_F(DetailPresenter, MapsTheAnswerToTheViewWhileTheViewLives) {
    struct Case {
        int64_t id;
        std::string expected;
    };
    // ID 504 exists on the test server and 9999 does not, so one case loads and the other fails.
    for (const Case& c : {Case{504, "loaded Nón lá Huế thêu hoa"}, Case{9999, "failed"}}) {
        auto view = std::make_shared<FakeDetailView>();
        auto presenter = std::make_shared<quelvo::HomeDetailPresenter>(view);
        presenter->requestProductDetail(c.id);
        presenter.reset();
        EXPECT_TRUE(view->calls.empty()) << "answers on a later turn";
        ASSERT_TRUE(waitFor([&] { return !view->calls.empty(); })) << "the request keeps the presenter";
        EXPECT_EQ(view->calls, std::vector<std::string>{c.expected});
    }

    std::weak_ptr<FakeDetailView> gone;
    {
        auto view = std::make_shared<FakeDetailView>();
        gone = view;
        std::make_shared<quelvo::HomeDetailPresenter>(view)->requestProductDetail(504);
    }
    EXPECT_TRUE(gone.expired()) << "the presenter holds its view weakly";
    loop().runUntilIdle();
    // Three requests are expected: the two cases above and the one whose view had already gone.
    EXPECT_EQ(server().requestLog().size(), 3u);
}

}  // namespace
}  // namespace product_test
