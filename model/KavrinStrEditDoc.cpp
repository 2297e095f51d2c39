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
    NotifyWillChange();
    // Give the memory back as well: a table of a million strings should not
    // stay resident after File New.
    m_table = CStringTable();
    m_nTrailingBytes = 0;
    m_nRawLineBreakAt.reset();
    m_bLoaded = false;
    CDocument::DeleteContents();
}

Result CKavrinStrEditDoc::OnSaveDocument(const std::filesystem::path& path)
{
    // The save command shows the views the table afresh once this succeeded.
    Result result = CDocument::OnSaveDocument(path);
    if (result)
        m_bLoaded = true;
    return result;
}

std::unique_ptr<CDocument> CKavrinStrEditDoc::NewOfSameKind() const { return std::make_unique<CKavrinStrEditDoc>(); }

void CKavrinStrEditDoc::AdoptContents(CDocument& other)
{
    auto& read = dynamic_cast<CKavrinStrEditDoc&>(other);
    NotifyWillChange();
    DeleteContents();
    m_table = std::move(read.m_table);
    m_nTrailingBytes = read.m_nTrailingBytes;
    m_nRawLineBreakAt = read.m_nRawLineBreakAt;
    m_bLoaded = read.m_bLoaded;
    read.DeleteContents();
}

void CKavrinStrEditDoc::Serialize(CArchive& ar)
{
    // The views are told by whoever asked for the read or the write: after a
    // read the form's initial update shows the table, after a save the save
    // command has the form show string 0 once the file is in place.
    if (ar.IsStoring()) {
        WriteStringTable(ar, m_table);
        m_nTrailingBytes = 0;
        m_nRawLineBreakAt.reset();
        // What the file holds now is what the table holds: the bytes that
        // edits left behind go back. The texts move, so whoever reads them
        // meanwhile (the string list's scan) stops first.
        if (m_table.DeadBytes() > 0) {
            NotifyWillChange();
            m_table.Reclaim();
        }
    } else {
        StrFileContents read = ReadStringTable(ar);
        LoadTable(std::move(read.table));
        m_nTrailingBytes = read.trailingBytes;
        m_nRawLineBreakAt = read.rawLineBreakAt;
        if (m_nTrailingBytes > 0)
            SetWarning(TrailingBytesWarning(ar.GetFile().Path(), m_nTrailingBytes));
    }
}

void CKavrinStrEditDoc::LoadTable(CStringTable table)
{
    NotifyWillChange();
    m_table = std::move(table);
    m_bLoaded = true;
}

void CKavrinStrEditDoc::SetCodePage(CodePage page)
{
    if (page == m_codePage)
        return;
    m_codePage = page;
    UpdateAllViews(nullptr, UpdateHint::textsDecodedAnew);
}

TableEdit CKavrinStrEditDoc::Apply(TableEdit edit, CView* sender)
{
    NotifyWillChange();
    AppliedEdit applied = ApplyEdit(m_table, std::move(edit));
    SetModifiedFlag(true);
    for (TableChange& change : applied.changes)
        UpdateAllViews(sender, UpdateHint::change, &change);
    return std::move(applied.inverse);
}

} // namespace kavrin
