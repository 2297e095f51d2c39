#pragma once

#include <string>
#include <utility>

namespace kavrin {

// The outcome of an operation a user started: success, or a sentence that
// says what went wrong in words the user can act on. A success may carry a
// warning: something the user must be told although the operation went ahead.
class Result {
public:
    static Result Ok(std::string warning = {})
    {
        Result result;
        result.m_warning = std::move(warning);
        return result;
    }
    static Result Error(std::string message) { return Result(std::move(message)); }

    [[nodiscard]] bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    // Empty unless a success has something to say.
    [[nodiscard]] const std::string& warning() const { return m_warning; }

private:
    Result() = default;
    explicit Result(std::string message) : m_ok(false), m_message(std::move(message)) {}

    bool m_ok = true;
    std::string m_message;
    std::string m_warning;
};

} // namespace kavrin
