#include "KavrinStrEditDoc.h"

#include "Archive.h"
#include "StrFile.h"

namespace kavrin {

void CKavrinStrEditDoc::DeleteContents()
{
    // Give the memory back as well: a table of a million strings should not
    // stay resident after File New.
    std::vector<StringRecord>().swap(m_records);
    m_nStringCount = 0;
    m_bLoaded = false;
    CDocument::DeleteContents();
}

std::unique_ptr<CDocument> CKavrinStrEditDoc::NewOfSameKind() const { return std::make_unique<CKavrinStrEditDoc>(); }

void CKavrinStrEditDoc::AdoptContents(CDocument& other)
{
    auto& read = dynamic_cast<CKavrinStrEditDoc&>(other);
    DeleteContents();
    m_records = std::move(read.m_records);
    m_nStringCount = read.m_nStringCount;
    m_bLoaded = read.m_bLoaded;
    read.DeleteContents();
}

void CKavrinStrEditDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteStringTable(ar, m_records);
    } else {
        ReadStringTable(ar, m_records, m_pScratch);
        m_nStringCount = static_cast<std::uint32_t>(m_records.size());
        m_bLoaded = true;
    }
    UpdateAllViews(nullptr);
}

} // namespace kavrin
