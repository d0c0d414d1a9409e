/*
 * Tells the platform's class registry which C++ classes, outlets and actions the booking
 * storyboard's names stand for. It also offers two helpers for showing screens. Each registerClass
 * call pairs a class with its storyboard name and a base name. Each outlet or action pairs a name
 * string with a member pointer, so the strings must keep matching the storyboard while the C++
 * members are free to change with them. registerClassesOnce is the guarded entry point, and push
 * is what the booking form uses to show the success screen.
 */
#include "Quelvo/ViewControllers/Booking/BookingStoryboard.hpp"

#include "Quelvo/ViewControllers/Booking/BookingCell.hpp"
#include "Quelvo/ViewControllers/Booking/BookingPaymentViewController.hpp"
#include "Quelvo/ViewControllers/Booking/BookingSuccessViewController.hpp"
#include "Quelvo/ViewControllers/Booking/CalendarViewController.hpp"
#include "Quelvo/ViewControllers/Booking/GuestSelectionViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HistoryBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HomeBookingViewController.hpp"
#include "Quelvo/ViewControllers/Booking/HotelCell.hpp"
#include "Quelvo/ViewControllers/Booking/ListHotelCell.hpp"
#include "Quelvo/ViewControllers/Booking/ListRoomlViewController.hpp"
#include "Quelvo/ViewControllers/Booking/RoomInfoViewController.hpp"
#include "Quelvo/ViewControllers/Booking/SelectHotelViewController.hpp"
#include "Quelvo/ViewControllers/Booking/StayDurationViewController.hpp"
#include "Quelvo/ViewControllers/Booking/StayOptionCell.hpp"
#include "Quelvo/ViewControllers/Home/Views/AdsView.hpp"
#include "Quelvo/Views/PaddingLabel.hpp"
#include "platform/layout/Constraint.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ClassRegistry.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/StackView.hpp"
#include "platform/ui/TextView.hpp"
#include "platform/ui/NavigationController.hpp"

