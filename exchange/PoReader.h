#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrin::exchange {

// One message of a PO file, as GNU gettext reads it. Its texts lie in the
// reader's bytes (CPoReader::TakeTexts).
struct PoMessage {
    std::string_view domain = "messages"; // as a domain directive before it names it
    std::optional<std::string_view> context;
    std::string_view id;
    bool plural = false; // it has a msgid_plural; str is then its msgstr[0]
    std::string_view str;
    bool fuzzy = false;
    bool obsolete = false; // #~
    // The first file reference of its "#:" lines that starts with '@', as written.
    std::string_view reference;
    std::size_t line = 0; // of its msgid, from 1

    [[nodiscard]] bool IsHeader() const { return !context && id.empty() && !obsolete; }
};

// Why a PO file cannot be read, and where.
struct PoProblem {
    std::size_t line = 0; // from 1
    std::string message;
};

// Reads a PO file as gettext's own reader does, one message at a time in
// file order: comments of every kind, flags, msgctxt, obsolete (#~) and
// previous (#|) fields, strings continued on the next line or joined by a
// backslash at the end of a line, every escape (\n \t \r \" \\ \a \b \f \v
// \ooo \xhh), plural forms, domain directives, and the header's charset.
// It refuses what gettext refuses, in gettext's words, and besides a file
// in UTF-16 and a charset other than UTF-8 (or ASCII): texts are read as
// UTF-8. It differs from gettext where that serves a user: a lone CR ends a
// line (gettext takes it for a space), a UTF-8 byte order mark at the start
// is passed over, and a NUL stays in its string (gettext would end the
// string there; the import then refuses it). The strings are unescaped one
// behind the other into one block as large as the file, which the messages
// view: no allocation per string.
class CPoReader {
public:
    explicit CPoReader(std::string_view bytes);

    // The next message; false at the end of the file or at a problem (see
    // Problem), after which no message follows. A message that stands twice
    // is found only once all are read: look at Problem once Next is false.
    bool Next(PoMessage& message);

    // What stopped the reading; none when the whole file was read.
    [[nodiscard]] const std::optional<PoProblem>& Problem() const { return m_problem; }

    // The block the messages' texts lie in, for them to outlive the reader.
    [[nodiscard]] std::unique_ptr<char[]> TakeTexts() { return std::move(m_texts); }

private:
    enum class Charset { unknown, utf8, ascii };
    enum class Kind {
        end, comment, domain, msgctxt, msgid, msgidPlural, msgstr, prevMsgctxt, prevMsgid, prevMsgidPlural,
        string, prevString, number, open, close, other, failed
    };
    struct Token {
        Kind kind = Kind::end;
        std::string_view text; // of a string or a comment, in m_texts
        long number = 0;
        bool obsolete = false;
        std::size_t line = 0;
    };

    // A byte as gettext's lexer reads it: a backslash before a line break
    // joins the next line to it; a line break is LF, CR LF or a lone CR (the
    // CR of CR LF is a byte of its own, a space between the tokens).
    int Get()
    {
        m_lastAt = m_at;
        m_lastLine = m_line;
        if (m_at < m_bytes.size()) {
            const auto c = static_cast<unsigned char>(m_bytes[m_at]);
            if (c != '\n' && c != '\r' && c != '\\') {
                ++m_at;
                return c;
            }
        }
        return GetBreakOrBackslash();
    }
    int GetBreakOrBackslash();
    void Unget();
    int ControlSequence();
    std::size_t RawCharLength(int c);
    [[nodiscard]] std::size_t PlainRun(std::size_t at, bool inString) const;
    void TakePlainRun(bool inString, bool keep);
    bool TakeRawByte(int c);
    Token Failed(std::size_t line, std::string message);
    Token Lex();
    Token Identifier(); // the word whose first letter was read last
    void Advance();
    bool Fail(std::size_t line, std::string message);
    bool Expect(Kind kind, bool obsolete);
    bool Strings(Kind kind, bool obsolete, std::string_view* into);
    bool Field(Kind keyword, Kind strings, bool obsolete, std::string_view* into);
    bool Message(PoMessage& message);
    bool PluralForms(bool obsolete, PoMessage& message);
    void TakeComment(std::string_view text);
    void SetCharset(std::string_view header);
    void Remember(const PoMessage& message);
    void FindDuplicates();

    std::string_view m_bytes;
    // The texts of the strings and of the comments kept, one behind the
    // other: never more than the file's bytes.
    std::unique_ptr<char[]> m_texts;
    char* m_out = nullptr; // where the next text goes
    std::size_t m_at = 0;
    std::size_t m_line = 1;
    std::size_t m_lastAt = 0;
    std::size_t m_lastLine = 1;
    bool m_obsolete = false; // the line so far is of an obsolete entry
    bool m_previous = false; // ... of previous fields
    Charset m_charset = Charset::unknown;
    Token m_token; // the token being looked at
    std::string_view m_domain = "messages";
    // What the comments before the next message tell of it.
    bool m_fuzzy = false;
    std::string_view m_reference;
    // Each message's identity (domain, context and id, hashed) with its line:
    // two the same make the file wrong, as for gettext.
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::size_t>> m_seen;
    bool m_ended = false;
    std::optional<PoProblem> m_problem;
};

} // namespace kavrin::exchange
