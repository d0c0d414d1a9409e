#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What quelvo-demo was asked to do.
struct CommandLine {
    enum class Action { runJourney, showHelp, refuse };

    Action action = Action::runJourney;
    // A journey name from the journeys folder, a path to a journey file, or "-" for standard input.
    std::string journey = "shop";
    // Why the arguments were refused.
    std::string problem;
};

// quelvo-demo [JOURNEY | -] | --help
CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usage();

// The folder of the bundled journeys.
std::filesystem::path journeysDirectory();
// The journey files of the folder, sorted by name.
std::vector<std::filesystem::path> bundledJourneys();
// The file a journey argument names: a bundled journey by name (with or without ".txt"), or
// any path that holds a "/". None, with `problem` set, when there is no such file.
std::optional<std::filesystem::path> journeyFile(const std::string& journey, std::string& problem);

}  // namespace host
