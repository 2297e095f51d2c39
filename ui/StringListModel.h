#pragma once

#include "StringFilter.h"
#include "TableView.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <vector>

namespace kavrin {

class CFilterScan;
class CKavrinStrEditDoc;
class CTranslationOriginal;
class CPretranslatedMarks;
class CMisspelledMarks;

// The strings of the document's table as rows for the string list: every
// string, or those the filter lets through, in table order. A view of the
// document of its own: the document's changes keep the rows in step (an edit
// of one string changes one row, an insert or removal inserts or removes one,
// a batch of texts changes the rows it touched at once), so that nothing is
// built afresh but for a new filter or a table read or saved. The filter is a scan of the texts; on a large table it
// runs on a thread of its own (CFilterScan), and the rows stay as they were
// until its result comes. While an original is open, two more columns show
// each string's original text and its state.
class CStringListModel : public QAbstractTableModel, public CTableView {
    Q_OBJECT
public:
    enum Column { positionColumn, arrayIdColumn, stringIndexColumn, lengthColumn, textColumn, kColumns,
                  // While an original is open.
                  originalColumn = kColumns, stateColumn, kColumnsWithOriginal };
    // True for a string changed since the last save.
    static constexpr int ChangedRole = Qt::UserRole + 1;
    // Of the text column: where the filter's text matches in the cell's
    // text, as a list of QPoint(start, length).
    static constexpr int MatchesRole = Qt::UserRole + 2;
    // Tables of at least this many strings are scanned off the window's thread.
    static constexpr std::size_t kBackgroundScanSize = 100'000;

    explicit CStringListModel(CKavrinStrEditDoc& document, QObject* parent = nullptr);
    ~CStringListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;
    // After every New and Open: the rows of the new table.
    void OnInitialUpdate() { OnUpdate(nullptr, UpdateHint::everything); }
    void OnDocumentWillChange() override;

    // The open file's original, whose states the columns show and the
    // filter's state terms test. Set once, before the original opens.
    void SetOriginal(CTranslationOriginal* original);
    // The strings a pre-translation filled with fuzzy matches (is:pretranslated).
    void SetPretranslated(const CPretranslatedMarks* marks) { m_pretranslated = marks; }
    // The strings with a misspelt word (is:misspelled). Set once.
    void SetMisspelled(const CMisspelledMarks* marks);

    void SetFilter(const QString& text, SearchOptions options);
    [[nodiscard]] const CStringFilter& Filter() const { return m_filter; }
    // The string at row, and the row of a string (none when filtered out).
    [[nodiscard]] std::uint32_t PositionAt(int row) const;
    [[nodiscard]] std::optional<int> RowOf(std::uint32_t position) const;
    // True while the rows change (and a view's selection moves with them).
    [[nodiscard]] bool Changing() const { return m_nChanging > 0; }
    // The columns of an original's texts and states are shown.
    [[nodiscard]] bool ShowsOriginal() const;
    // True while a scan for the filter has not reported.
    [[nodiscard]] bool Searching() const;
    // "N of M strings", or why the filter matches nothing.
    [[nodiscard]] QString Summary() const;
    // The row as one line of tab-separated fields (Ctrl+C in the list).
    [[nodiscard]] QString RowText(int row) const;
    // Scans of tables at least this large run off the window's thread.
    void SetBackgroundScanSize(std::size_t strings) { m_nBackgroundScanSize = strings; }

signals:
    // The rows are those of the filter: a new filter's result is in, or the
    // rows followed an edit.
    void rowsSettled();

private:
    [[nodiscard]] std::size_t Count() const;
    // The filter asks for states, or warnings, not known yet.
    [[nodiscard]] bool WaitsForStates() const;
    // The state terms the string at position meets, now; and a copy of
    // every string's for a scan on another thread.
    [[nodiscard]] TermMarks MarksOf(std::uint32_t position) const;
    [[nodiscard]] MarksAt LiveMarks() const;
    [[nodiscard]] MarksAt MarksSnapshot() const;
    [[nodiscard]] QVariant OriginalData(std::uint32_t position, int column, int role) const;
    void OnOriginalOpened();
    void OnOriginalClosed();
    void OnStatesKnown();
    // After an edit: the rows of the strings whose state it changed.
    void ShowStateChanges();
    [[nodiscard]] bool Filtered() const { return !m_scannedFilter.All(); }
    void Rescan(bool mayNarrow);
    void TakeHits(std::vector<std::uint32_t> hits);
    void ShowChange(const TableChange& change);
    void ShowTextChange(std::size_t position);
    // Many texts at once (a batch): one change of the rows it touched.
    void ShowTextChanges(const TableChanges& changes);
    void ShowInsert(std::size_t position);
    void ShowRemoval(std::size_t position);
    void ShowRenumbering(std::size_t first, std::size_t end);
    // The filter's verdict on the string at position, as a row there or none.
    void Recheck(std::size_t position);
    void PositionsChangedFrom(int row);
    // The columns from firstColumn to lastColumn (-1: the last one).
    void RowsChanged(int first, int last, int firstColumn = 0, int lastColumn = -1);
    void ScheduleRescan();

    CKavrinStrEditDoc& m_document;
    CTranslationOriginal* m_original = nullptr;
    const CPretranslatedMarks* m_pretranslated = nullptr;
    const CMisspelledMarks* m_misspelled = nullptr;
    bool m_bOriginalColumns = false;
    QString m_strFilter;
    SearchOptions m_filterOptions;
    CStringFilter m_filter;
    CStringFilter m_scannedFilter; // the filter m_rows were made by
    std::vector<std::uint32_t> m_rows; // the positions shown, when filtered
    std::size_t m_nAllRows = 0;        // the rows, when not filtered
    CFilterScan* m_scan = nullptr;
    std::size_t m_nBackgroundScanSize = kBackgroundScanSize;
    bool m_bRescanDue = false;
    int m_nChanging = 0;
};

} // namespace kavrin
