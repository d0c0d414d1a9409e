/*
 * Runs journeys: lines of commands that drive the host app and its module through a test driver,
 * on a clock that moves only when the runner advances it. Each line is split into words; the first
 * word picks a registered command, and the rest are its arguments. A command throws CommandFailure
 * to stop the journey, and the runner adds the command's usage and the screen tree to the message.
 * Commands registered as acting are followed by settle, which moves the clock in small steps and
 * drains the network after each step.
 */
#include "host/JourneyRunner.hpp"

#include "devserver/lib/Server.hpp"
#include "host/HostApp.hpp"
#include "host/HostDelegate.hpp"
#include "Quelvo/Models/Product/ProductData.hpp"
#include "Quelvo/ViewControllers/Home/HomeViewController.hpp"
#include "Quelvo/ViewControllers/Tabbar/TabBarViewController.hpp"
#include "platform/dispatch/MainLoop.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/testing/Driver.hpp"
#include "platform/testing/DriverLists.hpp"
#include "platform/testing/DriverText.hpp"
#include "platform/ui/BarButtonItem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CalendarView.hpp"
#include "platform/ui/Keyboard.hpp"
#include "platform/ui/NavigationBar.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/NavigationItem.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/ViewController.hpp"
#include "platform/ui/Window.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace host {

