/*
 * Loads and saves a document through an archive and keeps its path, title, modified flag and views
 * in step with the outcome. A load runs Serialize on a fresh document from NewOfSameKind, and
 * AdoptContents moves the data across only after success, so a failure leaves the open document
 * alone. A save runs Serialize on the document itself over a safe writer. Exceptions become
 * Results in SerializeOver and around the two file opens. The views are held as plain pointers,
 * tied both ways by AddView and RemoveView.
 */
#include "Document.h"

#include "Archive.h"
#include "Backup.h"
#include "File.h"

#include <algorithm>
#include <cassert>
#include <new>

namespace kavrin {

namespace {

// Runs the document's Serialize over an archive on file, and turns what can
// go wrong on the way into the Result the user is shown.
Result SerializeOver(CDocument& doc, CFile& file, CArchive::Mode mode)
{
    try {
        // A warning left by an earlier run would otherwise be reported again with this one.
        doc.SetWarning({});
        CArchive ar(file, mode);
        doc.Serialize(ar);
        ar.Close();
        // Only one warning is handed on: the one Serialize set wins, and the file's is asked for
        // only when there is none, after Close.
        std::string warning = doc.Warning();
        if (warning.empty())
            warning = file.Warning();
        return Result::Ok(std::move(warning));
    } catch (const CArchiveException& e) {
        return Result::Error(e.Message());
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    } catch (const std::bad_alloc&) {
        const char* const failed = mode == CArchive::Mode::load ? "Cannot read " : "Cannot save ";
        return Result::Error(failed + DisplayName(file.Path()) + ": there is not enough memory.");
    }
}

} // namespace

CDocument::~CDocument()
{
    // The document does not own its views; clearing their pointers keeps a view that outlives it
    // from reaching a destroyed document.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    m_strTitle.clear();
    SetModifiedFlag(false);
    return true;
}

Result CDocument::ReadFrom(CFile& file)
{
    // Into a new document first: what the user has open stays untouched
    // until the whole file has been read.
    const std::unique_ptr<CDocument> incoming = NewOfSameKind();
    Result result = SerializeOver(*incoming, file, CArchive::Mode::load);
    if (!result)
        return result;
    // Path, title and modified flag stay as they were here; TakeOver is the one that sets them
    // after a read.
    AdoptContents(*incoming);
    UpdateAllViews(nullptr);
    return result;
}

Result CDocument::WriteTo(CFile& file) { return SerializeOver(*this, file, CArchive::Mode::store); }

CDocument::SeparateRead CDocument::ReadSeparately(const std::filesystem::path& path) const
{
    SeparateRead read{path, Result::Ok(), nullptr, std::nullopt};
    std::unique_ptr<CFile> file;
    try {
        file = OpenFileForReading(path);
    } catch (const CFileException& e) {
        read.result = Result::Error(e.Message());
        return read;
    }
    return ReadSeparately(*file);
}

CDocument::SeparateRead CDocument::ReadSeparately(CFile& file) const
{
    // A failed read drops the half-filled document, so incoming is set exactly when result is a
    // success.
    SeparateRead read{file.Path(), Result::Ok(), NewOfSameKind(), std::nullopt};
    read.result = SerializeOver(*read.incoming, file, CArchive::Mode::load);
    if (!read.result)
        read.incoming.reset();
    return read;
}

Result CDocument::TakeOver(SeparateRead read)
{
    // Must come first: after a failed read incoming is null.
    if (!read.result)
        return read.result;
    AdoptContents(*read.incoming);
    UpdateAllViews(nullptr);
    SetPathName(read.path);
    SetModifiedFlag(false);
    return read.result;
}

Result CDocument::OnOpenDocument(const std::filesystem::path& path) { return TakeOver(ReadSeparately(path)); }

Result CDocument::OnSaveDocument(const std::filesystem::path& path)
{
    std::unique_ptr<CFile> file;
    try {
        file = OpenFileForSafeWriting(path);
    } catch (const CFileException& e) {
        return Result::Error(e.Message());
    }
    Result result = WriteTo(*file);
    // Path and flag change only after a complete write, so a failed save leaves the document
    // modified under its old name.
    if (result) {
        SetPathName(path);
        SetModifiedFlag(false);
        // A save with a backup that was killed halfway left the old file
        // under a temporary name; the next save in the folder clears it.
        RemoveLeftoverBackups(BackupPathOf(path).parent_path());
    }
    return result;
}

void CDocument::AddView(CView* view)
{
    assert(view && !view->m_pDocument);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, UpdateHint hint)
{
    // The loop walks m_views itself, so OnUpdate must not add or remove views.
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender, hint);
}

void CDocument::NotifyWillChange()
{
    for (CView* view : m_views)
        view->OnDocumentWillChange();
}

void CDocument::SetModifiedFlag(bool modified)
{
    // Setting the flag to what it already is tells nobody, so the first edit after a save notifies
    // the observer and later ones do not.
    if (m_bModified == modified)
        return;
    m_bModified = modified;
    OnModifiedChanged(modified);
    if (m_modifiedObserver)
        m_modifiedObserver(modified);
    if (!modified)
        UpdateAllViews(nullptr, UpdateHint::asSaved);
}

void CDocument::SetPathName(const std::filesystem::path& path)
{
    m_strPathName = path;
    // "/a/b.str" gives the title "b.str", replacing whatever SetTitle had set.
    m_strTitle = path.filename().string();
}

} // namespace kavrin
