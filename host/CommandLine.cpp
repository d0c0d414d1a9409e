/*
 * Turns quelvo-demo's arguments into an action and a journey, and finds journey files: bundled
 * ones by name in the journeys directory, or any path that holds a slash. The usage text lists the
 * bundled journeys found at the moment it is built, followed by the runner's command summary.
 */
#include "host/CommandLine.hpp"

#include "host/JourneyRunner.hpp"

#include <algorithm>
#include <system_error>

namespace host {

namespace {
constexpr const char* journeySuffix = ".txt";
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool journeyGiven = false;
    // The first decisive argument returns: help at once, an option-like word or a second journey
    // with a refusal. With no arguments the defaults (run "shop") stand, and a lone "-" passes the
    // option check and becomes the journey.
    for (const auto& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::showHelp;
            return line;
        }
        if (argument.size() > 1 && argument[0] == '-') {
            line.action = CommandLine::Action::refuse;
            line.problem = "unknown option " + argument;
            return line;
        }
        if (journeyGiven) {
            line.action = CommandLine::Action::refuse;
            line.problem = "one journey at a time (" + line.journey + " and " + argument + ")";
            return line;
        }
        line.journey = argument;
        journeyGiven = true;
    }
    return line;
}

std::filesystem::path journeysDirectory() { return QUELVO_JOURNEYS_DIR; }

std::vector<std::filesystem::path> bundledJourneys() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing or unreadable directory sets error instead of throwing, which leaves the list
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(journeysDirectory(), error))
        if (entry.is_regular_file() && entry.path().extension() == journeySuffix) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string usage() {
    std::string names;
    for (const auto& file : bundledJourneys()) names += " " + file.stem().string();
    return "usage: quelvo-demo [JOURNEY | -]\n"
           "Runs the stand-in bank app with the module against the bundled test server and walks a\n"
           "journey, printing each screen and each event the bank receives.\n"
           "  JOURNEY  a journey of host/journeys (default: shop), or a journey file's path\n"
           "  -        reads the commands from standard input\n"
           "  --help   this text\n"
           "Journeys:" + names + "\n"
           "Commands:\n" + JourneyRunner::commandSummary();
}

std::optional<std::filesystem::path> journeyFile(const std::string& journey, std::string& problem) {
    std::filesystem::path file;
    // With a slash, the text is used as a path as given. Otherwise "cart" becomes cart.txt in the
    // journeys directory, and "cart.txt" keeps its name.
    if (journey.find('/') != std::string::npos) {
        file = journey;
    } else {
        file = journeysDirectory() / journey;
        if (file.extension() != journeySuffix) file += journeySuffix;
    }
    std::error_code error;
    // An error while checking the file counts the same as no file.
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = "no journey " + journey + " (" + file.string() + ")";
        return std::nullopt;
    }
    return file;
}

}  // namespace host
