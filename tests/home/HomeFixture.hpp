#pragma once

#include "tests/shell/ShellFixture.hpp"

#include "platform/testing/DriverLists.hpp"
#include "platform/ui/CollectionView.hpp"

#include <memory>
#include <string>

namespace home_test {

// The host's screen as a place to put one view of the home page, over the test server.
class HomeFixture : public shell_test::ShellFixture {
protected:
    void TearDown() override {
        EXPECT_EQ(console.text().find("Unable to satisfy"), std::string::npos) << "conflicting constraints";
        ShellFixture::TearDown();
    }
    template <typename V>
    std::shared_ptr<V> place(std::shared_ptr<V> view, ui::Rect frame) {
        navigation->setNavigationBarHidden(true);
        view->setFrame(frame);
        hostHome->view()->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }
    static int items(ui::CollectionView& list) { return list.numberOfItems(0); }
};

}  // namespace home_test
