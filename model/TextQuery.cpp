/*
 * Runs one search over records in either of two ways: a literal text is encoded once and matched
 * on the stored bytes, while a regular expression is matched on each text converted to UTF-16. The
 * constructor sets up at most one of m_matcher and m_regex, and the methods that search or replace
 * branch on which is there; with neither, nothing matches. Offsets given and taken by FindIn count
 * in the shown text, whichever way is used. Apart from that, the state terms written as is: words
 * are split off a typed query.
 */
#include "TextQuery.h"

#include "CodePageCache.h"

#include "RecordText.h"
#include "StringRecord.h"

#include <algorithm>
#include <array>

namespace kavrin {

namespace {

// A whole word: the pattern between two word boundaries.
constexpr std::u16string_view WORD_START = u"\\b(?:";
// The group keeps alternatives between both boundaries: a|b becomes \b(?:a|b)\b, where \ba|b\b
// would check only one side of each.
constexpr std::u16string_view WORD_END = u")\\b";

// A text as the text box shows it.
std::u16string ShownText(std::string_view bytes, CodePage page)
{
    return RecordTextToUtf16(page, bytes, LoneBreaks::asMarks);
}

std::optional<std::string> ToBytes(std::u16string_view text, CodePage page)
{
    EncodeResult encoded = RecordTextFromUtf16(page, text);
    if (!encoded.ok())
        return std::nullopt;
    return std::move(encoded.bytes);
}

// For patterns built in this file only: std::get throws if the pattern did not compile.
CRegexPattern CompileFixed(std::u16string_view pattern, bool caseless)
{
    return std::get<CRegexPattern>(CRegexPattern::Compile(pattern, caseless));
}

// The pattern that matches ch alone (in any case when caseless).
std::u16string CharPattern(char16_t ch)
{
    // Writing the character as its code takes away any special meaning: '.' becomes \x{002E},
    // which matches just a full stop. Four digits cover every char16_t.
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::u16string pattern = u"\\x{";
    for (int shift = 12; shift >= 0; shift -= 4)
        pattern.push_back(static_cast<char16_t>(HEX[(ch >> shift) & 0xF]));
    return pattern + u"}";
}

// Each byte's class from the regular expression engine's own Unicode
// tables: a byte folds to the first byte whose character matches it when
// case is ignored, and is a word byte when \w matches its character.
ByteClasses ComputeByteClasses(CodePage page)
{
    std::u16string chars;
    for (unsigned i = 0; i < 256; ++i) {
        const char byte = static_cast<char>(i);
        // One character is added per byte, so an index into chars is the byte itself, and so is
        // the start of a match below.
        chars.push_back(ShownText(std::string_view(&byte, 1), page)[0]);
    }
    ByteClasses classes = ByteClasses::Plain();
    const CRegexPattern word = CompileFixed(u"\\w", false);
    classes.word.fill(false);
    for (std::optional<RegexMatch> match = word.Match(chars); match; match = word.Next(chars, *match))
        classes.word[match->Start()] = true;
    std::array<bool, 256> folded{};
    for (unsigned first = 0; first < 256; ++first) {
        // A byte already folded onto a lower one needs no pattern of its own: where 0x41 is 'A'
        // and 0x61 is 'a', the pass for 0x41 sets both to 0x41 and 0x61 is skipped.
        if (folded[first])
            continue;
        const CRegexPattern same = CompileFixed(CharPattern(chars[first]), true);
        for (std::optional<RegexMatch> match = same.Match(chars); match; match = same.Next(chars, *match)) {
            classes.fold[match->Start()] = static_cast<unsigned char>(first);
            folded[match->Start()] = true;
        }
    }
    return classes;
}

} // namespace

const ByteClasses& ByteClassesOf(CodePage page)
{
    // Working out one page's classes compiles up to 257 patterns, hence the cache shared by all
    // queries.
    static CCodePageCache<ByteClasses> cache;
    return cache.Get(page, ComputeByteClasses);
}

CTextQuery::CTextQuery(std::u16string_view text, SearchOptions options, CodePage page)
    : m_strText(text), m_options(options), m_page(page)
{
    if (text.empty())
        return;
    if (!options.regex) {
        m_bValid = true;
        // A text the code page cannot encode is still a valid query, but gets no matcher and so
        // finds nothing.
        if (const std::optional<std::string> needle = ToBytes(text, page))
            m_matcher.emplace(*needle, ByteClassesOf(page), options.matchCase, options.wholeWord);
        return;
    }
    std::u16string pattern(text);
    if (options.wholeWord)
        pattern = std::u16string(WORD_START) + pattern + std::u16string(WORD_END);
    std::variant<CRegexPattern, RegexError> compiled = CRegexPattern::Compile(pattern, !options.matchCase);
    if (RegexError* error = std::get_if<RegexError>(&compiled)) {
        // Where in the text as typed, not in the whole-word wrap around it.
        if (options.wholeWord)
            error->offset = std::min(error->offset - std::min(error->offset, WORD_START.size()), text.size());
        // The wrap puts 5 characters in front: an error at 7 in the wrapped pattern is at 2 in the
        // typed one. Offsets within the prefix become 0, and those in the suffix the end of the
        // text.
        m_error = std::move(*error);
        return;
    }
    m_regex = std::get<CRegexPattern>(std::move(compiled));
    m_bValid = true;
}

bool CTextQuery::Matches(const StringRecord& record) const
{
    if (m_matcher)
        return m_matcher->Matches(TextOf(record));
    return m_regex && m_regex->Contains(ShownText(TextOf(record), m_page));
}

// With backwards, from is the limit at which a match may end, not where it starts.
std::optional<ShownMatch> CTextQuery::FindIn(std::string_view bytes, std::size_t from, bool backwards) const
{
    if (m_matcher) {
        const std::size_t at = StoredOffset(bytes, from);
        const std::optional<ByteMatch> match = backwards ? m_matcher->FindLast(bytes, at) : m_matcher->Find(bytes, at);
        if (!match)
            return std::nullopt;
        // Start and end are converted separately, as a match may differ in length between the
        // stored bytes and the shown text.
        const std::size_t start = ShownOffset(bytes, match->offset);
        return ShownMatch{start, ShownOffset(bytes, match->offset + match->length) - start};
    }
    if (!m_regex)
        return std::nullopt;
    const std::u16string text = ShownText(bytes, m_page);
    std::optional<RegexMatch> match;
    // Searching back for "ab" in "ab ab ab" from 5 passes 0 to 2 and 3 to 5, stops at the match
    // ending at 8, and gives the one at 3. The loop body sets match before Next reads it.
    if (!backwards) {
        match = m_regex->Match(text, from);
    } else {
        // The last match that ends by from: walk the matches from the start.
        for (std::optional<RegexMatch> next = m_regex->Match(text); next && next->End() <= from;
             next = m_regex->Next(text, *match))
            match = std::move(next);
    }
    if (!match)
        return std::nullopt;
    return ShownMatch{match->Start(), match->Length()};
}

TextReplacement CTextQuery::ReplaceIn(std::string_view bytes, std::u16string_view with) const
{
    TextReplacement result;
    if (m_matcher) {
        EncodeResult replacement = RecordTextFromUtf16(m_page, with);
        // The count decides whether a replacement that cannot be encoded matters: a text without a
        // match reports no error for it.
        result.count = m_matcher->ReplaceAll(bytes, replacement.bytes, result.bytes);
        if (result.count > 0 && !replacement.ok())
            result.error = std::move(replacement.error);
        else if (result.count > 0)
            result.error = CheckRecordText(result.bytes);
        return result;
    }
    if (!m_regex)
        return result;
    std::u16string replaced;
    result.count = m_regex->ReplaceAll(ShownText(bytes, m_page), with, replaced);
    // Without a match, bytes stays empty here, so the count must be looked at before the bytes are
    // used.
    if (result.count == 0)
        return result;
    EncodeResult encoded = RecordTextFromUtf16(m_page, replaced);
    result.bytes = std::move(encoded.bytes);
    result.error = std::move(encoded.error);
    return result;
}

// Regular expressions are left out because a longer pattern may match more: "ab|c" finds texts
// that "ab" does not. A literal without a matcher does not narrow either.
bool CTextQuery::Narrows(const CTextQuery& previous) const
{
    return m_bValid && previous.m_bValid && !m_options.regex && m_options == previous.m_options
           && m_page == previous.m_page && m_matcher && previous.m_matcher && m_matcher->Narrows(*previous.m_matcher);
}

namespace {

constexpr std::u16string_view TERM_PREFIX = u"is:";
// The index of a name is the value of its StateTerm, so the order must follow the enum. A missing
// name would leave an empty entry, which a bare "is:" would then match.
constexpr std::array<std::u16string_view, STATE_TERM_COUNT> TERM_NAMES = {
    u"untranslated", u"translated", u"only-here", u"warning", u"changed", u"pretranslated", u"misspelled"};

bool IsSpace(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\n'; }

} // namespace

std::optional<StateTerm> StateTermNamed(std::u16string_view name)
{
    for (std::size_t i = 0; i < TERM_NAMES.size(); ++i)
        if (TERM_NAMES[i] == name)
            return static_cast<StateTerm>(i);
    return std::nullopt;
}

// The term must be one of the named ones: the index is not checked.
std::u16string_view StateTermName(StateTerm term) { return TERM_NAMES[static_cast<std::size_t>(term)]; }

QueryTerms TakeStateTerms(std::u16string_view query)
{
    struct Word {
        std::size_t start;
        std::size_t end;
    };
    std::vector<Word> words;
    for (std::size_t at = 0; at < query.size();) {
        while (at < query.size() && IsSpace(query[at]))
            ++at;
        const std::size_t start = at;
        while (at < query.size() && !IsSpace(query[at]))
            ++at;
        // Spaces at the end of the query leave start equal to at, and no word is added.
        if (at > start)
            words.push_back({start, at});
    }
    auto isTerm = [&](const Word& word) { return query.substr(word.start, word.end - word.start).starts_with(TERM_PREFIX); };
    // Quotes let a term be searched for as text: "is:changed" in quotes gives the text is:changed.
    // The size check keeps a lone quote from counting as both ends.
    auto isQuotedTerm = [&](const Word& word) {
        const std::u16string_view text = query.substr(word.start, word.end - word.start);
        return text.size() >= 2 && text.front() == u'"' && text.back() == u'"'
               && text.substr(1).starts_with(TERM_PREFIX);
    };
    QueryTerms taken;
    if (std::none_of(words.begin(), words.end(), [&](const Word& w) { return isTerm(w) || isQuotedTerm(w); })) {
        // A query without terms is kept to the letter, spaces at its ends included; one with terms
        // loses those.
        taken.text = query;
        return taken;
    }
    std::size_t previousEnd = 0;
    for (const Word& word : words) {
        const std::u16string_view text = query.substr(word.start, word.end - word.start);
        const std::u16string_view spaceBefore = query.substr(previousEnd, word.start - previousEnd);
        previousEnd = word.end;
        if (isTerm(word)) {
            const std::u16string_view name = text.substr(TERM_PREFIX.size());
            if (const std::optional<StateTerm> term = StateTermNamed(name))
                taken.terms.push_back(*term);
            else
                taken.unknown.emplace_back(name);
            continue;
        }
        // Text words keep the spaces typed before them, while those before a term go with it: foo,
        // two spaces, is:changed, one space, bar gives "foo bar". Nothing is put before the first
        // word kept.
        if (!taken.text.empty())
            taken.text += spaceBefore;
        taken.text += isQuotedTerm(word) ? text.substr(1, text.size() - 2) : text;
    }
    return taken;
}

} // namespace kavrin
