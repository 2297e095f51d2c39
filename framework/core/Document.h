#pragma once

#include "FileStamp.h"
#include "Result.h"
#include "View.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {

class CArchive;
class CFile;

// The document base: its views, its file path and title, and the modified flag.
// Open and save run the document's Serialize over an archive and report any
// failure as a Result. A file is read into a new document of the same kind,
// which this one then takes over: a failed open leaves it as it was.
class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    virtual void Serialize(CArchive& ar) = 0;
    // Empties the document's data.
    virtual void DeleteContents() {}
    // A new, empty document of the same kind, for a file to be read into.
    [[nodiscard]] virtual std::unique_ptr<CDocument> NewOfSameKind() const = 0;
    // Takes over the data of other, a document of the same kind that a file
    // has just been read into; other is left empty.
    virtual void AdoptContents(CDocument& other) = 0;
    // Prepares a new, empty, untitled document.
    virtual bool OnNewDocument();
    // Reads path through Serialize and then holds that file's data under its
    // path, unmodified. On failure the document is as it was (data, path,
    // title, modified flag) and the Result says which file and why.
    virtual Result OnOpenDocument(const std::filesystem::path& path);
    // Writes the document to path through Serialize, safely: the old file is
    // replaced only when the new one is complete. On failure the old file is
    // as it was and the document stays modified.
    virtual Result OnSaveDocument(const std::filesystem::path& path);

    // Something Serialize found that the user must be told although the read
    // or write went ahead (bytes it passed over); open and save hand it on as
    // their Result's warning, as they do the file's own (an owner it lost).
    void SetWarning(std::string warning) { m_strWarning = std::move(warning); }
    [[nodiscard]] const std::string& Warning() const { return m_strWarning; }

    // A file read into a new document of the same kind, not taken over yet.
    struct SeparateRead {
        std::filesystem::path path;
        Result result;
        std::unique_ptr<CDocument> incoming; // the read document, after a complete read
        // The file's stamp, when the reader took one beside the read: what
        // the file is later compared with to notice changes from outside.
        std::optional<FileStamp> stamp;
    };
    // Opens path as OnOpenDocument does, into a new document of the same
    // kind. It touches nothing of this document, so it may run on another
    // thread (the file named at start-up is read while the window is built).
    [[nodiscard]] SeparateRead ReadSeparately(const std::filesystem::path& path) const;
    // The same from a file the caller opened (its path names the read).
    [[nodiscard]] SeparateRead ReadSeparately(CFile& file) const;
    // Takes over what ReadSeparately read, as OnOpenDocument does after its
    // read, and gives OnOpenDocument's Result.
    Result TakeOver(SeparateRead read);

    // The same two operations over a given file, for callers that bring their
    // own. ReadFrom changes nothing of the document when the file cannot be
    // read; after a complete read it tells the views.
    Result ReadFrom(CFile& file);
    Result WriteTo(CFile& file);

    void AddView(CView* view);
    // Also called by a view that goes before its document.
    virtual void RemoveView(CView* view);
    [[nodiscard]] const std::vector<CView*>& GetViews() const { return m_views; }
    // Tells every view but sender.
    void UpdateAllViews(CView* sender, UpdateHint hint = UpdateHint::everything);
    // Tells every view, before the data changes, that it will.
    void NotifyWillChange();

    [[nodiscard]] bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true);
    // Called whenever the modified flag changes (the window's title marker).
    void SetModifiedObserver(std::function<void(bool)> observer) { m_modifiedObserver = std::move(observer); }

    [[nodiscard]] const std::filesystem::path& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::filesystem::path& path);
    [[nodiscard]] const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

protected:
    // The modified flag has just changed; before the observer and the views
    // hear of it.
    virtual void OnModifiedChanged(bool /*modified*/) {}

private:
    std::vector<CView*> m_views;
    std::filesystem::path m_strPathName;
    std::string m_strTitle;
    std::string m_strWarning;
    bool m_bModified = false;
    std::function<void(bool)> m_modifiedObserver;
};

} // namespace kavrin
