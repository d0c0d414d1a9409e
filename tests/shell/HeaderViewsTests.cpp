/*
 * Checks the module's header views and tab bar on the host screen: the plain header's navigation
 * bar, title and underline; the search header's badge, row position and events; and the tab bar's
 * selection, callbacks and item looks. place() adds a view to the host screen with the navigation
 * bar hidden and lays the window out, so frames are read after layout. Events are raised through
 * the driver and the text helpers, first with no closures set and then with closures that record
 * what they hear.
 */
#include "ShellFixture.hpp"

#include "Quelvo/Commons/Colors.hpp"

#include "Quelvo/ViewControllers/Address/TextField.hpp"
#include "Quelvo/ViewControllers/Base/HeaderView.hpp"
#include "Quelvo/ViewControllers/Base/SearchHeaderView.hpp"
#include "Quelvo/ViewControllers/Tabbar/Views/ImageTabbarButtonView.hpp"
#include "Quelvo/ViewControllers/Tabbar/Views/TabbarButtonView.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/Coder.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationItem.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using quelvo::HeaderView;
using quelvo::SearchHeaderView;

class HeaderViews : public ShellFixture {
protected:
    // Puts the view on the host's screen, whose navigation bar is hidden as the module's screens hide it.
    template <typename V>
    std::shared_ptr<V> place(std::shared_ptr<V> view) {
        navigation->setNavigationBarHidden(true);
        hostHome->view()->addSubview(view);
        // Lays the window out at once so the checks read final frames.
        window->layoutIfNeeded();
        return view;
    }
};

TEST_F(HeaderViews, HeaderBarTitleAndHairline) {
    auto header = place(std::make_shared<HeaderView>(ui::Rect{0, 0, 375, 88}));
    auto& bar = header->navigationBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->superview(), header);
    // In an 88-point header the bar takes the lower 44 points.
    EXPECT_EQ(bar->frame(), (ui::Rect{0, 44, 375, 44}));
    ASSERT_EQ(bar->items().size(), 1u);
    EXPECT_EQ(bar->items().front()->title(), "Quelvo");

    header->setTitle("Giỏ hàng");
    // The title is found by its text on the bar itself.
    EXPECT_EQ(driver.findByText("Giỏ hàng").get(), static_cast<ui::View*>(bar.get()));
    header->setTitle(std::nullopt);
    EXPECT_EQ(bar->items().front()->title(), std::nullopt);
    // With the bar's items removed, setting a title adds none.
    bar->setItems({}, false);
    header->setTitle("Không sao");
    EXPECT_TRUE(bar->items().empty());

    // Hiding the underline sets a zero-sized shadow image; showing it sets the image back to null.
    header->setShowBottomUnderline(false);
    ASSERT_NE(bar->shadowImage(), nullptr);
    EXPECT_EQ(bar->shadowImage()->size(), (ui::Size{0, 0}));
    header->setShowBottomUnderline(true);
    EXPECT_EQ(bar->shadowImage(), nullptr);
    header->setTranslucent(false);
    EXPECT_EQ(header->backgroundColor(), ui::Color::clear());

    // A header decoded from an archive has no bar, and its setters leave it that way without
    // failing.
    HeaderView archived{ui::Coder()};
    EXPECT_EQ(archived.navigationBar(), nullptr);
    archived.setTitle("x");
    archived.setShowBottomUnderline(true);
}

