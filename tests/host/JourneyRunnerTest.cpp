/*
 * Tests the demo host's command-line parsing, its journey-line splitter and the JourneyRunner that
 * plays scripted journeys against the test server. The parsing tests feed argument lists to
 * parseCommandLine and check the action, journey and problem it reports, and the splitter tests
 * check quoting and comments. The Runner fixture launches a HostApp on its home screen and ties a
 * runner to it and to the server. A test can then drive the app a whole stream at a time with run,
 * which stops at the first failing line and returns a report, or one command at a time with
 * runLine, which returns a message only on failure. Console output is captured, so tests can check
 * echoed commands and the host events the app logs.
 */
#include "host/CommandLine.hpp"
#include "host/HostApp.hpp"
#include "host/HostDelegate.hpp"
#include "host/JourneyRunner.hpp"
#include "host/ReviewViewController.hpp"
#include "Quelvo/Models/Authenticate/UserService.hpp"
#include "Quelvo/Models/Order/OrderResponse.hpp"
#include "Quelvo/Quelvo.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/ui/NavigationController.hpp"
#include "tests/support/TestServer.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// With no journey named the journey is "shop". "-" is kept as the journey name itself. A help or
// refused line still reports whichever journey was named.
TEST(CommandLine, OneJourneyOrStandardInputAndNothingUnknown) {
    struct Case {
        std::vector<std::string> arguments;
        host::CommandLine::Action action;
        std::string journey;
        std::string problem;
    };
    const Case cases[] = {
        {{}, host::CommandLine::Action::runJourney, "shop", ""},
        {{"sign-in"}, host::CommandLine::Action::runJourney, "sign-in", ""},
        {{"-"}, host::CommandLine::Action::runJourney, "-", ""},
        {{"--help"}, host::CommandLine::Action::showHelp, "shop", ""},
        {{"shell", "-h"}, host::CommandLine::Action::showHelp, "shell", ""},
        {{"--bogus"}, host::CommandLine::Action::refuse, "shop", "unknown option --bogus"},
        {{"shell", "-x"}, host::CommandLine::Action::refuse, "shell", "unknown option -x"},
        {{"shell", "sign-in"}, host::CommandLine::Action::refuse, "shell", "one journey at a time (shell and sign-in)"},
    };
    // SCOPED_TRACE tags every failure with the printed argument list, so a failing row can be told
    // apart from the others in the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        auto line = host::parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.journey, c.journey);
        EXPECT_EQ(line.problem, c.problem);
    }
    // journeyFile finds a bundled journey by name with or without its .txt ending. On a miss it
    // returns false and writes the reason into problem.
    std::string problem;
    EXPECT_TRUE(host::journeyFile("shop", problem));
    EXPECT_TRUE(host::journeyFile("sign-in.txt", problem));
    EXPECT_FALSE(host::journeyFile("nowhere", problem));
    EXPECT_NE(problem.find("no journey nowhere"), std::string::npos);
    EXPECT_NE(host::usage().find("usage: quelvo-demo [JOURNEY | -]"), std::string::npos);
}

TEST(JourneyLines, QuotedWordsKeepTheirBlanksAndCommentsAreDropped) {
    std::string error;
    // One line, three rules: leading blanks are skipped, a quoted word keeps its inner blanks and
    // turns \" into a plain quote, and # inside quotes is text while an unquoted # after a blank
    // opens a comment that is dropped.
    auto words = host::splitJourneyLine(R"(  type "Tìm kiếm" "áo \"thun\" # đỏ"   # a comment)", error);
    // splitJourneyLine returns an empty optional only for an unreadable line.
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 3u);
    EXPECT_EQ((*words)[0].text, "type");
    EXPECT_FALSE((*words)[0].quoted);
    EXPECT_EQ((*words)[1].text, "Tìm kiếm");
    EXPECT_EQ((*words)[2].text, "áo \"thun\" # đỏ");
    EXPECT_TRUE((*words)[2].quoted);
    // A comment-only line is readable, so the result is present but empty, and dereferencing it
    // directly is expected to work.
    EXPECT_TRUE(host::splitJourneyLine("   # only a comment", error)->empty());
    // "#increaseRoom" is one word because text follows its #. The final lone # opens an empty
    // comment.
    words = host::splitJourneyLine("tap #increaseRoom #", error);
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 2u) << "an identifier is a word, a lone # starts a comment";
    EXPECT_EQ((*words)[1].text, "#increaseRoom");
    // An opening quote with no closing quote makes the whole line unreadable, and the reason is
    // written into error.
    EXPECT_FALSE(host::splitJourneyLine(R"(tap "Phổ biến)", error));
    EXPECT_EQ(error, "a quoted text is not closed");
}

