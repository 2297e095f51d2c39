/*
 * Reads the same PO bytes with libgettextpo and with the project's own CPoReader, and brings both
 * results into one shape so that they can be compared. The library side writes the bytes to one
 * file in memory, lets a callback note the first error, and copies the messages out. The other
 * side reads straight from the bytes and then sorts its messages into the library's order.
 * DifferenceBetween checks the verdicts first, then the messages one by one, and describes the
 * first mismatch.
 */
#include "GettextReader.h"

#include "PoGuard.h"
#include "PoReader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kavrin::test {

namespace {

struct Problems {
    GettextRead* read;

    // Runs as the library's callback, with context pointing at the Problems of the running read.
    // Warnings do not refuse a file, and once one error is kept later ones are ignored. A line
    // number of -1 means that none is known and is shown as "?".
    static void Report(void* context, int severity, const char* /*filename*/, std::size_t line, const char* text)
    {
        auto* self = static_cast<Problems*>(context);
        if (severity == PO_SEVERITY_WARNING || self->read->refused)
            return;
        self->read->refused = true;
        self->read->firstError =
            (line == static_cast<std::size_t>(-1) ? std::string("?") : std::to_string(line)) + ": " + (text ? text : "");
    }
};

// One file in memory for every read: libgettextpo reads only named files.
int MemoryFile()
{
    // Made once and shared by each later read, so two reads must not overlap. If it fails, the
    // stored value stays negative and later calls throw too.
    static const int fd = memfd_create("gettext-reference", 0);
    if (fd < 0)
        throw std::runtime_error("memfd_create failed");
    return fd;
}

} // namespace

GettextRead ReadWithGettext(std::string_view bytes)
{
    const int fd = MemoryFile();
    // Emptying the file first matters when the new bytes are fewer: 10 bytes written over 100
    // would leave 90 old ones to be parsed. A short write counts as a failure.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write the file in memory");
    GettextRead read;
    Problems problems{&read};
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    po_file_t file = kavrin_po_file_read(path.c_str(), &Problems::Report, &problems);
    if (!file) {
        read.refused = true;
        return read;
    }
    for (const char* const* domain = po_file_domains(file); *domain; ++domain) {
        po_message_iterator_t messages = po_message_iterator(file, *domain);
        while (po_message_t message = po_next_message(messages)) {
            GettextMessage taken;
            taken.domain = *domain;
            // A null context stays nullopt, which is distinct from an empty one. The strings
            // belong to the library, so they are copied before po_file_free.
            if (const char* context = po_message_msgctxt(message))
                taken.context = context;
            taken.id = po_message_msgid(message);
            taken.plural = po_message_msgid_plural(message) != nullptr;
            taken.str = po_message_msgstr(message);
            taken.fuzzy = po_message_is_fuzzy(message) != 0;
            taken.obsolete = po_message_is_obsolete(message) != 0;
            read.messages.push_back(std::move(taken));
        }
        po_message_iterator_free(messages);
    }
    po_file_free(file);
    return read;
}

GettextRead ReadWithOurReader(std::string_view bytes)
{
    GettextRead read;
    exchange::CPoReader reader(bytes);
    exchange::PoMessage message;
    while (reader.Next(message))
        read.messages.push_back({std::string(message.domain),
                                 message.context ? std::optional<std::string>(*message.context) : std::nullopt,
                                 std::string(message.id), message.plural, std::string(message.str), message.fuzzy,
                                 message.obsolete});
    if (const std::optional<exchange::PoProblem>& problem = reader.Problem()) {
        read.refused = true;
        read.firstError = std::to_string(problem->line) + ": " + problem->message;
    }
    // gettext gives the default domain's messages first, then each other
    // domain's in the order the domains first stand.
    std::vector<std::string> domains{"messages"};
    for (const GettextMessage& taken : read.messages)
        if (std::find(domains.begin(), domains.end(), taken.domain) == domains.end())
            domains.push_back(taken.domain);
    // The stable sort keeps file order within a domain. Domains read as b, messages, a, b give the
    // list messages, b, a, so the order becomes messages, b, b, a.
    std::stable_sort(read.messages.begin(), read.messages.end(), [&](const GettextMessage& a, const GettextMessage& b) {
        return std::find(domains.begin(), domains.end(), a.domain) < std::find(domains.begin(), domains.end(), b.domain);
    });
    return read;
}

namespace {

std::string Shown(const GettextMessage& message)
{
    auto quoted = [](const std::string& text) {
        std::string shown = "\"";
        // Taken as unsigned so that a byte such as 0xE4 prints as \xE4 and is not sign-extended.
        for (const unsigned char c : text)
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
                shown += escaped;
            } else {
                shown += static_cast<char>(c);
            }
        return shown + "\"";
    };
    return "[" + message.domain + " " + (message.context ? quoted(*message.context) : std::string("-")) + " "
           + quoted(message.id) + (message.plural ? " plural " : " ") + quoted(message.str)
           + (message.fuzzy ? " fuzzy" : "") + (message.obsolete ? " obsolete" : "") + "]";
}

bool Same(const GettextMessage& a, const GettextMessage& b)
{
    return a.domain == b.domain && a.context == b.context && a.id == b.id && a.plural == b.plural && a.str == b.str
           && a.fuzzy == b.fuzzy && a.obsolete == b.obsolete;
}

} // namespace

std::string DifferenceBetween(const GettextRead& ours, const GettextRead& gettext)
{
    if (ours.refused != gettext.refused)
        return ours.refused ? "we refused (" + ours.firstError + "), gettext read " + std::to_string(gettext.messages.size())
                                  + " messages"
                            : "gettext refused (" + gettext.firstError + "), we read " + std::to_string(ours.messages.size())
                                  + " messages";
    if (ours.refused)
        return {};
    // Runs to the longer length, so a message that one side lacks is reported as "none": with 3 of
    // ours equal to the first 3 of gettext's 4, the difference is message 3.
    for (std::size_t i = 0; i < std::max(ours.messages.size(), gettext.messages.size()); ++i) {
        const bool both = i < ours.messages.size() && i < gettext.messages.size();
        if (both && Same(ours.messages[i], gettext.messages[i]))
            continue;
        return "message " + std::to_string(i) + ": ours " + (i < ours.messages.size() ? Shown(ours.messages[i]) : "none")
               + ", gettext's " + (i < gettext.messages.size() ? Shown(gettext.messages[i]) : "none");
    }
    return {};
}

} // namespace kavrin::test
