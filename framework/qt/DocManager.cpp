#include "DocManager.h"

#include "Document.h"
#include "MessageBox.h"
#include "OpenFile.h"
#include "PathText.h"
#include "RecentFileList.h"
#include "SavePrompt.h"
#include "UndoHistory.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <future>
#include <optional>

namespace kavrin {

namespace {

// What an open or a save that went ahead has to tell the user.
void ShowWarning(const Result& result)
{
    if (!result.warning().empty())
        AfxMessageBox(QString::fromStdString(result.warning()));
}
} // namespace

CDocManager::CDocManager(COpenFile& file, CRecentFileList& recentFiles, DocumentFileType type)
    : m_file(file), m_document(file.Document()), m_recentFiles(recentFiles), m_type(std::move(type))
{
    OutsideChanges().SetReloadHandler([this] { ReloadDocument(); });
}

CUndoHistory& CDocManager::History() const { return m_file.History(); }

COutsideChanges& CDocManager::OutsideChanges() const { return m_file.OutsideChanges(); }

void CDocManager::SetParentWindow(QWidget* window)
{
    m_window = window;
    OutsideChanges().SetWindow(window);
}

QString CDocManager::UntitledName() { return tr("Untitled"); }

QString CDocManager::DocumentTitle() const
{
    const std::string& title = m_document.GetTitle();
    return title.empty() ? UntitledName() : QString::fromStdString(title);
}

bool CDocManager::SaveModified()
{
    if (!SettlePendingInput())
        return false;
    if (!m_document.IsModified())
        return true;
    switch (AskToSaveChanges(DocumentTitle(), m_window)) {
    case SaveAnswer::save: return SaveDocument();
    case SaveAnswer::discard: return true;
    case SaveAnswer::cancel: break;
    }
    return false;
}

bool CDocManager::NewDocument()
{
    if (!m_document.OnNewDocument())
        return false;
    OutsideChanges().Forget();
    SetDocumentFolder({});
    History().Restart();
    if (m_onTitleChanged)
        m_onTitleChanged();
    if (m_onReady)
        m_onReady();
    return true;
}

bool CDocManager::OnFileNew()
{
    if (!SaveModified())
        return false;
    return NewDocument();
}

bool CDocManager::OnFileOpen()
{
    if (!SaveModified())
        return false;
    const QString path = PromptForOpenFileName(m_window, m_type);
    if (path.isEmpty())
        return false;
    return ReadDocument(path);
}

bool CDocManager::OpenDocumentFile(const QString& path)
{
    if (!SaveModified())
        return false;
    return ReadDocument(path);
}

bool CDocManager::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recentFiles.Size())
        return false;
    const QString path = m_recentFiles.Files().at(index);
    if (!SaveModified())
        return false;
    if (ReadDocument(path))
        return true;
    // A recent file that can no longer be read leaves the list.
    const auto stale = m_recentFiles.Files().indexOf(QFileInfo(path).absoluteFilePath());
    m_recentFiles.Remove(static_cast<int>(stale));
    if (m_onTitleChanged)
        m_onTitleChanged();
    return false;
}

std::function<CDocument::SeparateRead()> CDocManager::ReadingOf(const QString& path) const
{
    const CDocument& document = m_document;
    return [&document, file = ToPath(QFileInfo(path).absoluteFilePath())] {
        // The stamp hashes every byte of the file; it is taken on a thread of
        // its own while the file is read, so that a large file is not gone
        // through twice, one pass after the other. Only a regular file is
        // hashed: opening a FIFO would wait for a writer that never comes,
        // and the read refuses anything else anyway.
        std::error_code error;
        std::future<std::optional<FileStamp>> stamp;
        if (std::filesystem::is_regular_file(file, error))
            stamp = std::async(std::launch::async, [file] { return StampOf(file); });
        CDocument::SeparateRead read = document.ReadSeparately(file);
        if (stamp.valid())
            read.stamp = stamp.get();
        return read;
    };
}