// Each test gets a launched host app, a runner bound to that app and to the test server, and a
// capture of console output.
class Runner : public testsupport::ServerTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, so the test server is set up before the app launches.
        ServerTest::SetUp();
        app.launch();
    }

    // Declared before the app and runner, so it is constructed first and captures their output
    // from the start.
    foundation::Console::Capture output;
    host::HostApp app;
    // Members are initialised in declaration order, so app already exists when the runner binds to
    // it.
    host::JourneyRunner runner{app, &server()};
};

TEST_F(Runner, ACommandThatCannotBeCarriedOutNamesTheLineAndWhatIsOnScreen) {
    std::istringstream journey("show\n\n# the bank's home\ntap \"Phổ biến\"\nshow\n");
    auto failure = runner.run(journey, "broken.txt");
    ASSERT_TRUE(failure);
    // The report opens with the source name, the line number and the line as written, then the
    // reason, then a dump of the screen naming the top view controller and its visible buttons.
    EXPECT_EQ(failure->rfind("broken.txt line 4: tap \"Phổ biến\"\nno visible view shows \"Phổ biến\"\n", 0), 0u)
        << *failure;
    EXPECT_NE(failure->find("On screen (top screen TorvaneHomeViewController):"), std::string::npos);
    EXPECT_NE(failure->find("Button \"Mua sắm\""), std::string::npos);
    // The runner echoes each command as "> line" before carrying it out. A last echo of the tap
    // shows that the final show never ran.
    EXPECT_EQ(output.lines().back(), "> tap \"Phổ biến\"") << "nothing after the failing line runs";
    // A line that names no command, or cannot be read, stops the same way, its message a whole line.
    for (const char* line : {"tapp \"Phụ kiện\"", "tap \"Phụ kiện"}) {
        SCOPED_TRACE(line);
        std::istringstream bad(std::string(line) + "\nshow\n");
        auto stopped = runner.run(bad, "standard input");
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->rfind("standard input line 1: " + std::string(line) + "\n", 0), 0u) << *stopped;
        EXPECT_NE(stopped->find("On screen (top screen TorvaneHomeViewController):\n"), std::string::npos) << *stopped;
        // Every report ends in a newline.
        EXPECT_EQ(stopped->back(), '\n');
    }

    struct Case {
        const char* line;
        const char* failure;
    };
    // Each line runs alone on the home screen, and the message must begin with the failure text. A
    // quoted "tap" is not taken as a command. "pick day 3" without a sign is refused as
    // unreadable, while "+3" passes that check and then finds no calendar.
    const Case cases[] = {
        {"fly away", "no command \"fly\""},
        {"\"tap\" x", "no command \"tap\""},
        {"wait forever", "wait how long?"},
        {"expect screen LoginViewController", "the top screen is TorvaneHomeViewController, not LoginViewController"},
        {"expect not \"Mua sắm\"", "\"Mua sắm\" is on screen"},
        {"expect event onLogin", "the host received no onLogin"},
        {"back", "no back arrow on screen"},
        {"swipe back", "the swipe from the left edge did nothing"},
        {"scroll down", "nothing on screen scrolls"},
        {"open product 501", "the shop's home is not on screen"},
        {"open product", "open which product?"},
        {"pick day +3", "no calendar on screen"},
        {"pick day 3", "pick which day?"},
        {"customer somebody", "no such customer"},
        {"fault /customer/address many", "fault on what, with which status?"},
        {"type \"Tìm kiếm\" \"áo\"", "no visible input shows \"Tìm kiếm\""},
        {"otp 0999999999", "the test server sent no code to 0999999999"},
        {"otp", "whose code?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // runLine returns nothing on success. rfind(text, 0) == 0 checks that the message begins
        // with the expected text.
        auto message = runner.runLine(c.line);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->rfind(c.failure, 0), 0u) << *message;
    }
}

