#pragma once

#include <string>
#include <utility>

namespace kavrin::cli {

// The tool's exit statuses.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_PROBLEM = 1; // a check found problems, or an edit was refused
inline constexpr int EXIT_USAGE = 2;   // bad usage or argument, a file that cannot be read or written

// Ends a command: main prints the message as one line on stderr and exits
// with the status. A refused edit's message is printed exactly as it stands;
// every other message gets the program's name in front.
class CommandError {
public:
    static CommandError Usage(std::string message) { return {EXIT_USAGE, std::move(message), true}; }
    static CommandError Refused(std::string message) { return {EXIT_PROBLEM, std::move(message), false}; }
    static CommandError Problem(std::string message) { return {EXIT_PROBLEM, std::move(message), true}; }

    [[nodiscard]] int ExitCode() const { return m_exitCode; }
    [[nodiscard]] const std::string& Message() const { return m_message; }
    [[nodiscard]] bool Prefixed() const { return m_prefixed; }

private:
    CommandError(int exitCode, std::string message, bool prefixed)
        : m_exitCode(exitCode), m_message(std::move(message)), m_prefixed(prefixed) {}

    int m_exitCode;
    std::string m_message;
    bool m_prefixed;
};

} // namespace kavrin::cli
