#pragma once

#include <string>
#include <utility>

namespace kavrin {

// The outcome of an operation a user started: success, or a sentence that
// says what went wrong in words the user can act on.
class Result {
public:
    static Result Ok() { return Result(); }
    static Result Error(std::string message) { return Result(std::move(message)); }

    [[nodiscard]] bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    [[nodiscard]] const std::string& message() const { return m_message; }

private:
    Result() = default;
    explicit Result(std::string message) : m_ok(false), m_message(std::move(message)) {}

    bool m_ok = true;
    std::string m_message;
};

} // namespace kavrin