TEST_F(Runner, AWaitIsRefusedUnlessItIsAFiniteSpanOfADayAtMost) {
    // Refused at once, like any other bad command: before, the first line stepped the clock for ever.
    std::istringstream journey("wait 500ms\nwait 99999999999999999999s\nshow\n");
    auto failure = runner.run(journey, "standard input");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rfind("standard input line 2: wait 99999999999999999999s\nwait at most a day (86400s)\n"
                             "usage: wait DURATION",
                             0),
              0u)
        << *failure;
    EXPECT_EQ(output.lines().back(), "> wait 99999999999999999999s") << "nothing after the failing line runs";

    struct Case {
        const char* line;
        const char* failure;
    };
    // The limit is 86400s, so 86401s and 86400001ms (one millisecond over 86,400,000) are too
    // long, and so is the finite 1e300s. 1e400s overflows a double to infinity and is refused as
    // unreadable, like NaN, infinities, negative spans and a number without a unit.
    const Case cases[] = {
        {"wait 86401s", "wait at most a day"},       {"wait 86400001ms", "wait at most a day"},
        {"wait 1e300s", "wait at most a day"},       {"wait 1e400s", "wait how long?"},
        {"wait nans", "wait how long?"},             {"wait infs", "wait how long?"},
        {"wait -infs", "wait how long?"},            {"wait -1s", "wait how long?"},
        {"wait -0.001ms", "wait how long?"},         {"wait 5", "wait how long?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto message = runner.runLine(c.line);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->rfind(c.failure, 0), 0u) << *message;
        // Every refusal, whatever its reason, also carries the usage line.
        EXPECT_NE(message->find("\nusage: wait DURATION"), std::string::npos) << *message;
    }
    // A fractional number of seconds within the limit is accepted.
    EXPECT_FALSE(runner.runLine("wait 1.5s"));
}

