/*
 * Looks for one text in the strings by two routes. A plain text is encoded once, in the
 * constructor, and its bytes are compared with the stored ones; a regular expression runs on the
 * text decoded for the box. FindIn answers in shown characters on both routes, so the plain one
 * converts offsets on the way in and out. The constructor settles m_bValid, and while it is false
 * nothing is found or replaced.
 */
#include "TextQuery.h"

#include "FormText.h"
#include "RecordText.h"
#include "StringRecord.h"

namespace kavrin {

namespace {

QRegularExpression MakeRegex(const QString& text, SearchOptions options)
{
    QString pattern = options.regex ? text : QRegularExpression::escape(text);
    // The group keeps an alternation whole: cat|dog becomes \b(?:cat|dog)\b, where without it each
    // \b would bind to one side only. It captures nothing, so back-reference numbers stay as
    // typed.
    if (options.wholeWord)
        pattern = QStringLiteral("\\b(?:%1)\\b").arg(pattern);
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, flags);
}

std::optional<std::string> ToBytes(const QString& text, CodePage page)
{
    EncodeResult encoded = TextFromForm(text, page);
    if (!encoded.ok())
        return std::nullopt;
    return std::move(encoded.bytes);
}

} // namespace

ByteClasses FormByteClasses(CodePage page)
{
    ByteClasses classes = ByteClasses::Plain();
    for (unsigned i = 0; i < 256; ++i) {
        const char byte = static_cast<char>(i);
        const QString shown = TextForForm(std::string_view(&byte, 1), page);
        // A byte that is not one character by itself, such as part of a multi-byte sequence, keeps
        // its entries from Plain().
        if (shown.size() != 1)
            continue;
        const QChar ch = shown[0];
        classes.word[i] = ch.isLetterOrNumber() || ch == u'_';
        // The folded character must be a single byte in the same page; otherwise the fold from
        // Plain() stays.
        if (const std::optional<std::string> folded = ToBytes(QString(ch.toCaseFolded()), page); folded && folded->size() == 1)
            classes.fold[i] = static_cast<unsigned char>((*folded)[0]);
    }
    return classes;
}

CTextQuery::CTextQuery(const QString& text, SearchOptions options, CodePage page)
    : m_strText(text), m_options(options), m_page(page)
{
    if (text.isEmpty())
        return;
    if (options.regex) {
        m_regex = MakeRegex(text, options);
        m_bValid = m_regex.isValid();
        if (!m_bValid)
            m_strError = QStringLiteral("The regular expression is not valid: %1 (at character %2).")
                             .arg(m_regex.errorString())
                             .arg(m_regex.patternErrorOffset() + 1);
        else
            m_regex.optimize();
        return;
    }
    m_bValid = true;
    // A text the page cannot encode leaves the query valid but without a matcher, so it matches
    // nothing and replaces nothing.
    if (const std::optional<std::string> needle = ToBytes(text, page))
        m_matcher.emplace(*needle, FormByteClasses(page), options.matchCase, options.wholeWord);
}

bool CTextQuery::Matches(const StringRecord& record) const
{
    if (!m_bValid)
        return false;
    if (!m_options.regex)
        return m_matcher && m_matcher->Matches(TextOf(record));
    return TextForForm(TextOf(record), m_page).contains(m_regex);
}

std::optional<ShownMatch> CTextQuery::FindIn(std::string_view bytes, int from, bool backwards) const
{
    if (!m_bValid)
        return std::nullopt;
    if (!m_options.regex) {
        if (!m_matcher)
            return std::nullopt;
        const std::size_t at = StoredOffset(bytes, static_cast<std::size_t>(std::max(from, 0)));
        const std::optional<ByteMatch> match = backwards ? m_matcher->FindLast(bytes, at) : m_matcher->Find(bytes, at);
        if (!match)
            return std::nullopt;
        // Both ends are converted, since a match's length in bytes can differ from its length in
        // shown characters.
        const auto start = static_cast<int>(ShownOffset(bytes, match->offset));
        const auto end = static_cast<int>(ShownOffset(bytes, match->offset + match->length));
        return ShownMatch{start, end - start};
    }
    const QString text = TextForForm(bytes, m_page);
    QRegularExpressionMatch match;
    if (!backwards) {
        // The whole text is passed with an offset, so \b and lookbehind still see the characters
        // before from.
        match = m_regex.match(text, from);
    } else {
        // The last match that ends by from: walk the matches from the start.
        for (QRegularExpressionMatchIterator it = m_regex.globalMatch(text); it.hasNext();) {
            QRegularExpressionMatch next = it.next();
            // Matches come in ascending order, so the first that ends past from ends the walk:
            // with matches 0-3 and 5-8 and from 6, the result is 0-3.
            if (next.capturedEnd() > from)
                break;
            match = next;
        }
    }
    if (!match.hasMatch())
        return std::nullopt;
    return ShownMatch{static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength())};
}

TextReplacement CTextQuery::ReplaceIn(std::string_view bytes, const QString& with) const
{
    TextReplacement result;
    if (!m_bValid)
        return result;
    if (!m_options.regex) {
        if (!m_matcher)
            return result;
        EncodeResult replacement = TextFromForm(with, m_page);
        result.count = m_matcher->ReplaceAll(bytes, replacement.bytes, result.bytes);
        // A replacement the page cannot encode is reported only if something matched.
        if (result.count > 0 && !replacement.ok())
            result.error = std::move(replacement.error);
        else if (result.count > 0)
            result.error = CheckRecordText(result.bytes);
        return result;
    }
    QString text = TextForForm(bytes, m_page);
    for (QRegularExpressionMatchIterator it = m_regex.globalMatch(text); it.hasNext(); it.next())
        ++result.count;
    if (result.count == 0)
        return result;
    text.replace(m_regex, with);
    EncodeResult encoded = TextFromForm(text, m_page);
    result.bytes = std::move(encoded.bytes);
    result.error = std::move(encoded.error);
    return result;
}

bool CTextQuery::Narrows(const CTextQuery& previous) const
{
    // Needles are compared as bytes, so options and page must be equal first; a regular expression
    // never narrows.
    return m_bValid && previous.m_bValid && !m_options.regex && m_options == previous.m_options
           && m_page == previous.m_page && m_matcher
           && previous.m_matcher && m_matcher->Narrows(*previous.m_matcher);
}

} // namespace kavrin