bool CDocManager::OpenReadDocument(CDocument::SeparateRead read)
{
    if (!SaveModified())
        return false;
    return TakeOverRead(std::move(read));
}

bool CDocManager::ReadDocument(const QString& path) { return TakeOverRead(ReadingOf(path)()); }

bool CDocManager::OpenRecovered(CDocument::SeparateRead read, const QString& path)
{
    read.path = path.isEmpty() ? std::filesystem::path() : ToPath(path);
    read.stamp = path.isEmpty() ? std::nullopt : StampOf(read.path);
    return TakeOverRead(std::move(read));
}

bool CDocManager::TakeOverRead(CDocument::SeparateRead read)
{
    const QString absolute = FromPath(read.path);
    const std::optional<FileStamp> stamp = read.stamp;
    // The file is read into a new document, which the open one takes over
    // only when the whole file could be read: a file that cannot be read
    // leaves the open document, its name, its view and its unsaved edits as
    // they were.
    const Result result = m_document.TakeOver(std::move(read));
    if (!result) {
        AfxMessageBox(QString::fromStdString(result.message()));
        return false;
    }
    // A recovered table whose file has changed since has none: untitled.
    if (absolute.isEmpty()) {
        OutsideChanges().Forget();
    } else {
        OutsideChanges().Record(absolute, stamp);
        SetDocumentFolder(QFileInfo(absolute).absolutePath());
    }
    History().Restart();
    if (!absolute.isEmpty())
        m_recentFiles.Add(absolute);
    if (m_onTitleChanged)
        m_onTitleChanged();
    if (m_onReady)
        m_onReady();
    ShowWarning(result);
    return true;
}

bool CDocManager::ReloadDocument()
{
    const QString path = FromPath(m_document.GetPathName());
    if (path.isEmpty() || !SaveModified())
        return false;
    return ReadDocument(path);
}

bool CDocManager::OnFileSave() { return SettlePendingInput() && SaveDocument(); }

bool CDocManager::OnFileSaveAs() { return SettlePendingInput() && SaveDocumentAs(); }

bool CDocManager::SaveDocument()
{
    const std::filesystem::path& path = m_document.GetPathName();
    if (path.empty())
        return SaveDocumentAs();
    return DoSave(FromPath(path));
}

bool CDocManager::SaveDocumentAs()
{
    QString suggested = FromPath(m_document.GetPathName());
    if (suggested.isEmpty())
        suggested = QDir(FileDialogStartFolder()).filePath(UntitledName() + m_type.extension);
    const QString path = PromptForSaveFileName(m_window, suggested, m_type);
    if (path.isEmpty())
        return false;
    return DoSave(QFileInfo(path).absoluteFilePath());
}

bool CDocManager::DoSave(const QString& path)
{
    // Another program's change is not overwritten without asking, and the
    // file as it was before this session is kept before the new one replaces it.
    CBackup backup;
    if (!OutsideChanges().ConfirmOverwrite(path) || !m_backups.BeforeSave(path, m_window, backup))
        return false;
    const Result result = m_document.OnSaveDocument(ToPath(path));
    if (!result) {
        AfxMessageBox(QString::fromStdString(result.message()));
        return false;
    }
    // The file as saved is the document's before anything is shown: a
    // message's event loop would otherwise see the program's own save as
    // another program's change.
    OutsideChanges().Record(path);
    const Result kept = m_backups.AfterSave(path, backup);
    SetDocumentFolder(QFileInfo(path).absolutePath());
    History().MarkSaved();
    // The views show the document afresh (the form its first string) only
    // now that the file is in place; a failed save leaves them as they were.
    m_document.UpdateAllViews(nullptr);
    m_recentFiles.Add(path);
    if (m_onSaved)
        m_onSaved(path);
    if (m_onTitleChanged)
        m_onTitleChanged();
    ShowWarning(kept);
    ShowWarning(result);
    return true;
}

} // namespace kavrin