namespace {

// Why a command could not be carried out.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app time that each acting command lets pass.
constexpr double settleSeconds = 1;
// Steps of 50 ms, with the network drained after each one, so replies land between steps rather
// than all at the end.
constexpr double settleStep = 0.05;
// Time passes in steps of settleStep, so a wait much longer than this would run for hours, and
// one of about 1e15 s or more would never end: past there a step no longer adds to the sum.
constexpr double longestWait = 24 * 60 * 60;
constexpr double defaultScroll = 300;
// With 300 points a drag, scroll to gives up after 18000 points.
constexpr int maxScrollsToFind = 60;
// The most taps on the calendar's next button that pick makes while looking for the day.
constexpr int maxPagesToFind = 24;

std::string quote(const std::string& text) { return "\"" + text + "\""; }

void print(const std::string& text) { foundation::Console::shared().print(text); }

// Spaces, tabs and CRs are cut from both ends; an all-blank text becomes empty.
std::string trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

// A quoted word never counts as a keyword, so a quoted day is plain text.
bool isKeyword(const JourneyWord& word, std::string_view keyword) { return !word.quoted && word.text == keyword; }

// "2s", "500ms", "1.5s": seconds; none for anything else.
std::optional<double> parseDuration(const std::string& text) {
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // stod reads the longest number prefix, and what follows must be the unit exactly: "1.5s"
    // gives 1.5, "500ms" gives 0.5, and "2" gives none. Infinite or negative values are refused as
    // well.
    std::string unit = text.substr(used);
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    if (unit == "s") return value;
    if (unit == "ms") return value / 1000;
    return std::nullopt;
}

std::optional<int> parseWhole(const std::string& text) {
    size_t used = 0;
    try {
        int value = std::stoi(text, &used);
        // The whole word must be the number: "12" gives 12, and "12a" gives none. Out-of-range or
        // non-numeric text throws and gives none. A leading sign is accepted, so "+3" gives 3,
        // which pick relies on.
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<JourneyWord>> splitJourneyLine(std::string_view line, std::string& error) {
    std::vector<JourneyWord> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // "# …" is a comment; "#back" is a word (the identifier of `tap #back`).
        bool wordFollows = i + 1 < line.size() && line[i + 1] != ' ' && line[i + 1] != '\t' && line[i + 1] != '\r';
        // A '#' at the very end of a line is a comment too, while a '#' inside an unquoted word
        // such as a#b stays part of that word.
        if (c == '#' && !wordFollows) break;
        JourneyWord word;
        if (c == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                word.text += d;
            }
            // An unclosed quote fails the whole line, not just that word.
            if (!closed) {
                error = "a quoted text is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word.text += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

const char* JourneyRunner::commandSummary() {
    return "  open shop | open booking            the bank opens the module, or its booking flow\n"
           "  open product ID                     the shop's home opens the product of that ID\n"
           "  open orders                         the bank opens the module's order list (goToMyOrder)\n"
           "  customer signed-in [PHONE PASSWORD] what the next `open shop` passes: a signed-in record,\n"
           "  customer no-token [PHONE PASSWORD]    the same record without its token,\n"
           "  customer none                         or no record\n"
           "  tap \"TEXT\" | tap #IDENTIFIER        taps the front-most visible view showing TEXT\n"
           "  pick day +DAYS                      taps the calendar's day DAYS days after today\n"
           "  type \"FIELD\" \"TEXT\"                 types into the input showing FIELD, key by key\n"
           "  clear \"FIELD\" | return              empties an input; presses the return key\n"
           "  scroll up|down|left|right [POINTS]  drags the front-most view that scrolls that way (300 points)\n"
           "  scroll to \"TEXT\"                    scrolls down until TEXT is visible\n"
           "  back | swipe back                   the back arrow in front; the swipe from the left edge\n"
           "  wait DURATION                       lets time pass: 2s, 500ms, 1.5s; a day at most\n"
           "  show                                prints the screen as an indented tree\n"
           "  expect \"TEXT\" | expect not \"TEXT\"   TEXT is (not) on screen\n"
           "  expect screen NAME                  the top screen is of class NAME\n"
           "  expect event NAME                   the host received NAME since the last expected event\n"
           "  fault PATH STATUS | faults clear    the test server answers PATH with STATUS; no faults\n"
           "  otp PHONE                           types the code the test server last sent to PHONE into\n"
           "                                        the input with the keyboard, else the front-most input\n"
           "TEXT is what a view shows: a label's text, a button's title, a field's text or placeholder,\n"
           "a web page's URL. Each command that acts lets one second of the app's clock pass.\n";
}

JourneyRunner::JourneyRunner(HostApp& app, devserver::Server* server)
    : app_(app), server_(server), driver_(std::make_unique<ui::testing::Driver>()) {
    // Commands given false as the last argument to add run without settle afterwards: they only
    // look, wait on their own terms or set things up.
    add("open", "open shop | open booking | open product ID | open orders", [this](const Arguments& a) { open(a); });
    add("customer", "customer signed-in|no-token [PHONE PASSWORD] | customer none",
        [this](const Arguments& a) { customer(a); }, false);
    add("tap", "tap \"TEXT\" | tap #IDENTIFIER", [this](const Arguments& a) { tap(a); });
    add("pick", "pick day +DAYS", [this](const Arguments& a) { pick(a); });
    add("type", "type \"FIELD\" \"TEXT\"", [this](const Arguments& a) { type(a); });
    add("clear", "clear \"FIELD\"", [this](const Arguments& a) { clear(a); });
    add("return", "return", [this](const Arguments& a) { pressReturn(a); });
    add("scroll", "scroll up|down|left|right [POINTS] | scroll to \"TEXT\"", [this](const Arguments& a) { scroll(a); });
    add("back", "back", [this](const Arguments& a) { back(a); });
    add("swipe", "swipe back", [this](const Arguments& a) { swipe(a); });
    add("wait", "wait DURATION (2s, 500ms; a day at most)", [this](const Arguments& a) { wait(a); }, false);
    add("show", "show", [this](const Arguments& a) { show(a); }, false);
    add("expect", "expect \"TEXT\" | expect not \"TEXT\" | expect screen NAME | expect event NAME",
        [this](const Arguments& a) { expect(a); }, false);
    add("fault", "fault PATH STATUS", [this](const Arguments& a) { fault(a); }, false);
    add("faults", "faults clear", [this](const Arguments& a) { faults(a); }, false);
    add("otp", "otp PHONE", [this](const Arguments& a) { otp(a); });
}

JourneyRunner::~JourneyRunner() = default;

void JourneyRunner::add(const std::string& name, std::string usage, std::function<void(const Arguments&)> run,
                        bool acts) {
    // Adding a name again replaces its earlier command.
    commands_[name] = Command{std::move(usage), std::move(run), acts};
}

std::optional<std::string> JourneyRunner::run(std::istream& input, const std::string& journeyName) {
    std::string line;
    int number = 0;
    // Blank and comment-only lines are skipped without echo; every other line is echoed after "> "
    // before it runs. The line number counts every line read, skipped ones included.
    while (std::getline(input, line)) {
        ++number;
        std::string error;
        auto words = splitJourneyLine(line, error);
        if (words && words->empty()) continue;
        print("> " + trimmed(line));
        // A line that does not split fails with the split error and the screen tree. The first
        // failure ends the journey, naming the journey and the line.
        if (auto failure = words ? runWords(*words) : error + "\n" + onScreen())
            return journeyName + " line " + std::to_string(number) + ": " + trimmed(line) + "\n" + *failure;
    }
    return std::nullopt;
}

std::optional<std::string> JourneyRunner::runLine(const std::string& line) {
    std::string error;
    auto words = splitJourneyLine(line, error);
    // Unlike run, a split error here comes without the screen tree, and an empty line does
    // nothing.
    if (!words) return error;
    return runWords(*words);
}

std::optional<std::string> JourneyRunner::runWords(const std::vector<JourneyWord>& words) {
    if (words.empty()) return std::nullopt;
    const auto& name = words.front();
    // A quoted first word never names a command, so a quoted tap is reported as unknown.
    auto found = name.quoted ? commands_.end() : commands_.find(name.text);
    if (found == commands_.end()) {
        std::string known;
        // commands_ is a map, so the known names come out sorted.
        for (const auto& [command, _] : commands_) known += (known.empty() ? "" : ", ") + command;
        return "no command " + quote(name.text) + " (the commands are " + known + ")\n" + onScreen();
    }
    Arguments arguments(words.begin() + 1, words.end());
    // The top screen is named before and after the command, so a command that changes it prints
    // the new one.
    std::string before = screenName();
    try {
        found->second.run(arguments);
        // Settle runs inside the try block, so a server that stays silent for 30 seconds fails the
        // command the same way a bad argument does.
        if (found->second.acts) settle(settleSeconds);
    } catch (const CommandFailure& failure) {
        // Only CommandFailure is caught; any other exception passes to the caller.
        return std::string(failure.what()) + "\nusage: " + found->second.usage + "\n" + onScreen();
    }
    if (auto now = screenName(); now != before) print("screen: " + now);
    return std::nullopt;
}

// ---- Time and the network.

void JourneyRunner::waitForNetwork() {
    auto& loop = dispatch::main();
    // Runs the main loop while it counts external work in flight, for up to 30 real seconds per
    // wait. advance(0) then lets the driver act without moving the clock, and the count is checked
    // again in case that turn started more work.
    while (loop.externalWorkInFlight() > 0) {
        if (!loop.runUntil([&] { return loop.externalWorkInFlight() == 0; }, std::chrono::seconds(30)))
            throw CommandFailure("no answer from the server within 30 seconds");
        driver_->advance(0);
    }
}

void JourneyRunner::settle(double seconds) {
    waitForNetwork();
    // Example: settle(0.12) drains the network, then steps 0.05, 0.05 and 0.02, draining after
    // each; the last step is cut so the sum reaches seconds. settle(0) only drains the network and
    // calls advance(0).
    for (double passed = 0; passed < seconds;) {
        double step = std::min(settleStep, seconds - passed);
        driver_->advance(step);
        waitForNetwork();
        passed += step;
    }
    driver_->advance(0);
}

std::string JourneyRunner::screenName() const {
    auto top = driver_->topViewController();
    // With no top screen the name is "none", which expect screen can compare against.
    return top ? top->describe() : "none";
}

std::string JourneyRunner::onScreen() const {
    return "On screen (top screen " + screenName() + "):\n" + driver_->screenTree();
}

// ---- Commands.

void JourneyRunner::open(const Arguments& arguments) {
    // open product is handled on its own because it takes an ID.
    if (!arguments.empty() && isKeyword(arguments[0], "product")) return openProduct(arguments);
    if (arguments.size() != 1 || arguments[0].quoted) throw CommandFailure("open what?");
    if (arguments[0].text == "orders") {
        app_.openMyOrders();
        return;
    }
    // The outer optional tells whether the completion has run; the inner one holds its error text,
    // if any.
    std::optional<std::optional<std::string>> outcome;
    // outcome is captured by reference; it stays valid because this function does not return until
    // the completion has run.
    auto done = [&outcome](std::optional<std::string> error) { outcome = std::move(error); };
    if (arguments[0].text == "shop")
        app_.openShop(done);
    else if (arguments[0].text == "booking")
        app_.openBooking(done);
    else
        throw CommandFailure("nothing to open called " + quote(arguments[0].text));
    // Turns the main loop one turn at a time until the completion runs, since openShop and
    // openBooking always report through the main loop.
    while (!outcome) {
        waitForNetwork();
        if (!outcome) driver_->runOneTurn();
    }
    if (*outcome) throw CommandFailure(**outcome);
}

// As the home does with a tapped product: the tab container on top pushes the product's detail.
void JourneyRunner::openProduct(const Arguments& arguments) {
    // The ID must be one whole unquoted number, as in open product 42.
    auto id = arguments.size() == 2 && !arguments[1].quoted ? parseWhole(arguments[1].text) : std::nullopt;
    if (!id) throw CommandFailure("open which product?");
    auto container = std::dynamic_pointer_cast<quelvo::TabBarViewController>(driver_->topViewController());
    // A home whose didGoToHomeDetail is unset is treated as a home that is not on screen.
    if (!container || !container->homeViewController()->didGoToHomeDetail)
        throw CommandFailure("the shop's home is not on screen");
    quelvo::ProductData product;
    // Only the ID is set; every other field of ProductData keeps its default.
    product.ID = *id;
    container->homeViewController()->didGoToHomeDetail(product);
}

void JourneyRunner::customer(const Arguments& arguments) {
    if (arguments.empty() || arguments[0].quoted) throw CommandFailure("which customer?");
    const std::string& kind = arguments[0].text;
    // none takes no phone or password. The other kinds take both or neither, so a single extra
    // argument is refused.
    if (kind == "none" && arguments.size() == 1) {
        app_.setCustomer(HostApp::Customer::none);
        return;
    }
    if ((kind != "signed-in" && kind != "no-token") || (arguments.size() != 1 && arguments.size() != 3))
        throw CommandFailure("no such customer");
    auto customer = kind == "signed-in" ? HostApp::Customer::signedIn : HostApp::Customer::withoutToken;
    if (arguments.size() == 3)
        app_.setCustomer(customer, arguments[1].text, arguments[2].text);
    else
        app_.setCustomer(customer);
}

void JourneyRunner::tap(const Arguments& arguments) {
    if (arguments.size() != 1) throw CommandFailure("tap what?");
    const auto& target = arguments[0];
    // #back is looked up by the identifier back, while a quoted "#back" or a lone # is searched as
    // text.
    bool byIdentifier = !target.quoted && target.text.size() > 1 && target.text[0] == '#';
    auto view = byIdentifier ? driver_->findByIdentifier(target.text.substr(1)) : driver_->findByText(target.text);
    std::string what = byIdentifier ? target.text : quote(target.text);
    if (!view) throw CommandFailure("no visible view shows " + what);
    // A view that is found but refuses the tap fails separately from a view that is not found.
    if (!driver_->tap(view)) throw CommandFailure(what + " is on screen but took no tap (covered, disabled or locked)");
}

// Journeys run on any day, so the day is told from today; the calendar turns its pages to it.
void JourneyRunner::pick(const Arguments& arguments) {
    if (arguments.size() != 2 || !isKeyword(arguments[0], "day")) throw CommandFailure("pick what?");
    auto days = parseWhole(arguments[1].text);
    // parseWhole runs first, so an empty word fails before its first character is read. The sign
    // is required: "+3" passes, "3" is refused, and "+0" is today.
    if (!days || *days < 0 || arguments[1].text[0] != '+') throw CommandFailure("pick which day? (+DAYS from today)");
    auto calendars = driver_->findAll<ui::CalendarView>();
    if (calendars.empty()) throw CommandFailure("no calendar on screen");
    const auto& calendar = calendars.front();
    const auto& dates = calendar->calendar();
    // Days are counted with the calendar's own arithmetic from the start of today, so +1 is
    // tomorrow at any hour.
    auto day = dates.date(foundation::Calendar::Component::day, *days, dates.startOfDay(foundation::Date::now()));
    if (!day) throw CommandFailure("the calendar has no such day");
    foundation::DateFormatter formatter;
    // A fixed POSIX locale and the calendar's time zone keep the yyyy-MM-dd text independent of
    // the user's settings; the day's cell is found by that identifier.
    formatter.setLocale(foundation::Locale("en_US_POSIX"));
    formatter.setTimeZone(dates.timeZone());
    formatter.setDateFormat("yyyy-MM-dd");
    std::string identifier = formatter.string(*day);
    // Pages forward until the day's cell is visible, with at most maxPagesToFind taps of the next
    // button.
    for (int page = 0; page < maxPagesToFind && !driver_->findByIdentifier(identifier); ++page)
        if (!driver_->tap(std::shared_ptr<ui::View>(calendar->nextButton()))) throw CommandFailure("the calendar's next month took no tap");
    auto shown = driver_->findByIdentifier(identifier);
    if (!shown) throw CommandFailure("the calendar does not show " + identifier);
    if (!driver_->tap(shown)) throw CommandFailure(identifier + " is on screen but took no tap");
}

void JourneyRunner::type(const Arguments& arguments) {
    if (arguments.size() != 2) throw CommandFailure("type what, where?");
    // The input is found by the text it shows, and type enters the text key by key through the
    // testing helper.
    auto input = driver_->findByText(arguments[0].text);
    if (!input) throw CommandFailure("no visible input shows " + quote(arguments[0].text));
    if (!ui::testing::type(*driver_, input, arguments[1].text))
        throw CommandFailure(quote(arguments[0].text) + " did not take the keyboard");
}

void JourneyRunner::clear(const Arguments& arguments) {
    if (arguments.size() != 1) throw CommandFailure("clear what?");
    auto input = driver_->findByText(arguments[0].text);
    if (!input) throw CommandFailure("no visible input shows " + quote(arguments[0].text));
    if (!ui::testing::clear(*driver_, input)) throw CommandFailure(quote(arguments[0].text) + " did not take the keyboard");
}

void JourneyRunner::pressReturn(const Arguments& arguments) {
    if (!arguments.empty()) throw CommandFailure("return takes nothing");
    if (!ui::testing::pressReturn(*driver_)) throw CommandFailure("no input has the keyboard");
}

void JourneyRunner::scroll(const Arguments& arguments) {
    if (arguments.empty() || arguments[0].quoted) throw CommandFailure("scroll which way?");
    auto views = driver_->findAll<ui::ScrollView>();
    // Scroll views with scrolling turned off are dropped before one is chosen.
    std::erase_if(views, [](auto& view) { return !view->isScrollEnabled(); });
    if (views.empty()) throw CommandFailure("nothing on screen scrolls");
    auto drag = [&](const std::shared_ptr<ui::ScrollView>& view, ui::Point delta) {
        auto before = view->contentOffset();
        ui::testing::scroll(*driver_, view, delta);
        return view->contentOffset() != before;
    };
    const std::string& way = arguments[0].text;
    // scroll to always drags the front-most scroll view down and stops early once it no longer
    // moves; after the loop, the text is looked for once more.
    if (way == "to") {
        if (arguments.size() != 2) throw CommandFailure("scroll to what?");
        for (int i = 0; i < maxScrollsToFind && !driver_->findByText(arguments[1].text); ++i)
            if (!drag(views.front(), {0, defaultScroll})) break;
        if (!driver_->findByText(arguments[1].text))
            throw CommandFailure("scrolled to the end without finding " + quote(arguments[1].text));
        return;
    }
    double points = defaultScroll;
    if (arguments.size() == 2) {
        auto amount = parseWhole(arguments[1].text);
        // The points must be a whole positive number, as in scroll down 150.
        if (!amount || *amount <= 0) throw CommandFailure("not a number of points: " + arguments[1].text);
        points = *amount;
    } else if (arguments.size() != 1) {
        throw CommandFailure("scroll which way?");
    }
    ui::Point delta;
    if (way == "down")
        delta = {0, points};
    else if (way == "up")
        delta = {0, -points};
    else if (way == "right")
        delta = {points, 0};
    else if (way == "left")
        delta = {-points, 0};
    else
        throw CommandFailure("no way called " + quote(way));
    // The front-most view that moves that way: a sideways strip under a list still scrolls.
    if (std::none_of(views.begin(), views.end(), [&](const auto& view) { return drag(view, delta); }))
        throw CommandFailure("the view did not move");
}

void JourneyRunner::back(const Arguments& arguments) {
    if (!arguments.empty()) throw CommandFailure("back takes nothing");
    // Only a visible left bar button on a bar's top item counts as the back arrow, and the first
    // one in the driver's order is tapped.
    for (auto& bar : driver_->findAll<ui::NavigationBar>()) {
        auto item = bar->topItem() ? bar->topItem()->leftBarButtonItem() : nullptr;
        if (!item || !item->view() || !driver_->isVisible(*item->view())) continue;
        if (!driver_->tap(item)) throw CommandFailure("the back arrow took no tap (covered or locked)");
        return;
    }
    throw CommandFailure("no back arrow on screen");
}

void JourneyRunner::swipe(const Arguments& arguments) {
    if (arguments.size() != 1 || !isKeyword(arguments[0], "back")) throw CommandFailure("swipe which way?");
    if (!driver_->swipeBack()) throw CommandFailure("the swipe from the left edge did nothing");
}

void JourneyRunner::wait(const Arguments& arguments) {
    auto seconds = arguments.size() == 1 ? parseDuration(arguments[0].text) : std::nullopt;
    if (!seconds) throw CommandFailure("wait how long?");
    // The one-day cap keeps settle's step loop finite: 86400s passes, and 86401s fails.
    if (*seconds > longestWait) throw CommandFailure("wait at most a day (86400s)");
    settle(*seconds);
}

void JourneyRunner::show(const Arguments& arguments) {
    if (!arguments.empty()) throw CommandFailure("show takes nothing");
    print("screen " + screenName() + ":\n" + driver_->screenTree());
}

void JourneyRunner::expect(const Arguments& arguments) {
    // With one argument, the text is looked for whether it is quoted or not; with two, the first
    // must be a keyword.
    if (arguments.size() == 1) {
        if (!driver_->findByText(arguments[0].text))
            throw CommandFailure("no visible view shows " + quote(arguments[0].text));
        return;
    }
    if (arguments.size() != 2) throw CommandFailure("expect what?");
    const auto& what = arguments[1].text;
    if (isKeyword(arguments[0], "not")) {
        if (driver_->findByText(what)) throw CommandFailure(quote(what) + " is on screen");
    } else if (isKeyword(arguments[0], "screen")) {
        if (screenName() != what) throw CommandFailure("the top screen is " + screenName() + ", not " + what);
    } else if (isKeyword(arguments[0], "event")) {
        const auto& events = app_.delegate()->events();
        // The search starts past the last matched event, so events match in order, and expecting a
        // name twice needs it received twice.
        for (size_t i = nextEvent_; i < events.size(); ++i)
            if (events[i].name == what) {
                nextEvent_ = i + 1;
                return;
            }
        throw CommandFailure("the host received no " + what + " since the last expected event");
    } else {
        throw CommandFailure("expect what?");
    }
}

void JourneyRunner::fault(const Arguments& arguments) {
    if (!server_) throw CommandFailure("no test server in this run");
    auto status = arguments.size() == 2 ? parseWhole(arguments[1].text) : std::nullopt;
    // The status must be a whole number from 100 to 599; the path is passed as written.
    if (!status || *status < 100 || *status > 599) throw CommandFailure("fault on what, with which status?");
    devserver::Fault fault;
    fault.status = *status;
    server_->injectFault(arguments[0].text, fault);
}

void JourneyRunner::faults(const Arguments& arguments) {
    if (!server_) throw CommandFailure("no test server in this run");
    if (arguments.size() != 1 || !isKeyword(arguments[0], "clear")) throw CommandFailure("faults what?");
    server_->clearFaults();
}

// What the customer reads off the SMS, taken from the test server's record of the codes it sent.
void JourneyRunner::otp(const Arguments& arguments) {
    if (!server_) throw CommandFailure("no test server in this run");
    if (arguments.size() != 1) throw CommandFailure("whose code?");
    auto code = server_->lastOtp(arguments[0].text);
    if (!code) throw CommandFailure("the test server sent no code to " + arguments[0].text);
    std::shared_ptr<ui::View> input = ui::Keyboard::shared().firstResponder();
    // The code goes to the input that has the keyboard if that input is visible, otherwise to the
    // first text field the driver lists.
    if (!input || !driver_->isVisible(*input)) {
        auto fields = driver_->findAll<ui::TextField>();
        if (fields.empty()) throw CommandFailure("no visible input for the code");
        input = fields.front();
    }
    if (!ui::testing::type(*driver_, input, *code)) throw CommandFailure("the input for the code took no keyboard");
}

}  // namespace host
