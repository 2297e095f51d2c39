#include "StringFilter.h"

#include "SearchMessages.h"
#include "StringTable.h"

namespace kavrin {

CStringFilter::CStringFilter(const QString& text, SearchOptions options, CodePage page) : m_bAll(text.isEmpty())
{
    if (m_bAll)
        return;
    const QByteArray latin = text.trimmed().toLatin1();
    if (LooksLikePair(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())))) {
        m_pair = ParsePairQuery(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
        if (!m_pair)
            m_strError = NotAPairText();
        return;
    }
    m_text = std::make_shared<const CTextQuery>(text.toStdU16String(), options, page);
    if (m_text->Error())
        m_strError = RegexErrorText(*m_text->Error());
}

RecordTest CStringFilter::Test() const
{
    if (m_pair) {
        const PairQuery pair = *m_pair;
        return [pair](const StringRecord& record) { return pair.Matches(record); };
    }
    if (m_text && m_text->Valid()) {
        std::shared_ptr<const CTextQuery> text = m_text;
        return [text](const StringRecord& record) { return text->Matches(record); };
    }
    if (m_bAll)
        return [](const StringRecord&) { return true; };
    return [](const StringRecord&) { return false; };
}

bool CStringFilter::Matches(const StringRecord& record) const
{
    if (m_bAll)
        return true;
    if (m_pair)
        return m_pair->Matches(record);
    return m_text && m_text->Matches(record);
}

bool CStringFilter::Narrows(const CStringFilter& previous) const
{
    return m_text && previous.m_text && m_text->Narrows(*previous.m_text);
}

std::optional<std::vector<std::uint32_t>> CStringFilter::DirectHits(const CStringTable& table) const
{
    if (!CountsOccurrences())
        return std::nullopt;
    std::vector<std::uint32_t> hits;
    if (const std::optional<std::size_t> found = FindPair(table, *m_pair))
        hits.push_back(static_cast<std::uint32_t>(*found));
    return hits;
}

} // namespace kavrin
