#pragma once

#include "CodePage.h"
#include "TextSearch.h"

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kavrin {

struct StringRecord;

// How a text is looked for: the options of the filter and of Find.
struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
    friend bool operator==(const SearchOptions&, const SearchOptions&) = default;
};

// A match in the text box's terms: characters as the box shows a string
// (a line break is one).
struct ShownMatch {
    int start = 0;
    int length = 0;
};

// One text to look for in the strings' texts (bytes in page), as the user
// typed it. A plain
// text is looked for in the stored bytes, without decoding a string; a
// regular expression (QRegularExpression) in the text as the box shows it.
class CTextQuery {
public:
    CTextQuery(const QString& text, SearchOptions options, CodePage page);

    // False for an empty text and for a regular expression that is not valid.
    [[nodiscard]] bool Valid() const { return m_bValid; }
    // Why a regular expression is not valid, for the user.
    [[nodiscard]] const QString& Error() const { return m_strError; }
    [[nodiscard]] const QString& Text() const { return m_strText; }
    [[nodiscard]] bool IsRegex() const { return m_options.regex; }

    [[nodiscard]] bool Matches(const StringRecord& record) const;
    // The first match in bytes that starts at or after the shown character
    // from; backwards: the last one that ends at or before it.
    [[nodiscard]] std::optional<ShownMatch> FindIn(std::string_view bytes, int from, bool backwards) const;
    // Every match in bytes replaced by with (back-references \1 ... for a
    // regular expression).
    [[nodiscard]] TextReplacement ReplaceIn(std::string_view bytes, const QString& with) const;
    // True when every string this query matches is matched by previous too.
    [[nodiscard]] bool Narrows(const CTextQuery& previous) const;

private:
    QString m_strText;
    SearchOptions m_options;
    CodePage m_page;
    bool m_bValid = false;
    QString m_strError;
    // A plain text that the code page cannot hold is in no string.
    std::optional<CByteMatcher> m_matcher;
    QRegularExpression m_regex;
};

// The code page's bytes as the search compares them.
[[nodiscard]] ByteClasses FormByteClasses(CodePage page);

} // namespace kavrin
