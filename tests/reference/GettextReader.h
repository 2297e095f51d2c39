#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrin::test {

// A message as GNU gettext's libgettextpo reads it, to judge our reader by.
struct GettextMessage {
    std::string domain;
    std::optional<std::string> context;
    std::string id;
    bool plural = false;
    std::string str; // msgstr, or msgstr[0]
    bool fuzzy = false;
    bool obsolete = false;
};

struct GettextRead {
    bool refused = false;  // gettext reported an error
    std::string firstError; // "LINE: text" of the first
    std::vector<GettextMessage> messages; // domain by domain, each in file order
};

// Reads bytes with libgettextpo (from a file in memory, never one on disk).
[[nodiscard]] GettextRead ReadWithGettext(std::string_view bytes);
// Reads them with our own reader (exchange/PoReader.h), the messages in
// gettext's order.
[[nodiscard]] GettextRead ReadWithOurReader(std::string_view bytes);

// What differs between two reads, one line; empty when they read the same
// messages, or both refused the bytes.
[[nodiscard]] std::string DifferenceBetween(const GettextRead& ours, const GettextRead& gettext);

} // namespace kavrin::test
