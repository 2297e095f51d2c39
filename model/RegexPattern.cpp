#include "RegexPattern.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <new>

namespace kavrin {

namespace {

// The library takes no null pointer, even for an empty text.
PCRE2_SPTR Units(std::u16string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data()); }

// What one thread matches with: PCRE2's match data, grown to the most groups
// asked for, and the larger JIT stack once a pattern has needed it.
class MatchScratch {
public:
    MatchScratch() = default;
    MatchScratch(const MatchScratch&) = delete;
    MatchScratch& operator=(const MatchScratch&) = delete;
    ~MatchScratch()
    {
        pcre2_match_data_free(m_data);
        pcre2_match_context_free(m_context);
        pcre2_jit_stack_free(m_stack);
    }

    pcre2_match_data* DataFor(std::uint32_t pairs)
    {
        if (m_data && m_nPairs >= pairs)
            return m_data;
        pcre2_match_data_free(m_data);
        m_data = pcre2_match_data_create(pairs, nullptr);
        m_nPairs = m_data ? pairs : 0;
        if (!m_data)
            throw std::bad_alloc();
        return m_data;
    }
    [[nodiscard]] pcre2_match_data* Data() const { return m_data; }
    [[nodiscard]] pcre2_match_context* Context() const { return m_context; }
    // The JIT's own stack of 32 KiB on the machine stack was too small: from
    // now on a stack of its own that grows to 512 KiB. False when there is
    // one already (or no memory for one).
    bool GrowStack()
    {
        if (m_stack)
            return false;
        m_context = pcre2_match_context_create(nullptr);
        m_stack = pcre2_jit_stack_create(32 * 1024, 512 * 1024, nullptr);
        if (!m_context || !m_stack)
            return false;
        pcre2_jit_stack_assign(m_context, nullptr, m_stack);
        return true;
    }

private:
    pcre2_match_data* m_data = nullptr;
    std::uint32_t m_nPairs = 0;
    pcre2_match_context* m_context = nullptr;
    pcre2_jit_stack* m_stack = nullptr;
};

thread_local MatchScratch t_scratch;

// One call of the matcher: its result code, the offsets in the thread's
// match data.
int RunMatch(const pcre2_code* code, std::size_t groups, std::u16string_view subject, std::size_t offset,
             std::uint32_t options)
{
    pcre2_match_data* data = t_scratch.DataFor(static_cast<std::uint32_t>(groups + 1));
    int result = pcre2_match(code, Units(subject), subject.size(), offset, options, data, t_scratch.Context());
    if (result == PCRE2_ERROR_JIT_STACKLIMIT && t_scratch.GrowStack())
        result = pcre2_match(code, Units(subject), subject.size(), offset, options, data, t_scratch.Context());
    return result;
}

RegexMatch MatchFromOvector(std::size_t groups, int result)
{
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(t_scratch.Data());
    RegexMatch match;
    match.groups.resize(groups + 1);
    for (std::size_t i = 0; i < static_cast<std::size_t>(result) && i <= groups; ++i)
        if (ovector[2 * i] != PCRE2_UNSET)
            match.groups[i] = {ovector[2 * i], ovector[2 * i + 1]};
    return match;
}

// A back-reference in a replacement: where it stands, how long it is, and
// the group it names.
struct BackReference {
    std::size_t position;
    std::size_t length;
    std::size_t group;
};

int DigitValue(char16_t ch) { return ch >= u'0' && ch <= u'9' ? ch - u'0' : -1; }

std::vector<BackReference> FindBackReferences(std::u16string_view replacement, std::size_t groups)
{
    std::vector<BackReference> found;
    for (std::size_t i = 0; i + 1 < replacement.size(); ++i) {
        if (replacement[i] != u'\\')
            continue;
        const int first = DigitValue(replacement[i + 1]);
        if (first <= 0 || static_cast<std::size_t>(first) > groups)
            continue;
        BackReference reference{i, 2, static_cast<std::size_t>(first)};
        if (i + 2 < replacement.size()) {
            const int second = DigitValue(replacement[i + 2]);
            if (second >= 0 && reference.group * 10 + static_cast<std::size_t>(second) <= groups) {
                reference.group = reference.group * 10 + static_cast<std::size_t>(second);
                reference.length = 3;
            }
        }
        found.push_back(reference);
    }
    return found;
}

void AppendExpanded(std::u16string& out, std::u16string_view replacement, const std::vector<BackReference>& references,
                    std::u16string_view subject, const RegexMatch& match)
{
    std::size_t done = 0;
    for (const BackReference& reference : references) {
        out.append(replacement.substr(done, reference.position - done));
        const RegexMatch::Span group = match.groups[reference.group];
        if (group.start != RegexMatch::npos)
            out.append(subject.substr(group.start, group.end - group.start));
        done = reference.position + reference.length;
    }
    out.append(replacement.substr(done));
}

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

std::variant<CRegexPattern, RegexError> CRegexPattern::Compile(std::u16string_view pattern, bool caseless)
{
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | (caseless ? PCRE2_CASELESS : 0u);
    pcre2_code* code = pcre2_compile(Units(pattern), pattern.size(), options, &error, &errorOffset, nullptr);
    if (!code) {
        std::array<PCRE2_UCHAR, 256> buffer{};
        const int length = pcre2_get_error_message(error, buffer.data(), buffer.size());
        RegexError failure;
        for (int i = 0; i < length; ++i)
            failure.message.push_back(static_cast<char>(buffer[static_cast<std::size_t>(i)])); // PCRE2's messages are ASCII
        failure.offset = errorOffset;
        return failure;
    }
    // Without the JIT (a machine it does not support) the interpreter matches
    // the same.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    CRegexPattern compiled;
    compiled.m_code.reset(code, [](const pcre2_code* owned) { pcre2_code_free(const_cast<pcre2_code*>(owned)); });
    std::uint32_t groups = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
    compiled.m_nGroups = groups;
    std::uint32_t newline = 0;
    if (pcre2_pattern_info(code, PCRE2_INFO_NEWLINE, &newline) != 0)
        pcre2_config(PCRE2_CONFIG_NEWLINE, &newline);
    compiled.m_bCrLfNewlines =
        newline == PCRE2_NEWLINE_CRLF || newline == PCRE2_NEWLINE_ANY || newline == PCRE2_NEWLINE_ANYCRLF;
    return compiled;
}

std::optional<RegexMatch> CRegexPattern::Run(std::u16string_view subject, std::size_t offset, unsigned options) const
{
    if (offset > subject.size())
        return std::nullopt;
    const int result = RunMatch(m_code.get(), m_nGroups, subject, offset, options);
    if (result <= 0)
        return std::nullopt;
    return MatchFromOvector(m_nGroups, result);
}

bool CRegexPattern::Contains(std::u16string_view subject) const
{
    return RunMatch(m_code.get(), m_nGroups, subject, 0, 0) > 0;
}

std::optional<RegexMatch> CRegexPattern::Match(std::u16string_view subject, std::size_t offset) const
{
    return Run(subject, offset, 0);
}

std::optional<RegexMatch> CRegexPattern::Next(std::u16string_view subject, const RegexMatch& previous) const
{
    // The subject was checked for valid UTF-16 at its first match.
    std::size_t offset = previous.End();
    if (!previous.Empty())
        return Run(subject, offset, PCRE2_NO_UTF_CHECK);
    const int result = RunMatch(m_code.get(), m_nGroups, subject, offset,
                                PCRE2_NO_UTF_CHECK | PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED);
    if (result > 0)
        return MatchFromOvector(m_nGroups, result);
    if (result != PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    // One character on: a line break CR LF, when the pattern counts it as
    // one, and a surrogate pair are single characters.
    ++offset;
    if (offset < subject.size()
        && ((m_bCrLfNewlines && subject[offset - 1] == u'\r' && subject[offset] == u'\n')
            || IsLowSurrogate(subject[offset])))
        ++offset;
    return Run(subject, offset, PCRE2_NO_UTF_CHECK);
}

std::size_t CRegexPattern::ReplaceAll(std::u16string_view subject, std::u16string_view replacement,
                                      std::u16string& out) const
{
    out.clear();
    std::optional<RegexMatch> match = Match(subject);
    if (!match) {
        out.assign(subject);
        return 0;
    }
    const std::vector<BackReference> references = FindBackReferences(replacement, m_nGroups);
    std::size_t count = 0;
    std::size_t done = 0;
    for (; match; match = Next(subject, *match), ++count) {
        out.append(subject.substr(done, match->Start() - done));
        AppendExpanded(out, replacement, references, subject, *match);
        done = match->End();
    }
    out.append(subject.substr(done));
    return count;
}

} // namespace kavrin
