// The quelvo-devserver program's command line, run as a user would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Run {
    int status = -1;
    std::string output;
};

// Runs the program with the arguments; `redirect` picks which stream is captured.
Run run(const std::string& arguments, const std::string& redirect) {
    // The program path is single-quoted so a path with spaces stays one word, and `redirect` comes
    // last so the shell applies it to the program. With "2>&1 >/dev/null", standard error is first
    // joined to the pipe and only then is standard output sent away, so only the error stream is
    // captured.
    std::string command = std::string("'") + QUELVO_DEVSERVER_PROGRAM + "' " + arguments + " " + redirect;
    Run result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
    int status = pclose(pipe);
    // A run ended by a signal reports -1, the same as a failed popen.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(DevserverProgram, MisuseNamesTheProblemAndHelpGoesToStandardOutput) {
    struct Case {
        std::string arguments, message;
    };
    const Case misuses[] = {
        {"--bogus", "quelvo-devserver: unknown option: --bogus\n"},
        {"--admin --port", "quelvo-devserver: --port needs a value\n"},
        {"--port 70000", "quelvo-devserver: not a port: 70000\n"},
    };
    for (const auto& c : misuses) {
        SCOPED_TRACE(c.arguments);
        auto errors = run(c.arguments, "2>&1 >/dev/null");
        EXPECT_EQ(errors.status, 2);
        // rfind with position 0 is a starts-with test: the exact message must come first, followed
        // directly by the usage text.
        EXPECT_EQ(errors.output.rfind(c.message + "usage: quelvo-devserver", 0), 0u) << errors.output;
    }

    auto help = run("--help", "2>/dev/null");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("usage: quelvo-devserver", 0), 0u) << help.output;
}

}  // namespace