TEST_F(HeaderViews, SearchHeaderBadge) {
    auto header = place(std::make_shared<SearchHeaderView>(ui::Rect{0, 0, 375, 91}));
    struct Case {
        int64_t number;
        std::optional<std::string> shown;
    };
    // Zero and negatives hide the badge; the repeated number and the return to zero check that the
    // label follows each call.
    const Case cases[] = {{0, std::nullopt}, {-3, std::nullopt}, {1, "1"}, {120, "120"}, {120, "120"}, {0, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        header->setBadgeNumber(c.number);
        window->layoutIfNeeded();
        auto& label = *header->labelBadgeNumber();
        EXPECT_EQ(label.isHidden(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(label.text(), c.shown);
            // Even three digits keep the 16 by 16 circle.
            EXPECT_EQ(label.frame().size, (ui::Size{16, 16})) << "the circle does not grow with the number";
        }
    }
}

TEST_F(HeaderViews, SearchHeaderRowAndEvents) {
    struct Case {
        const char* model;
        double rowTop;
    };
    // The two model identifiers put the search row at 20 and at 44 points from the top.
    for (const auto& c : {Case{"x86_64", 20}, Case{"iPhone14,5", 44}}) {
        SCOPED_TRACE(c.model);
        ui::Device::current().setModelIdentifier(c.model);
        auto header = place(std::make_shared<SearchHeaderView>(ui::Rect{0, 0, 375, 91}));
        EXPECT_EQ(header->searchTextField()->superview()->frame().origin.y, c.rowTop);
        // Removed so that the next header is the only one on the host screen.
        header->removeFromSuperview();
    }

    auto header = place(std::make_shared<SearchHeaderView>(ui::Rect{0, 0, 375, 91}));
    EXPECT_EQ(header->searchTextField()->debugText(), "Tìm kiếm");
    EXPECT_EQ(driver.imageName(*header->iconLogo()), "ic_arrow_left");
    EXPECT_EQ(driver.imageName(*header->iconCart()), "ic_cart_white");
    // Nothing listens yet: the events do nothing.
    driver.tap(header->iconLogo());
    // Text typed with no listeners still lands: the field keeps it ahead of the later typing.
    ui::testing::type(driver, header->searchTextField(), "a");
    ui::testing::endEditing(driver);

    std::vector<std::string> heard;
    header->tapLeft = [&] { heard.push_back("left"); };
    header->tapRight = [&] { heard.push_back("right"); };
    header->textFieldDidBeginEdit = [&] { heard.push_back("begin"); };
    header->textFieldEditingChanged = [&] { heard.push_back("changed"); };
    header->textFieldDidEndEdit = [&] { heard.push_back("end"); };
    driver.tap(header->iconLogo());
    driver.tap(header->iconCart());
    // Two characters give two change events between one begin and one end.
    ui::testing::type(driver, header->searchTextField(), "áo");
    ui::testing::endEditing(driver);
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "right", "begin", "changed", "changed", "end"}));
    EXPECT_EQ(header->searchTextField()->text(), "aáo");
}

TEST_F(HeaderViews, TabBarSelectsTheTappedItemAndReportsEveryTap) {
    auto bar = place(std::make_shared<quelvo::TabbarButtonView>(ui::Rect{0, 722, 375, 90}));
    auto selected = [&] {
        return std::vector<bool>{bar->firstView()->settingSelect(), bar->secondView()->settingSelect()};
    };
    EXPECT_EQ(selected(), (std::vector<bool>{true, false}));
    driver.tap("Cá nhân");
    EXPECT_EQ(selected(), (std::vector<bool>{false, true})) << "no closure set, the selection still moves";

    std::vector<std::string> heard;
    // Each closure reads its item's selection as it runs; to_string of a bool writes 1 or 0.
    bar->didTapFirst = [&] { heard.push_back("first:" + std::to_string(bar->firstView()->settingSelect())); };
    bar->didTapSecond = [&] { heard.push_back("second:" + std::to_string(bar->secondView()->settingSelect())); };
    driver.tap("Cá nhân");
    driver.tap("Cá nhân");
    driver.tap("Đặt hàng");
    // A tap on the already selected item still reports, and the item is already selected when its
    // closure runs.
    EXPECT_EQ(heard, (std::vector<std::string>{"second:1", "second:1", "first:1"}));

    auto& item = *bar->firstView();
    // Only the selected item has a shadow; it shows its selected icon in the picture's own
    // colours, while the other item shows a template icon tinted white.
    EXPECT_FLOAT_EQ(item.layer().shadowOpacity(), 0.25f);
    EXPECT_TRUE(item.iconImageView()->isHidden());
    EXPECT_FALSE(item.iconImageSelectView()->isHidden());
    EXPECT_EQ(item.iconImageSelectView()->image()->renderingMode(), ui::Image::RenderingMode::automatic)
        << "the selected icon keeps the picture's colours";
    auto& other = *bar->secondView();
    EXPECT_FLOAT_EQ(other.layer().shadowOpacity(), 0);
    EXPECT_EQ(other.iconImageView()->image()->renderingMode(), ui::Image::RenderingMode::alwaysTemplate);
    EXPECT_EQ(other.iconImageView()->tintColor(), quelvo::Colors::white());
}

}  // namespace
}  // namespace shell_test
