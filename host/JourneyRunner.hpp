#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {
class Server;
}
namespace ui::testing {
class Driver;
}

namespace host {

class HostApp;

// One word of a journey line; a quoted word is always text, never a keyword or an identifier.
struct JourneyWord {
    std::string text;
    bool quoted = false;
};

// Splits a journey line into words: blanks separate words, a word in double quotes may hold blanks
// (\" and \\ inside it stand for themselves), and a # outside quotes followed by a blank or the end
// of the line starts a comment (#back is a word). None, with `error` set, for an unterminated quote.
std::optional<std::vector<JourneyWord>> splitJourneyLine(std::string_view line, std::string& error);

// Walks a journey: commands a person (or the bank) would do, one a line, against the stand-in host
// app, through the UI driver. Each command that acts lets the app settle before the next: replies
// from the server arrive and animations end (one second of the main loop's clock passes); `wait`
// lets more time pass. A command that cannot be carried out stops the journey with a message naming
// the line and what is on screen. The commands are listed by commandSummary().
class JourneyRunner {
public:
    // Without a server, `fault` commands fail.
    explicit JourneyRunner(HostApp& app, devserver::Server* server = nullptr);
    ~JourneyRunner();

    // Runs the lines in order and stops at the first failure, whose message it returns.
    std::optional<std::string> run(std::istream& input, const std::string& journeyName);
    // One line; the failure message (without the line number), or none.
    std::optional<std::string> runLine(const std::string& line);

    // The command list, for the program's usage.
    static const char* commandSummary();

private:
    using Arguments = std::vector<JourneyWord>;
    struct Command {
        std::string usage;
        std::function<void(const Arguments&)> run;
        // Whether the app settles after it.
        bool acts = true;
    };

    // A line already split into words; the failure message, or none.
    std::optional<std::string> runWords(const std::vector<JourneyWord>& words);
    void add(const std::string& name, std::string usage, std::function<void(const Arguments&)> run, bool acts = true);
    void settle(double seconds);
    void waitForNetwork();
    std::string screenName() const;
    std::string onScreen() const;

    void open(const Arguments& arguments);
    void openProduct(const Arguments& arguments);
    void customer(const Arguments& arguments);
    void tap(const Arguments& arguments);
    void pick(const Arguments& arguments);
    void type(const Arguments& arguments);
    void clear(const Arguments& arguments);
    void pressReturn(const Arguments& arguments);
    void scroll(const Arguments& arguments);
    void back(const Arguments& arguments);
    void swipe(const Arguments& arguments);
    void wait(const Arguments& arguments);
    void show(const Arguments& arguments);
    void expect(const Arguments& arguments);
    void fault(const Arguments& arguments);
    void faults(const Arguments& arguments);
    void otp(const Arguments& arguments);

    HostApp& app_;
    devserver::Server* server_;
    std::unique_ptr<ui::testing::Driver> driver_;
    std::map<std::string, Command, std::less<>> commands_;
    // Events before this index have been matched by `expect event`.
    size_t nextEvent_ = 0;
};

}  // namespace host
