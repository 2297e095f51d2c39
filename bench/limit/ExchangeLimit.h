#pragma once

// The limits for writing and reading a translation file, what the machine
// needs for the texts alone: for writing, each text made UTF-8 by a table of
// the code page's bytes and escaped into one buffer, as one unwrapped quoted
// line (PO), one element's text (XLIFF) or one quoted field (CSV), and the
// buffer written with one write; for reading, the whole file read with one
// read and a walk over its quoted strings (PO), its elements' texts (XLIFF)
// or its fields (CSV) that unescapes them into one buffer. Nothing is kept
// per text. The export and import figures are ours over these.
#include <array>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kavrin::bench {

enum class LimitFormat { po, xliff, csv };

namespace limit {

inline void AppendEscaped(std::string& out, std::string_view utf8, LimitFormat format)
{
    for (const char c : utf8) {
        switch (format) {
        case LimitFormat::po:
            if (c == '"' || c == '\\')
                out += '\\';
            else if (c == '\n') {
                out += "\\n";
                continue;
            }
            out += c;
            break;
        case LimitFormat::xliff:
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else
                out += c;
            break;
        case LimitFormat::csv:
            if (c == '"')
                out += '"';
            out += c;
            break;
        }
    }
}

inline std::size_t UnescapePo(const char* p, const char* end, char* out)
{
    char* const start = out;
    while ((p = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p))))) {
        for (++p; p < end && *p != '"'; ++p) {
            if (*p == '\\' && p + 1 < end) {
                ++p;
                *out++ = *p == 'n' ? '\n' : *p == 't' ? '\t' : *p;
            } else {
                *out++ = *p;
            }
        }
        if (p++ >= end)
            break;
    }
    return static_cast<std::size_t>(out - start);
}

inline std::size_t UnescapeXml(const char* p, const char* end, char* out)
{
    char* const start = out;
    while ((p = static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p))))) {
        for (++p; p < end && *p != '<'; ++p) {
            if (*p != '&') {
                *out++ = *p;
                continue;
            }
            const std::string_view rest(p, static_cast<std::size_t>(end - p));
            for (const auto& [entity, ch] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'},
                                             std::pair{"&quot;", '"'}, std::pair{"&apos;", '\''}})
                if (rest.starts_with(entity)) {
                    *out++ = ch;
                    p += std::strlen(entity) - 1;
                    break;
                }
        }
    }
    return static_cast<std::size_t>(out - start);
}

inline std::size_t UnquoteCsv(const char* p, const char* end, char* out)
{
    char* const start = out;
    while (p < end) {
        if (*p != '"') {
            if (*p != ',' && *p != '\r' && *p != '\n')
                *out++ = *p;
            ++p;
            continue;
        }
        for (++p; p < end; ++p) {
            if (*p == '"') {
                if (p + 1 < end && p[1] == '"') {
                    *out++ = *++p;
                    continue;
                }
                ++p;
                break;
            }
            *out++ = *p;
        }
    }
    return static_cast<std::size_t>(out - start);
}

} // namespace limit

// Writes texts (code-page bytes, a line break as CR LF) to path at the
// limit; utf8 gives each byte's character. False when it cannot write.
inline bool WriteAtTheLimit(const std::vector<std::string_view>& texts, const std::array<std::string, 256>& utf8,
                            LimitFormat format, const char* path)
{
    // What each byte becomes, escaped: at most six bytes ("&amp;" or a
    // three-byte character), found by the byte.
    struct Out {
        char bytes[8];
        unsigned char size;
    };
    std::array<Out, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        std::string escaped;
        limit::AppendEscaped(escaped, utf8[static_cast<std::size_t>(byte)], format);
        Out& out = table[static_cast<std::size_t>(byte)];
        out.size = static_cast<unsigned char>(escaped.size());
        std::memcpy(out.bytes, escaped.data(), escaped.size());
    }
    const std::string_view open = format == LimitFormat::xliff ? "<target>" : "\"";
    const std::string_view close = format == LimitFormat::po ? "\"\n" : format == LimitFormat::xliff ? "</target>\n" : "\",";
    const std::string_view lineBreak = format == LimitFormat::po ? "\\n" : "\n";
    std::size_t size = 0;
    for (const std::string_view text : texts)
        size += 6 * text.size() + open.size() + close.size();
    size += sizeof(Out::bytes); // each byte is copied eight bytes wide
    const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(size);
    char* out = buffer.get();
    for (const std::string_view bytes : texts) {
        std::memcpy(out, open.data(), open.size());
        out += open.size();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                std::memcpy(out, lineBreak.data(), lineBreak.size());
                out += lineBreak.size();
                ++i;
                continue;
            }
            const Out& one = table[static_cast<unsigned char>(bytes[i])];
            std::memcpy(out, one.bytes, 8);
            out += one.size;
        }
        std::memcpy(out, close.data(), close.size());
        out += close.size();
    }
    const auto length = static_cast<std::size_t>(out - buffer.get());
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, buffer.get(), length) == static_cast<ssize_t>(length);
    ::close(fd);
    return written;
}

// Reads path at the limit; the number of bytes its texts hold, or -1 when
// it cannot be read whole.
inline long ReadAtTheLimit(const char* path, LimitFormat format)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // Neither buffer is cleared first.
    const std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(size);
    const std::unique_ptr<char[]> texts = std::make_unique_for_overwrite<char[]>(size);
    const bool whole = ::read(fd, bytes.get(), size) == static_cast<ssize_t>(size);
    ::close(fd);
    if (!whole)
        return -1;
    const char* const end = bytes.get() + size;
    switch (format) {
    case LimitFormat::po: return static_cast<long>(limit::UnescapePo(bytes.get(), end, texts.get()));
    case LimitFormat::xliff: return static_cast<long>(limit::UnescapeXml(bytes.get(), end, texts.get()));
    case LimitFormat::csv: return static_cast<long>(limit::UnquoteCsv(bytes.get(), end, texts.get()));
    }
    return -1;
}

} // namespace kavrin::bench
