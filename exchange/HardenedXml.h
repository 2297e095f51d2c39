#pragma once

#include "CodePage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// XML translation files (XLIFF, TMX) read by the same rules against a
// hostile file: UTF-16 decoded, a NUL refused, parsed in place, only XML's
// own entities and character references read (nothing a DOCTYPE declares is
// expanded, nothing fetched), elements walked without recursion however
// deep they nest.
namespace kavrin::exchange::xml {

// The line of a byte offset, from 1: where each line break stands in the
// bytes as they were read, before the parser wrote into them.
class LineIndex {
public:
    // Room made for a line of 64 bytes, as a translation file's are, and
    // grown for shorter ones: no pass to count them first.
    explicit LineIndex(std::string_view bytes)
    {
        m_breaks.reserve(bytes.size() / 64);
        for (const char* at = bytes.data(); (at = static_cast<const char*>(
                                                 std::memchr(at, '\n', bytes.size() - (at - bytes.data()))));
             ++at)
            m_breaks.push_back(static_cast<std::uint32_t>(at - bytes.data()));
    }
    [[nodiscard]] std::size_t LineOf(std::ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        return static_cast<std::size_t>(std::lower_bound(m_breaks.begin(), m_breaks.end(),
                                                         static_cast<std::uint32_t>(offset))
                                        - m_breaks.begin())
               + 1;
    }

private:
    std::vector<std::uint32_t> m_breaks; // a translation file is below 4 GiB
};

// Text and attribute values as the parser leaves them, their references
// not yet replaced: only XML's own five entities and character references
// are read, so that a file can never make the reader expand an entity its
// DOCTYPE declares, nor read another file.
class References {
public:
    References(const char* buffer, const LineIndex& lines) : m_buffer(buffer), m_lines(lines) {}

    // Appends raw with its references replaced; false (with Problem) at one
    // that is not XML's own.
    bool Append(const char* raw, std::string& out)
    {
        for (const char* p = raw;;) {
            const char* amp = std::strchr(p, '&');
            if (!amp) {
                out.append(p);
                return true;
            }
            out.append(p, static_cast<std::size_t>(amp - p));
            const char* semicolon = std::strchr(amp, ';');
            const std::string_view name(amp + 1, semicolon ? static_cast<std::size_t>(semicolon - amp - 1) : 0);
            if (!semicolon || !AppendReference(name, out))
                return Fail(raw, amp,
                            std::string_view(amp, semicolon ? static_cast<std::size_t>(semicolon - amp + 1)
                                                            : std::min<std::size_t>(std::strlen(amp), 12)));
            p = semicolon + 1;
        }
    }
    bool Check(const char* raw)
    {
        m_scratch.clear();
        return !std::strchr(raw, '&') || Append(raw, m_scratch);
    }
    // The text of a value that Check took, its references replaced where
    // it stands (none makes it longer): a view of it, with no copy.
    std::string_view DecodeInPlace(char* raw)
    {
        char* amp = std::strchr(raw, '&');
        if (!amp)
            return raw;
        m_scratch.clear();
        Append(amp, m_scratch);
        std::memcpy(amp, m_scratch.data(), m_scratch.size());
        amp[m_scratch.size()] = '\0';
        return std::string_view(raw, static_cast<std::size_t>(amp - raw) + m_scratch.size());
    }

    [[nodiscard]] const std::string& Problem() const { return m_problem; }

