#pragma once

#include "ChangeMarks.h"
#include "CodePage.h"
#include "Document.h"
#include "StringRecord.h"
#include "StringTable.h"
#include "TableEdit.h"
#include "TableView.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kavrin {

// The size of the form's text box, the NUL included.
inline constexpr std::size_t MAX_TEXT_LEN = 3000;

// The open .str file: its string table, whether a file has been read, and
// which strings changed since it was read or saved. Everyone reads the table
// through the fields below; only Apply changes it, so that every change
// reaches the modified flag and the views. Every view is told before the
// table changes or goes (OnDocumentWillChange), so that one that reads it
// from another thread can stop first.
class CKavrinStrEditDoc : public CDocument {
public:
    CKavrinStrEditDoc() = default;
    ~CKavrinStrEditDoc() override = default;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    // Once saved, a new document is a string file with no strings: it counts
    // as a read table from then on, so that strings can be appended to it.
    Result OnSaveDocument(const std::filesystem::path& path) override;
    [[nodiscard]] std::unique_ptr<CDocument> NewOfSameKind() const override;
    void AdoptContents(CDocument& other) override;

    // The views of the table: told to show it afresh (OnUpdate) and what
    // each edit changed (OnTableChanged).
    void AddView(CTableView* view);
    void RemoveView(CView* view) override;

    [[nodiscard]] const CStringTable& Table() const { return m_table; }
    // The one way in for every edit of the table (planned on this table, see
    // TableEdits.h, or an inverse that an earlier Apply gave): carries it out,
    // marks the document modified and tells every view but sender, once,
    // what changed. Gives the inverse.
    TableEdit Apply(TableEdit edit, CView* sender = nullptr);
    // Takes table as a complete read does: the document is loaded. The views
    // are not told; whoever loads shows the table afresh.
    void LoadTable(CStringTable table);

    // True for a string whose text, pair or place changed since the table
    // was read or last saved (or since an undo went back to the save).
    [[nodiscard]] bool ChangedSinceSave(std::size_t position) const { return m_changeMarks.Changed(position); }

    // The code page the texts are shown, taken and printed in: the user's
    // choice for this file, not part of it. Changing it changes no byte and
    // does not mark the document modified; the views are told to show the
    // texts decoded anew (UpdateHint::textsDecodedAnew).
    [[nodiscard]] CodePage GetCodePage() const { return m_codePage; }
    void SetCodePage(CodePage page);

protected:
    void OnModifiedChanged(bool modified) override;

private:
    CStringTable m_table;
    CodePage m_codePage;
    CChangeMarks m_changeMarks;
    std::vector<CTableView*> m_tableViews;
    bool m_loaded = false;

public:
    // A file has been read completely (or a new document saved); read-only,
    // as the table's count is: reading a table is what sets it.
    const bool& m_bLoaded = m_loaded;
    // Where an edit command takes the text box's text to, before the edit
    // stores its own copy of it; it means nothing between two commands.
    std::string m_pScratch;
    // The table's count and records, read-only, under the names the form and
    // the tools know them by; m_nStringCount is always m_records.size().
    const std::uint32_t& m_nStringCount = m_table.Count();
    const std::vector<StringRecord>& m_records = m_table.Records(); // in file order
    // Bytes the file held after its last counted string: not part of the
    // table, so a save does not keep them. 0 after a save.
    std::uint64_t m_nTrailingBytes = 0;
    // Where the file held its first raw CR LF inside a text, which a save
    // writes as backslash n; none when no text held one. None after a save.
    std::optional<std::uint64_t> m_nRawLineBreakAt;
};

// What the user is told at open about the bytes after the last string.
[[nodiscard]] std::string TrailingBytesWarning(const std::filesystem::path& path, std::uint64_t bytes);

} // namespace kavrin