TEST_F(Runner, TheBankSignsInOpensTheShopAndHearsTheModule) {
    // On the home screen "Mua sắm" opens the shop, whose top screen is a TabBarViewController, and
    // the shared user ends up signed in.
    EXPECT_FALSE(runner.runLine("tap \"Mua sắm\""));
    EXPECT_FALSE(runner.runLine("expect screen TabBarViewController"));
    EXPECT_TRUE(quelvo::UserService::shared().isLoggedIn);

    // The module hands an order over: the bank hears it, masked, and its review screen shows it.
    quelvo::OrderResponse order;
    // Two lines: 2 × 150000 + 1 × 45000 = 345000, which the review screen shows as "345.000đ",
    // with a dot between the thousands.
    order.OrderCode = "DH1001";
    order.OrderDetails = std::vector<quelvo::OrderDetail>(2);
    (*order.OrderDetails)[0].Price = 150000;
    (*order.OrderDetails)[0].Quantity = 2;
    (*order.OrderDetails)[1].Price = 45000;
    (*order.OrderDetails)[1].Quantity = 1;
    // Both calls go through the module's shared instance and reach the host as the onGoToPayment
    // and onLogin events that the expects below match.
    quelvo::Quelvo::shared().didGoToPayment(order);
    quelvo::Quelvo::shared().didLogin();
    EXPECT_FALSE(runner.runLine("expect event onGoToPayment"));
    EXPECT_FALSE(runner.runLine("expect event onLogin"));
    // Each expect event uses up the event it matches, so asking again for onGoToPayment fails.
    EXPECT_TRUE(runner.runLine("expect event onGoToPayment")) << "each event is matched once";
    EXPECT_TRUE(output.contains("host event onGoToPayment {\"OrderCode\":\"DH1001\""));
    // The logged event shows the token masked as ***.
    EXPECT_TRUE(output.contains("\"Token\":\"***\"")) << output.text();
    // The review screen is pushed onto the host's navigation stack without animation. Its "Quay
    // lại" button brings the shop back to the top.
    app.navigation()->pushViewController(quelvo::Quelvo::reviewViewController(), false);
    EXPECT_FALSE(runner.runLine("expect \"Xác nhận thanh toán\""));
    EXPECT_FALSE(runner.runLine("expect \"Mã đơn hàng: DH1001\""));
    EXPECT_FALSE(runner.runLine("expect \"Số tiền: 345.000đ\""));
    EXPECT_FALSE(runner.runLine("tap \"Quay lại\""));
    EXPECT_FALSE(runner.runLine("expect screen TabBarViewController"));

    // The bank opens the customer's order list itself, above the shop.
    EXPECT_FALSE(runner.runLine("open orders"));
    EXPECT_FALSE(runner.runLine("expect screen MyOrderViewController"));
    EXPECT_FALSE(runner.runLine("expect \"12 Phố Phúc Xá, Phường Phúc Xá, Quận Ba Đình, Thành phố Hà Nội\""));
    EXPECT_FALSE(runner.runLine("back"));
    EXPECT_FALSE(runner.runLine("expect screen TabBarViewController"));
}

TEST_F(Runner, TheShopsHomeOpensAProductByItsID) {
    // "open product" works only while the shop's home is the top screen.
    EXPECT_FALSE(runner.runLine("open shop"));
    EXPECT_FALSE(runner.runLine("open product 501"));
    EXPECT_FALSE(runner.runLine("expect screen HomeDetailViewController"));
    EXPECT_FALSE(runner.runLine("expect \"Áo thun nam cotton Kelvarn Basic\""));
    // The first open left the detail screen on top, so the repeat is refused.
    auto failure = runner.runLine("open product 501");
    ASSERT_TRUE(failure) << "only from the home";
    EXPECT_EQ(failure->rfind("the shop's home is not on screen", 0), 0u) << *failure;
}

TEST_F(Runner, AWrongPasswordStopsTheOpening) {
    // Setting up a customer with a wrong password succeeds. The failure appears only when opening
    // the shop asks the server to sign that phone in.
    EXPECT_FALSE(runner.runLine("customer signed-in 0901234567 sai-mat-khau"));
    auto failure = runner.runLine("open shop");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rfind("the bank's server did not sign 0901234567 in", 0), 0u) << *failure;
}

TEST_F(Runner, TheCodeTheServerSentGoesWhereTheKeyboardIs) {
    // Walks the forgotten-password flow: the phone is typed and confirmed, the code field is
    // tapped, and otp types the code the test server sent to that phone into the field holding the
    // keyboard.
    for (const char* line : {"customer no-token", "open shop", "tap \"Quên mật khẩu?\"", "type \"SDT\" \"0901234567\"",
                             "tap \"XÁC NHẬN\"", "tap \"Nhập mã OTP\"", "otp 0901234567"})
        ASSERT_FALSE(runner.runLine(line)) << line;
    // lastOtp reads the code the runner typed, so the expect checks that it reached the field.
    auto code = server().lastOtp("0901234567");
    ASSERT_TRUE(code);
    EXPECT_FALSE(runner.runLine("expect \"" + *code + "\"")) << "typed into the code field";
}

}  // namespace