    // Whether every '&' of the bytes starts a reference of XML's own, as in
    // most files (none at all, or &amp; and the like): then so does every
    // '&' of each text and attribute the parser makes of them, which then
    // need no look of their own. Such a reference ends with its ';' within
    // 11 bytes, and its name holds only letters, digits and '#', none of
    // which ends a text or an attribute: it lies whole in one of them.
    static bool EveryOneIsOwn(std::string_view bytes)
    {
        std::string scratch;
        for (std::size_t at = bytes.find('&'); at != std::string_view::npos; at = bytes.find('&', at + 1)) {
            const std::string_view rest = bytes.substr(at + 1, 12);
            const std::size_t semicolon = rest.find(';');
            if (semicolon == std::string_view::npos || !AppendReference(rest.substr(0, semicolon), scratch))
                return false;
        }
        return true;
    }

private:
    static bool AppendReference(std::string_view name, std::string& out)
    {
        static constexpr std::pair<std::string_view, char> OWN[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
        for (const auto& [entity, ch] : OWN)
            if (name == entity) {
                out += ch;
                return true;
            }
        if (name.size() < 2 || name[0] != '#')
            return false;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8)
            return false;
        std::uint32_t ch = 0;
        for (const char c : digits) {
            const int digit = c >= '0' && c <= '9'                ? c - '0'
                              : hex && c >= 'a' && c <= 'f'       ? c - 'a' + 10
                              : hex && c >= 'A' && c <= 'F'       ? c - 'A' + 10
                                                                  : -1;
            if (digit < 0)
                return false;
            ch = ch * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
            return false;
        AppendUtf8(out, ch); // a NUL too: the import refuses it as every format's
        return true;
    }

    // The line counted from where the value starts, which the parser has
    // not moved (the line breaks inside it it may have).
    bool Fail(const char* value, const char* at, std::string_view reference)
    {
        const std::size_t line = m_lines.LineOf(value - m_buffer) + static_cast<std::size_t>(std::count(value, at, '\n'));
        m_problem = std::to_string(line) + ": the reference " + std::string(reference)
                    + " is not one of XML's own (&amp; &lt; &gt; &apos; &quot;) nor a character's number; "
                      "write the character itself";
        return false;
    }

    const char* m_buffer;
    const LineIndex& m_lines;
    std::string m_scratch;
    std::string m_problem;
};

// Puts the XML declaration every file we write starts with (version 1.0,
// UTF-8) at the head of doc.
void AppendXmlDeclaration(pugi::xml_document& doc);

// What a walk does after a node: goes into its children, over them (and
// takes the node out of the tree, done with it), or no further at all.
enum class Walk { into, over, overAndTakeOut, stop };

// Whether no node below root stands more than depth levels down (pugixml
// takes a node out of its tree recursively).
bool IsShallow(pugi::xml_node root, int depth);

// The nodes under root in document order, without recursion: a file may
// nest its elements as deep as it likes. False when visit stopped it.
template <typename Visit> bool EachNodeBelow(pugi::xml_node root, Visit visit)
{
    for (pugi::xml_node node = root.first_child(); node;) {
        const Walk next = visit(node);
        if (next == Walk::stop)
            return false;
        if (next == Walk::into && node.first_child()) {
            node = node.first_child();
            continue;
        }
        pugi::xml_node done = node;
        while (node != root && !node.next_sibling())
            node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
        // The memory of a node read is the next one's to use.
        if (next == Walk::overAndTakeOut && IsShallow(done, 8))
            done.parent().remove_child(done);
    }
    return true;
}

// A file's bytes parsed by those rules. Parse gives the error (a sentence
// that starts with the file's name and the line, "NAME:12: ..."), or empty
// when the tree is there to walk; the tree's texts still hold their
// references (References::Append reads them).
class ParsedXml {
public:
    // whitespace gives, for the bytes as UTF-8, pugi::parse_ws_pcdata or
    // parse_ws_pcdata_single: which texts of whitespace only are kept.
    std::string Parse(std::string bytes, std::string_view name,
                      const std::function<unsigned(std::string_view)>& whitespace);

    [[nodiscard]] pugi::xml_document& Document() { return m_doc; }
    [[nodiscard]] const LineIndex& Lines() const { return *m_lines; }
    [[nodiscard]] References& Refs() { return *m_references; }
    [[nodiscard]] const char* Buffer() const { return m_bytes->data(); }
    // The bytes parsed, where the tree's texts lie: they stay where they
    // are for as long as the bytes are held.
    [[nodiscard]] std::unique_ptr<std::string> TakeBytes() { return std::move(m_bytes); }
    [[nodiscard]] std::size_t LineOf(pugi::xml_node node) const { return m_lines->LineOf(node.name() - Buffer()); }

private:
    std::unique_ptr<std::string> m_bytes;
    std::optional<LineIndex> m_lines;
    pugi::xml_document m_doc;
    std::optional<References> m_references;
};

} // namespace kavrin::exchange::xml
