#include "KavrinStrEditDoc.h"

#include "Archive.h"
#include "File.h"
#include "StrFile.h"

namespace kavrin {

std::string TrailingBytesWarning(const std::filesystem::path& path, std::uint64_t bytes)
{
    return DisplayName(path) + " holds " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes")
           + " after its last string. They are not part of the table, and a save will not keep them.";
}

void CKavrinStrEditDoc::DeleteContents()
{
    // Give the memory back as well: a table of a million strings should not
    // stay resident after File New.
    std::vector<StringRecord>().swap(m_records);
    m_nStringCount = 0;
    m_nTrailingBytes = 0;
    m_bLoaded = false;
    CDocument::DeleteContents();
}

Result CKavrinStrEditDoc::OnSaveDocument(const std::filesystem::path& path)
{
    Result result = CDocument::OnSaveDocument(path);
    if (result && !m_bLoaded) {
        m_bLoaded = true;
        UpdateAllViews(nullptr);
    }
    return result;
}

std::unique_ptr<CDocument> CKavrinStrEditDoc::NewOfSameKind() const { return std::make_unique<CKavrinStrEditDoc>(); }

void CKavrinStrEditDoc::AdoptContents(CDocument& other)
{
    auto& read = dynamic_cast<CKavrinStrEditDoc&>(other);
    DeleteContents();
    m_records = std::move(read.m_records);
    m_nStringCount = read.m_nStringCount;
    m_nTrailingBytes = read.m_nTrailingBytes;
    m_bLoaded = read.m_bLoaded;
    read.DeleteContents();
}

void CKavrinStrEditDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteStringTable(ar, m_records);
        m_nTrailingBytes = 0;
    } else {
        ReadStringTable(ar, m_records);
        m_nStringCount = static_cast<std::uint32_t>(m_records.size());
        m_bLoaded = true;
        m_nTrailingBytes = ar.Remaining();
        if (m_nTrailingBytes > 0)
            SetWarning(TrailingBytesWarning(ar.GetFile().Path(), m_nTrailingBytes));
    }
    UpdateAllViews(nullptr);
}

} // namespace kavrin
