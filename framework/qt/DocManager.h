#pragma once

#include <QCoreApplication>

#include "Document.h"
#include "FileDialogs.h"
#include "SaveBackups.h"

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

class COpenFile;
class COutsideChanges;
class CRecentFileList;
class CUndoHistory;

// The document commands of a program with one document: New, Open, Save,
// Save As and the recent files, on the open file (its document, undo history
// and record of the file on disk). Nothing that closes the document drops an
// unsaved edit without asking; a file that cannot be read or written is
// reported by a message box that names it and says why.
class CDocManager {
    Q_DECLARE_TR_FUNCTIONS(CDocManager)

public:
    CDocManager(COpenFile& file, CRecentFileList& recentFiles, DocumentFileType type);

    // The window the dialogs belong to.
    void SetParentWindow(QWidget* window);
    // Called after every New and every successful Open (the view's initial update).
    void SetDocumentReadyHandler(std::function<void()> handler) { m_onReady = std::move(handler); }
    // Called after every successful save, with the path saved to.
    void SetSavedHandler(std::function<void(const QString& path)> handler) { m_onSaved = std::move(handler); }
    // Called whenever the document's path or title changed (the window title).
    void SetTitleChangedHandler(std::function<void()> handler) { m_onTitleChanged = std::move(handler); }
    // Called before every save and before anything that closes the document,
    // so that the view can settle input it holds but has not given to the
    // document yet (text typed and not applied): false stops the command.
    void SetPendingInputHandler(std::function<bool()> handler) { m_settlePendingInput = std::move(handler); }

    // The kind of file the document is read from and saved as.
    [[nodiscard]] const DocumentFileType& FileType() const { return m_type; }

    // The name shown for a document that has no file yet.
    static QString UntitledName();
    // The document's title as shown: its file name, or the untitled name.
    [[nodiscard]] QString DocumentTitle() const;

    // Each returns true when the command was carried out, false when it was
    // cancelled or failed (the failure has been reported).
    bool OnFileNew();
    bool OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool OnOpenRecentFile(int index);
    // Opens path as File Open does, after asking about unsaved changes.
    bool OpenDocumentFile(const QString& path);
    // The same in two steps, so that the file can be read on another thread
    // while this one goes on (start-up builds the window meanwhile): the
    // first gives the reading to run there, the second takes its outcome
    // on this thread.
    [[nodiscard]] std::function<CDocument::SeparateRead()> ReadingOf(const QString& path) const;
    bool OpenReadDocument(CDocument::SeparateRead read);
    // Takes over a table recovered after a crash, without asking about the
    // open document (nothing is unsaved in it yet): as the file at path when
    // it is given (the file is still what the table was read from), else as
    // a new, untitled document.
    bool OpenRecovered(CDocument::SeparateRead read, const QString& path);

    // Settles pending input, then asks whether to save a modified document:
    // true when the caller may go on (saved, discarded, or nothing to save),
    // false on Cancel or when the save failed.
    bool SaveModified();

private:
    [[nodiscard]] bool SettlePendingInput() const { return !m_settlePendingInput || m_settlePendingInput(); }
    // Save and Save As once pending input is settled.
    bool SaveDocument();
    bool SaveDocumentAs();
    bool NewDocument();
    bool DoSave(const QString& path);
    bool ReadDocument(const QString& path);
    bool TakeOverRead(CDocument::SeparateRead read);
    // The open file again, as another program left it.
    bool ReloadDocument();

    [[nodiscard]] CUndoHistory& History() const;
    [[nodiscard]] COutsideChanges& OutsideChanges() const;

    COpenFile& m_file;
    CDocument& m_document;
    CRecentFileList& m_recentFiles;
    DocumentFileType m_type;
    QWidget* m_window = nullptr;
    std::function<void()> m_onReady;
    std::function<void()> m_onTitleChanged;
    std::function<void(const QString&)> m_onSaved;
    std::function<bool()> m_settlePendingInput;
    CSaveBackups m_backups; // of the session, whichever file is open
};

} // namespace kavrin