namespace quelvo {

namespace {

// Table cells and the padded label, each given to the registry with a base name of Label or
// TableViewCell.
void registerCells() {
    using ui::ClassRegistry;
    // PaddingLabel is registered on its own, with no outlets or actions.
    ClassRegistry::registerClass<PaddingLabel>("PaddingLabel", "Label");
    ClassRegistry::registerClass<ListHotelCell>("ListHotelCell", "TableViewCell")
        .outlet("titleLabel", &ListHotelCell::titleLabel);
    ClassRegistry::registerClass<StayOptionCell>("StayOptionCell", "TableViewCell")
        .outlet("titleLabel", &StayOptionCell::titleLabel)
        .outlet("subtitleLabel", &StayOptionCell::subtitleLabel)
        .outlet("radioImageView", &StayOptionCell::radioImageView);
    // Among the cells, only HotelCell has an action: BookingHotel, bound to the member of the same
    // name.
    ClassRegistry::registerClass<HotelCell>("HotelCell", "TableViewCell")
        .outlet("lblTotalPerson", &HotelCell::lblTotalPerson)
        .outlet("lblHeader", &HotelCell::lblHeader)
        .outlet("lblType", &HotelCell::lblType)
        .outlet("buttBookingHotel", &HotelCell::buttBookingHotel)
        .outlet("txtDescription", &HotelCell::txtDescription)
        .outlet("imgHeader", &HotelCell::imgHeader)
        .outlet("lblTotalAmount", &HotelCell::lblTotalAmount)
        .action("BookingHotel", &HotelCell::BookingHotel);
    // BookingCell::awakeFromNib locks titleLabel and deleteBookingLabel and skips whichever one is
    // empty.
    ClassRegistry::registerClass<BookingCell>("BookingCell", "TableViewCell")
        .outlet("titleLabel", &BookingCell::titleLabel)
        .outlet("subtitleLabel", &BookingCell::subtitleLabel)
        .outlet("bookingIdLabel", &BookingCell::bookingIdLabel)
        .outlet("imageRoom", &BookingCell::imageRoom)
        .outlet("deleteBookingLabel", &BookingCell::deleteBookingLabel);
}

// The four picker screens: hotel, dates, stay length and guest counts.
void registerPickers() {
    using ui::ClassRegistry;
    // This is the only picker without a done-style action. The calendar's closing action is named
    // dismissTapped rather than closeTapped.
    ClassRegistry::registerClass<SelectHotelViewController>("SelectHotelViewController", "ViewController")
        .outlet("tableView", &SelectHotelViewController::tableView)
        .action("closeTapped", &SelectHotelViewController::closeTapped);
    ClassRegistry::registerClass<CalendarViewController>("CalendarViewController", "ViewController")
        .outlet("calendar", &CalendarViewController::calendar)
        .action("dismissTapped", &CalendarViewController::dismissTapped)
        .action("doneTapped", &CalendarViewController::doneTapped);
    ClassRegistry::registerClass<StayDurationViewController>("StayDurationViewController", "ViewController")
        .outlet("tableView", &StayDurationViewController::tableView)
        .action("doneTapped", &StayDurationViewController::doneTapped)
        .action("closeTapped", &StayDurationViewController::closeTapped);
    using Guests = GuestSelectionViewController;
    // Rooms, adults and children each get a count label and a decrease and increase button pair as
    // outlets, plus matching actions, then done and close.
    ClassRegistry::registerClass<Guests>("GuestSelectionViewController", "ViewController")
        .outlet("roomLabel", &Guests::roomLabel)
        .outlet("adultLabel", &Guests::adultLabel)
        .outlet("childLabel", &Guests::childLabel)
        .outlet("decreaseRoomButton", &Guests::decreaseRoomButton)
        .outlet("increaseRoomButton", &Guests::increaseRoomButton)
        .outlet("increaseAdultButton", &Guests::increaseAdultButton)
        .outlet("decreaseAdultButton", &Guests::decreaseAdultButton)
        .outlet("decreaseChildButton", &Guests::decreaseChildButton)
        .outlet("increaseChildButton", &Guests::increaseChildButton)
        .action("increaseRoom", &Guests::increaseRoom)
        .action("decreaseRoom", &Guests::decreaseRoom)
        .action("increaseAdult", &Guests::increaseAdult)
        .action("decreaseAdult", &Guests::decreaseAdult)
        .action("increaseChild", &Guests::increaseChild)
        .action("decreaseChild", &Guests::decreaseChild)
        .action("doneButtonTapped", &Guests::doneButtonTapped)
        .action("closeTapped", &Guests::closeTapped);
}

// The booking flow's full screens (home, room list, room detail, form, success, history) and
// AdsView.
void registerScreens() {
    using ui::ClassRegistry;
    // AdsView is registered with the base name View, not ViewController.
    ClassRegistry::registerClass<AdsView>("AdsView", "View");
    using Home = HomeBookingViewController;
    // Home registers two history actions, historyBookingTapped and bookingHistoryAction, each
    // bound to its own member.
    ClassRegistry::registerClass<Home>("HomeBookingViewController", "ViewController")
        .outlet("destinationValueLabel", &Home::destinationValueLabel)
        .outlet("checkInDateLabel", &Home::checkInDateLabel)
        .outlet("checkOutTitleLabel", &Home::checkOutTitleLabel)
        .outlet("nightsCountLabel", &Home::nightsCountLabel)
        .outlet("roomGuestSummaryLabel", &Home::roomGuestSummaryLabel)
        .outlet("destinationStackView", &Home::destinationStackView)
        .outlet("dateSelectionStackView", &Home::dateSelectionStackView)
        .outlet("guestSelectionStackView", &Home::guestSelectionStackView)
        .outlet("promotionsView", &Home::promotionsView)
        .outlet("popularDestinationsView", &Home::popularDestinationsView)
        .action("backAction", &Home::backAction)
        .action("searchAction", &Home::searchAction)
        .action("historyBookingTapped", &Home::historyBookingTapped)
        .action("bookingHistoryAction", &Home::bookingHistoryAction);
    using List = ListRoomlViewController;
    ClassRegistry::registerClass<List>("ListRoomlViewController", "ViewController")
        .outlet("lblHeader", &List::lblHeader)
        .outlet("lblcalender", &List::lblcalender)
        .outlet("hotelTable", &List::hotelTable)
        .outlet("lblNight", &List::lblNight)
        .outlet("lblRoom", &List::lblRoom)
        .outlet("lblPerson", &List::lblPerson)
        .outlet("numberOfNightLabel", &List::numberOfNightLabel)
        .outlet("numberOfRoomLabel", &List::numberOfRoomLabel)
        .outlet("numberAdultLabel", &List::numberAdultLabel)
        .outlet("headerHeightConstraint", &List::headerHeightConstraint)
        .action("didTapBack", &List::didTapBack)
        .action("homeBookingBackAction", &List::homeBookingBackAction);
    using Detail = RoomInfoViewController;
    // The room detail has outlets for the image, hotel name, guests, kind, counts and three price
    // labels, with doneTapped and closeTapped as actions.
    ClassRegistry::registerClass<Detail>("RoomInfoViewController", "ViewController")
        .outlet("imageRoom", &Detail::imageRoom)
        .outlet("hotelNameLabel", &Detail::hotelNameLabel)
        .outlet("guestLabel", &Detail::guestLabel)
        .outlet("roomKindLabel", &Detail::roomKindLabel)
        .outlet("numberOfNightss", &Detail::numberOfNightss)
        .outlet("numberOfRoom", &Detail::numberOfRoom)
        .outlet("priceRoomLabel", &Detail::priceRoomLabel)
        .outlet("priceRoomForOneNightLabel", &Detail::priceRoomForOneNightLabel)
        .outlet("totalMoneyLabel", &Detail::totalMoneyLabel)
        .action("doneTapped", &Detail::doneTapped)
        .action("closeTapped", &Detail::closeTapped);
    using Form = BookingPaymentViewController;
    // Every outlet here is a member that BookingPaymentViewController's setupUI or
    // viewDidLayoutSubviews writes or locks. backAction and bookingTapped are its only two
    // actions.
    ClassRegistry::registerClass<Form>("BookingPaymentViewController", "ViewController")
        .outlet("hotelNamLabel", &Form::hotelNamLabel)
        .outlet("numberOfNightsLabel", &Form::numberOfNightsLabel)
        .outlet("numberOfRoomsLabel", &Form::numberOfRoomsLabel)
        .outlet("numberOfGuestLabel", &Form::numberOfGuestLabel)
        .outlet("roomKindLabel", &Form::roomKindLabel)
        .outlet("dayInLabel", &Form::dayInLabel)
        .outlet("dayOutLabel", &Form::dayOutLabel)
        .outlet("nameLabel", &Form::nameLabel)
        .outlet("phoneLabel", &Form::phoneLabel)
        .outlet("emailLabel", &Form::emailLabel)
        .outlet("guestNameLabel", &Form::guestNameLabel)
        .outlet("roomTypeLabel", &Form::roomTypeLabel)
        .outlet("roomPriceLabel", &Form::roomPriceLabel)
        .outlet("totalPriceBlackLabel", &Form::totalPriceBlackLabel)
        .outlet("totalPriceBlueLabel", &Form::totalPriceBlueLabel)
        .outlet("roomTypeTitleLabel", &Form::roomTypeTitleLabel)
        .outlet("roomRuleLabel", &Form::roomRuleLabel)
        .outlet("customerStackView", &Form::customerStackView)
        .outlet("headerHeightConstraint", &Form::headerHeightConstraint)
        .action("backAction", &Form::backAction)
        .action("bookingTapped", &Form::bookingTapped);
    using Success = BookingSuccessViewController;
    // The success screen needs only its total label from the storyboard; bookingInfo and room
    // reach it through pushToSuccess.
    ClassRegistry::registerClass<Success>("BookingSuccessViewController", "ViewController")
        .outlet("totalMoneyLabel", &Success::totalMoneyLabel)
        .action("didTapBack", &Success::didTapBack)
        .action("didBackToHome", &Success::didBackToHome)
        .action("didTapHistory", &Success::didTapHistory);
    using History = HistoryBookingViewController;
    ClassRegistry::registerClass<History>("HistoryBookingViewController", "ViewController")
        .outlet("tableView", &History::tableView)
        .outlet("headerHeightConstraint", &History::headerHeightConstraint)
        .action("didTapBack", &History::didTapBack);
}

}  // namespace

void BookingStoryboard::registerClasses() {
    // Runs the three groups in turn; registerClassesOnce is the guarded way to reach this.
    registerCells();
    registerPickers();
    registerScreens();
}

void BookingStoryboard::registerClassesOnce() {
    // A function-local static is initialised once, and C++ makes that initialisation thread-safe,
    // so concurrent first calls run registerClasses once. If it throws, the next call tries again.
    [[maybe_unused]] static const bool registered = (registerClasses(), true);
}

void BookingStoryboard::presentModally(ui::ViewController& presenter, const std::shared_ptr<ui::ViewController>& screen) {
    // Over-full-screen presentation with a vertical cover slide, animated; the caller needs to set
    // nothing else.
    screen->setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
    screen->setModalTransitionStyle(ui::ModalTransitionStyle::coverVertical);
    presenter.present(screen, true);
}

void BookingStoryboard::push(ui::ViewController& from, const std::shared_ptr<ui::ViewController>& screen) {
    // A null screen, or a push from a controller with no navigation controller, is dropped without
    // any error.
    if (!screen) return;
    if (auto navigation = from.navigationController()) navigation->pushViewController(screen, true);
}

}  // namespace quelvo
