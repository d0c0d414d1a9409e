// The storyboard "Booking" and the four cell nibs in the host's bundle: every scene and cell builds
// with its outlets, and a resource that lacks one stops the process naming it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Quelvo/ViewControllers/Booking/BookingCell.hpp"
#include "Quelvo/ViewControllers/Booking/HotelCell.hpp"
#include "Quelvo/ViewControllers/Booking/ListHotelCell.hpp"
#include "Quelvo/ViewControllers/Booking/StayOptionCell.hpp"
#include "platform/ui/Bundle.hpp"
#include "platform/ui/Nib.hpp"
#include "platform/ui/Storyboard.hpp"
#include "tests/booking/BookingScreenFixture.hpp"

#include <unistd.h>

namespace bookingtest {
namespace {

// Builds each listed scene from the "Booking" storyboard and checks that describe() returns the
// identifier and that the view loads. It then settles the loop before making the four cell nibs.
TEST_F(BookingScreens, EverySceneAndCellOfTheHostBundleBuilds) {
    const std::vector<std::string> scenes = {
        "HomeBookingViewController",    "SelectHotelViewController",   "CalendarViewController",
        "StayDurationViewController",   "GuestSelectionViewController", "ListRoomlViewController",
        "RoomInfoViewController",       "BookingPaymentViewController", "BookingSuccessViewController",
        "HistoryBookingViewController"};
    for (const auto& identifier : scenes) {
        auto screen = ui::Storyboard("Booking").instantiateViewController(identifier);
        EXPECT_EQ(screen->describe(), identifier);
        EXPECT_TRUE(screen->view()) << identifier;
    }
    settle();

    // Takes the first top-level object of a nib. dynamic_pointer_cast yields null when that object
    // is not the expected cell class, so each check fails on a wrong class as well as on a missing
    // one.
    auto made = [](const char* nib) { return ui::Nib(nib).instantiate().front(); };
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::ListHotelCell>(made("ListHotelCell")));
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::StayOptionCell>(made("StayOptionCell")));
    EXPECT_TRUE(std::dynamic_pointer_cast<quelvo::HotelCell>(made("HotelCell")));
    auto bookingCell = std::dynamic_pointer_cast<quelvo::BookingCell>(made("BookingCell"));
    ASSERT_TRUE(bookingCell);
    // deleteBookingLabel is a weak outlet, so lock() gives the label the nib connected. The label
    // must accept user interaction, or a tap recogniser attached to it never fires.
    EXPECT_TRUE(bookingCell->deleteBookingLabel.lock()->isUserInteractionEnabled()) << "taps must reach its recogniser";
}

// Builds a deliberately broken bundle in a temporary directory and expects each bad resource to
// stop the process with a message that names it. The bundle holds a copy of the host storyboard
// with one outlet removed, and a HotelCell nib whose only object connects no outlets.
TEST(BookingResources, AResourceWithoutAnOutletTheCodeFillsStops) {
    // The test server's threads may be running: the stopping child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No fixture runs here, so the booking classes are registered directly before the storyboard
    // and nib resolve their class names.
    quelvo::BookingStoryboard::registerClasses();
    // The process id in the name keeps runs in separate processes from writing into the same
    // directory.
    auto directory = std::filesystem::path(::testing::TempDir()) / ("booking-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    auto original = ui::Bundle::main().path("Booking.storyboard", "json");
    ASSERT_TRUE(original);
    auto storyboard = nlohmann::json::parse(std::ifstream(*original));
    // Only the RoomInfoViewController scene loses totalMoneyLabel, so any other scene in the copy
    // keeps its outlets.
    for (auto& scene : storyboard["scenes"])
        if (scene["identifier"] == "RoomInfoViewController") scene["outlets"].erase("totalMoneyLabel");
    std::ofstream(directory / "Booking.storyboard.json") << storyboard.dump();
    std::ofstream(directory / "HotelCell.nib.json") << R"({"objects": [{"class": "HotelCell"}]})";
    ui::Bundle broken(directory);

    // The expected message is a regular expression, so the parentheses around the class name are
    // escaped. The whole expression, including view(), runs in the dying child.
    EXPECT_DEATH(ui::Storyboard("Booking", &broken).instantiateViewController("RoomInfoViewController")->view(),
                 "outlet 'totalMoneyLabel' of 'controller' \\(RoomInfoViewController\\) is not connected");
    // The nib's object has no outlets at all, so the pattern accepts whichever outlet name is
    // reported first.
    EXPECT_DEATH(ui::Nib("HotelCell", &broken).instantiate(), "Nib 'HotelCell': outlet '[A-Za-z]+' of 'HotelCell'");
    EXPECT_DEATH(ui::Storyboard("Booking", &broken).instantiateViewController("RoomDetailViewController"),
                 "Storyboard 'Booking' has no scene with identifier 'RoomDetailViewController'");
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace bookingtest
