#pragma once

#include "Translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavrin {

// A message for the user, made without Qt: its English text with %1, %2, ...
// where its arguments go, the context in which the window translates that
// text, and the arguments. The tool prints it whole in English (Text()); the
// window shows the text translated in its context, with the same arguments.
// A message made from a finished sentence has no context and is shown as it
// stands.
class CMessage {
public:
    CMessage() = default;
    explicit CMessage(std::string sentence) : m_source(std::move(sentence)) {}
    // context and source are literals marked KAVRIN_TRANSLATABLE.
    CMessage(const char* context, const char* source, std::vector<std::string> arguments = {})
        : m_context(context), m_source(source), m_arguments(std::move(arguments))
    {
    }

    [[nodiscard]] bool Empty() const { return m_source.empty(); }
    [[nodiscard]] const char* Context() const { return m_context; }
    [[nodiscard]] const std::string& Source() const { return m_source; }
    [[nodiscard]] const std::vector<std::string>& Arguments() const { return m_arguments; }
    // The message in English, its arguments in their places.
    [[nodiscard]] std::string Text() const { return FillArguments(m_source, m_arguments); }

    // text with each %N (1 to 99) replaced by the N-th argument, in one pass,
    // so that an argument holding "%2" stays as it is; a %N beyond the
    // arguments, and a % before anything else, stay too.
    [[nodiscard]] static std::string FillArguments(std::string_view text, const std::vector<std::string>& arguments);

private:
    const char* m_context = "";
    std::string m_source;
    std::vector<std::string> m_arguments;
};

} // namespace kavrin
