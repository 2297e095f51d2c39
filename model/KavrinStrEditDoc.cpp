#include "KavrinStrEditDoc.h"

#include "Archive.h"
#include "File.h"
#include "StrFile.h"

#include <algorithm>
#include <variant>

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
    m_loaded = false;
    m_changeMarks.Reset(0);
    CDocument::DeleteContents();
}

Result CKavrinStrEditDoc::OnSaveDocument(const std::filesystem::path& path)
{
    // The save command shows the views the table afresh once this succeeded.
    Result result = CDocument::OnSaveDocument(path);
    if (result)
        m_loaded = true;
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
    m_loaded = read.m_loaded;
    m_changeMarks.Reset(m_table.Count());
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
    m_loaded = true;
    m_changeMarks.Reset(m_table.Count());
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
    const bool textBatch = std::holds_alternative<ReplaceTextsEdit>(edit);
    m_changeMarks.Reserve(m_table.Count() + 1);
    NotifyWillChange();
    AppliedEdit applied = ApplyEdit(m_table, std::move(edit));
    for (const TableChange& change : applied.changes)
        m_changeMarks.Follow(change);
    SetModifiedFlag(true);
    const TableChanges changes{sender, std::move(applied.changes), textBatch};
    for (CTableView* view : m_tableViews)
        if (view != sender)
            view->OnTableChanged(changes);
    return std::move(applied.inverse);
}

void CKavrinStrEditDoc::AddView(CTableView* view)
{
    CDocument::AddView(view);
    m_tableViews.push_back(view);
}

void CKavrinStrEditDoc::RemoveView(CView* view)
{
    m_tableViews.erase(std::remove(m_tableViews.begin(), m_tableViews.end(), view), m_tableViews.end());
    CDocument::RemoveView(view);
}

void CKavrinStrEditDoc::OnModifiedChanged(bool modified)
{
    if (!modified)
        m_changeMarks.Reset(m_table.Count());
}

} // namespace kavrin
