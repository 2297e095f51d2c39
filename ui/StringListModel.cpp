/*
 * Serves a document's string table to Qt item views, either whole or cut down to the strings a
 * filter lets through. Two filters carry the state: m_filter is the one asked for, while
 * m_scannedFilter is the one the present rows were made by, and Filtered() looks at the latter. A
 * new filter goes from SetFilter through Rescan to TakeHits, at once or after a background scan.
 * Edits take another path: OnDocumentWillChange stops the scan before the table changes, then
 * OnTableChanged shifts and rejudges just the rows concerned. That works because m_rows stays
 * sorted by position, so binary search finds a string's row.
 */
#include "StringListModel.h"

#include "MisspelledMarks.h"
#include "PretranslatedMarks.h"

#include "FilterScan.h"
#include "FormText.h"
#include "Identifiers.h"
#include "KavrinStrEditDoc.h"
#include "TranslationOriginal.h"

#include <QCoreApplication>
#include <QFont>
#include <QPoint>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace kavrin {

namespace {

// A cell shows the start of a long text; the whole text is in the form.
constexpr qsizetype kShownTextLength = 300;

// Marks the rows as changing while it lives.
class ChangingRows {
public:
    // A depth is counted rather than a flag set because the guards nest: OnUpdate holds one while
    // Rescan may reach TakeHits, which takes a second. With a flag, the inner guard's end would
    // report the rows as settled too early.
    explicit ChangingRows(int& depth) : m_depth(depth) { ++m_depth; }
    ~ChangingRows() { --m_depth; }
    // A copy would lower the depth a second time without having raised it.
    ChangingRows(const ChangingRows&) = delete;
    ChangingRows& operator=(const ChangingRows&) = delete;

private:
    int& m_depth;
};

// More strings than this whose state an edit changed are filtered anew by
// a scan rather than one by one.
constexpr std::size_t kStateRechecks = 1000;

QString StateText(TranslationState state, bool warnings)
{
    // The class name is spelled out as the translation context because tr() is not at hand in a
    // free function. It has to match the context tr() uses in the class, so that both find their
    // texts in the same place.
    QString text;
    switch (state) {
    case TranslationState::untranslated: text = QCoreApplication::translate("kavrin::CStringListModel", "Untranslated"); break;
    case TranslationState::translated: text = QCoreApplication::translate("kavrin::CStringListModel", "Translated"); break;
    case TranslationState::onlyHere: text = QCoreApplication::translate("kavrin::CStringListModel", "Only here"); break;
    }
    return warnings ? QCoreApplication::translate("kavrin::CStringListModel", "%1, with warnings").arg(text) : text;
}

// A small sign for each state, drawn so that it needs no icon theme: a
// hollow ring (untranslated), a filled dot (translated), a square (only
// here), a triangle for a string with warnings.
QIcon StateIcon(TranslationState state, bool warnings)
{
    constexpr int kSize = 12;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette palette = QGuiApplication::palette();
    // The inset leaves room for the pen: the box runs from 1.5 to 10.5, and a pen 1.5 wide reaches
    // 0.75 further on each side, so the line stays between 0.75 and 11.25 in a pixmap of 12.
    const QRectF box(1.5, 1.5, kSize - 3, kSize - 3);
    // Warnings are tested first, so a flagged string shows the triangle whatever its state; the
    // state is then told by the text beside it. The last branch is left for onlyHere.
    if (warnings) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE0, 0x9A, 0x00));
        painter.drawPolygon(QPolygonF{QPointF(kSize / 2.0, 1), QPointF(kSize - 1, kSize - 1), QPointF(1, kSize - 1)});
    } else if (state == TranslationState::untranslated) {
        painter.setPen(QPen(palette.color(QPalette::Link), 1.5));
        painter.drawEllipse(box);
    } else if (state == TranslationState::translated) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3C, 0x9A, 0x3C));
        painter.drawEllipse(box);
    } else {
        painter.setPen(QPen(palette.color(QPalette::PlaceholderText), 1.5));
        painter.drawRect(box);
    }
    return QIcon(pixmap);
}

// The names of the checks that flag a string, for its tool tip.
QString WarningNames(CheckFlags warnings)
{
    QStringList names;
    for (const CheckInfo& info : Checks())
        if (warnings & FlagOf(info.check))
            names << QString::fromLatin1(info.name.data(), static_cast<qsizetype>(info.name.size()));
    return QCoreApplication::translate("kavrin::CStringListModel", "Flagged by: %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace

CStringListModel::CStringListModel(CKavrinStrEditDoc& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_scan(new CFilterScan(this))
{
    m_document.AddView(this);
    OnInitialUpdate();
}

CStringListModel::~CStringListModel()
{
    // A running scan reads the document's table and reports to a callback that holds this model,
    // so it is stopped before anything is taken down.
    m_scan->Cancel();
    m_document.RemoveView(this);
}

std::size_t CStringListModel::Count() const { return m_document.m_records.size(); }

int CStringListModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell this way. A flat table has none, so a valid parent gets 0
    // here and in columnCount.
    if (parent.isValid())
        return 0;
    // The unfiltered count is kept in m_nAllRows and not read from the document, because the
    // document has already changed when the model hears of an edit. The count may move only
    // between the begin and end calls, or views lose step with the rows.
    return static_cast<int>(Filtered() ? m_rows.size() : m_nAllRows);
}

int CStringListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return ShowsOriginal() ? kColumnsWithOriginal : kColumns;
}

bool CStringListModel::ShowsOriginal() const { return m_bOriginalColumns; }

std::uint32_t CStringListModel::PositionAt(int row) const
{
    // Without a filter, row and position are the same number. With one, at() throws on a row
    // outside m_rows.
    return Filtered() ? m_rows.at(static_cast<std::size_t>(row)) : static_cast<std::uint32_t>(row);
}

std::optional<int> CStringListModel::RowOf(std::uint32_t position) const
{
    if (!Filtered())
        return position < m_nAllRows ? std::optional<int>(static_cast<int>(position)) : std::nullopt;
    // Relies on m_rows being in ascending order. With rows {2, 5, 9}, position 5 gives row 1,
    // while position 6 lands on the 9, which differs, so there is no row.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), position);
    if (it == m_rows.end() || *it != position)
        return std::nullopt;
    return static_cast<int>(it - m_rows.begin());
}

QVariant CStringListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::uint32_t position = PositionAt(index.row());
    if (position >= Count())
        return {}; // the table is being replaced; the rows follow at once
    const StringRecord& record = m_document.m_records[position];
    if (index.column() >= kColumns)
        return OriginalData(position, index.column(), role);
    switch (role) {
    case Qt::ForegroundRole:
        // An untranslated string stands out (its state column says so too).
        if (ShowsOriginal() && (MarksOf(position) & MarkOf(StateTerm::untranslated)))
            return QGuiApplication::palette().color(QPalette::Link);
        return {};
    case Qt::DisplayRole:
        switch (index.column()) {
        case positionColumn: return QString::number(position);
        case arrayIdColumn: return QString::number(record.nArrayId);
        case stringIndexColumn: return QString::number(record.nStringIndex);
        case lengthColumn: return QString::number(record.nLength - 1);
        case textColumn: return TextOnOneLine(TextOf(record), m_document.GetCodePage(), kShownTextLength);
        default: return {};
        }
    case Qt::TextAlignmentRole:
        return index.column() == textColumn ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole: {
        // Added strings in italics, strings changed since the last save in bold.
        const bool added = !IsGameString(record);
        const bool changed = m_document.ChangedSinceSave(position);
        // An empty value leaves the view its own font, so a font is built only for strings that
        // need one.
        if (!added && !changed)
            return {};
        QFont font;
        font.setItalic(added);
        font.setBold(changed);
        return font;
    }
    case Qt::ToolTipRole:
        if (m_document.ChangedSinceSave(position))
            return tr("Changed since the last save");
        return {};
    case ChangedRole: return m_document.ChangedSinceSave(position);
    case MatchesRole: {
        if (index.column() != textColumn)
            return {};
        QVariantList spans;
        // The matches come from the filter the rows were made by, not from m_filter: while a new
        // filter is still being scanned for, the old rows stay visible and keep their own
        // highlights. The search is bounded by the length the cell shows.
        for (const ShownMatch& match : m_scannedFilter.MatchesIn(TextOf(record), static_cast<std::size_t>(kShownTextLength)))
            spans << QPoint(static_cast<int>(match.start), static_cast<int>(match.length));
        return spans;
    }
    default: return {};
    }
}

QVariant CStringListModel::OriginalData(std::uint32_t position, int column, int role) const
{
    const CTranslationStates* states = m_original ? m_original->States() : nullptr;
    // Until the states are known, or for a position they do not cover, both columns show an
    // ellipsis and every other role is empty.
    if (!states || position >= states->size())
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("\u2026")) : QVariant();
    const TranslationState state = states->State(position);
    // Warnings can become known later than the states. Until then they count as none, so the icon
    // and text show the bare state.
    const CheckFlags warnings = states->WarningsKnown() ? states->Warnings(position) : CheckFlags{0};
    // The string's place in the original's table, which need not equal its position here; empty
    // when the original has no such string.
    const std::optional<std::size_t> at = states->OriginalOf(position);
    if (column == originalColumn) {
        switch (role) {
        case Qt::DisplayRole:
            if (!at)
                return tr("Not in the original");
            // Decoded with the original's own code page, which may differ from the document's.
            return TextOnOneLine(TextOf(m_original->Original()->Table()[*at]), m_original->Original()->Page(),
                                 kShownTextLength);
        case Qt::ForegroundRole:
            if (!at)
                return QGuiApplication::palette().color(QPalette::PlaceholderText);
            if (state == TranslationState::untranslated)
                return QGuiApplication::palette().color(QPalette::Link);
            return {};
        default: return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole: return StateText(state, warnings != 0);
    case Qt::DecorationRole: return StateIcon(state, warnings != 0);
    case Qt::ToolTipRole: return warnings != 0 ? QVariant(WarningNames(warnings)) : QVariant();
    case Qt::ForegroundRole:
        if (state == TranslationState::untranslated)
            return QGuiApplication::palette().color(QPalette::Link);
        return {};
    default: return {};
    }
}

QVariant CStringListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case positionColumn: return tr("Position");
    case arrayIdColumn: return tr("Array ID");
    case stringIndexColumn: return tr("String Index");
    case lengthColumn: return tr("Length");
    case textColumn: return tr("Text");
    case originalColumn: return tr("Original");
    case stateColumn: return tr("State");
    default: return {};
    }
}

QString CStringListModel::RowText(int row) const
{
    const std::uint32_t position = PositionAt(row);
    const StringRecord& record = m_document.m_records.at(position);
    // Unlike the cell, this passes no length limit, so a long text is copied beyond the 300 shown
    // in the list.
    return QStringList{QString::number(position), QString::number(record.nArrayId),
                       QString::number(record.nStringIndex), QString::number(record.nLength - 1),
                       TextOnOneLine(TextOf(record), m_document.GetCodePage())}
        .join(u'\t');
}

bool CStringListModel::Searching() const { return m_scan->Running(); }

QString CStringListModel::Summary() const
{
    // The order matters. A filter with an error has no rows, and "0 of N" would hide the reason; a
    // running search or missing states likewise mean that the row count is not yet the filter's
    // answer.
    if (!m_filter.Error().isEmpty())
        return m_filter.Error();
    const QLocale locale;
    const QString total = tr("%1 strings").arg(locale.toString(static_cast<qulonglong>(Count())));
    if (Searching())
        return tr("Searching %1\u2026").arg(total);
    if (WaitsForStates())
        return tr("Checking %1 against the original\u2026").arg(total);
    return tr("%1 of %2").arg(locale.toString(rowCount())).arg(total);
}

void CStringListModel::OnDocumentWillChange()
{
    // The scan reads the table: it must stop before the table changes.
    if (m_scan->Running()) {
        m_scan->Cancel();
        // The cancelled scan's hits will not come, so the flag makes OnTableChanged ask for a new
        // scan once the edit is shown.
        m_bRescanDue = true;
    }
}

void CStringListModel::OnTableChanged(const TableChanges& changes)
{
    {
        const ChangingRows changing(m_nChanging);
        if (changes.textBatch)
            ShowTextChanges(changes);
        else
            for (const TableChange& change : changes.changes)
                ShowChange(change);
    }
    ShowStateChanges();
    // Rechecking the edited strings alone does not settle a filter that counts occurrences, so it
    // gets a whole new scan after each edit. The flag may also have been set just above, by
    // ShowStateChanges.
    if (m_bRescanDue || m_scannedFilter.CountsOccurrences())
        ScheduleRescan();
    emit rowsSettled();
}

void CStringListModel::SetOriginal(CTranslationOriginal* original)
{
    m_original = original;
    connect(original, &CTranslationOriginal::opened, this, &CStringListModel::OnOriginalOpened);
    connect(original, &CTranslationOriginal::closed, this, &CStringListModel::OnOriginalClosed);
    // States and warnings may arrive at different times. Both lead to the same slot, since each
    // can change what the cells show and what a filter by state lets through.
    connect(original, &CTranslationOriginal::statesKnown, this, &CStringListModel::OnStatesKnown);
    connect(original, &CTranslationOriginal::warningsKnown, this, &CStringListModel::OnStatesKnown);
}

void CStringListModel::SetMisspelled(const CMisspelledMarks* marks)
{
    m_misspelled = marks;
    // Checked, dropped or checked anew: a filter by them is made anew.
    connect(marks, &CMisspelledMarks::changed, this, [this] {
        // The filter is built anew, not just run again, because its constructor is told whether
        // the spelling marks have been checked.
        if (m_filter.Terms() & MarkOf(StateTerm::misspelled))
            SetFilter(m_strFilter, m_filterOptions);
    });
}

void CStringListModel::OnOriginalOpened()
{
    // The flag is tested so that a second opening does not insert the columns twice. It changes
    // between the begin and end calls because columnCount reads it: the count goes from 5 to 7,
    // and the new columns are 5 and 6.
    if (!m_bOriginalColumns) {
        beginInsertColumns({}, kColumns, kColumnsWithOriginal - 1);
        m_bOriginalColumns = true;
        endInsertColumns();
    }
    SetFilter(m_strFilter, m_filterOptions);
}

void CStringListModel::OnOriginalClosed()
{
    if (m_bOriginalColumns) {
        beginRemoveColumns({}, kColumns, kColumnsWithOriginal - 1);
        m_bOriginalColumns = false;
        endRemoveColumns();
    }
    SetFilter(m_strFilter, m_filterOptions);
}

void CStringListModel::OnStatesKnown()
{
    if (rowCount() > 0)
        RowsChanged(0, rowCount() - 1);
    // Strings now hidden may pass once their states are known, so the scan must cover the whole
    // table and may not narrow the present rows.
    if (m_filter.Terms() != 0)
        Rescan(false);
    else
        emit rowsSettled();
}

void CStringListModel::ShowStateChanges()
{
    if (!m_original || !m_original->States())
        return;
    const std::vector<std::size_t>& changed = m_original->LastChanged();
    if (Filtered() && m_scannedFilter.Terms() != 0) {
        // Each recheck can insert or remove a row by itself, which is slow in great numbers. Past
        // the limit only the flag is set, and OnTableChanged schedules the scan right after this
        // returns.
        if (changed.size() > kStateRechecks) {
            m_bRescanDue = true;
            return;
        }
        for (const std::size_t position : changed)
            Recheck(position);
        return;
    }
    for (const std::size_t position : changed)
        if (const std::optional<int> row = RowOf(static_cast<std::uint32_t>(position)))
            RowsChanged(*row, *row);
}

bool CStringListModel::WaitsForStates() const
{
    if (!m_filter.NeedsStates() || !m_original)
        return false;
    // Only a filter that asks for warnings waits for them; the other state terms can be judged as
    // soon as the states are there.
    return !m_original->States()
           || ((m_filter.Terms() & MarkOf(StateTerm::warning)) != 0 && !m_original->WarningsKnown());
}

TermMarks CStringListModel::MarksOf(std::uint32_t position) const
{
    // Marks are bits and can combine, such as changed, translated and warning on one string. The
    // first three do not depend on an original, so the early return below still hands them back
    // when no states are known.
    TermMarks marks = m_document.ChangedSinceSave(position) ? MarkOf(StateTerm::changed) : TermMarks{0};
    if (m_pretranslated && m_pretranslated->Marked(position))
        marks |= MarkOf(StateTerm::pretranslated);
    if (m_misspelled && m_misspelled->Marked(position))
        marks |= MarkOf(StateTerm::misspelled);
    const CTranslationStates* states = m_original ? m_original->States() : nullptr;
    if (!states || position >= states->size())
        return marks;
    switch (states->State(position)) {
    case TranslationState::untranslated: marks |= MarkOf(StateTerm::untranslated); break;
    case TranslationState::translated: marks |= MarkOf(StateTerm::translated); break;
    case TranslationState::onlyHere: marks |= MarkOf(StateTerm::onlyHere); break;
    }
    if (states->WarningsKnown() && states->Warnings(position) != 0)
        marks |= MarkOf(StateTerm::warning);
    return marks;
}

MarksAt CStringListModel::LiveMarks() const
{
    // Reads the document and the mark sources at each call, so it is for the model's own thread
    // and holds only while the model lives.
    return [this](std::uint32_t position) { return MarksOf(position); };
}

MarksAt CStringListModel::MarksSnapshot() const
{
    // The marks are worked out here, before the scan starts, so its threads never touch the live
    // sources. The function shares ownership of the vector, so copies of it are cheap and the
    // marks last as long as any copy does.
    auto marks = std::make_shared<std::vector<TermMarks>>(Count());
    for (std::size_t i = 0; i < marks->size(); ++i)
        (*marks)[i] = MarksOf(static_cast<std::uint32_t>(i));
    return [marks](std::uint32_t position) { return position < marks->size() ? (*marks)[position] : TermMarks{0}; };
}

void CStringListModel::OnUpdate(CView* /*sender*/, UpdateHint hint)
{
    switch (hint) {
    case UpdateHint::everything: break;
    case UpdateHint::asSaved:
        // No string is marked as changed any more.
        if (m_filter.Terms() & MarkOf(StateTerm::changed))
            Rescan(false);
        else if (rowCount() > 0)
            RowsChanged(0, rowCount() - 1);
        return;
    case UpdateHint::textsDecodedAnew:
        // The same strings read otherwise: the filter's text is looked for
        // in the code page's bytes afresh; the marks stay.
        SetFilter(m_strFilter, m_filterOptions);
        return;
    }
    // A table read or saved: every row afresh.
    m_scan->Cancel();
    // Held to the end of the function, so Changing() stays true from this reset through the Rescan
    // below.
    const ChangingRows changing(m_nChanging);
    beginResetModel();
    m_nAllRows = Count();
    m_rows.clear();
    // Without this, Filtered() would still be true and the model would show the emptied m_rows
    // instead of the new table until a scan reported.
    m_scannedFilter = CStringFilter();
    endResetModel();
    Rescan(false);
}

void CStringListModel::SetFilter(const QString& text, SearchOptions options)
{
    m_strFilter = text;
    m_filterOptions = options;
    // The code page goes into the filter, which is why a change of code page comes back through
    // here instead of only scanning again.
    m_filter = CStringFilter(text, options, m_document.GetCodePage(),
                             {m_original && m_original->IsOpen(), m_misspelled && m_misspelled->Checked()});
    Rescan(true);
}

void CStringListModel::ScheduleRescan()
{
    if (m_bRescanDue && m_scan->Running())
        return;
    // Several edits may each queue a timer before the event loop runs. The first to fire clears
    // the flag in Rescan, and the rest then find nothing to do.
    m_bRescanDue = true;
    // Once the edit is shown, off the edit's own call.
    QTimer::singleShot(0, this, [this] {
        if (m_bRescanDue)
            Rescan(false);
    });
}

void CStringListModel::Rescan(bool mayNarrow)
{
    m_scan->Cancel();
    m_bRescanDue = false;
    const CStringTable& table = m_document.Table();
    // Until the states are known, a filter by them lets nothing through.
    if (m_filter.All() || !m_filter.Error().isEmpty() || WaitsForStates()) {
        TakeHits({});
        return;
    }
    // Some filters can name their strings without a scan of the texts; their result is taken at
    // once, whatever the table's size.
    if (std::optional<std::vector<std::uint32_t>> direct = m_filter.DirectHits(table, LiveMarks())) {
        TakeHits(std::move(*direct));
        return;
    }
    std::optional<std::vector<std::uint32_t>> within;
    // When the new filter can only drop rows from the present ones, just those are scanned. With
    // 800 rows shown out of 500,000 strings, the work is 800, which is under the default threshold
    // of 100,000 and so is done at once. The rows are copied because the list goes on showing them
    // during a background scan.
    if (mayNarrow && Filtered() && m_filter.Narrows(m_scannedFilter))
        within = m_rows;
    const std::size_t work = within ? within->size() : Count();
    if (work < m_nBackgroundScanSize) {
        TakeHits(*ScanRecords(table, m_filter.Test(LiveMarks()), within ? &*within : nullptr));
        return;
    }
    // The snapshot costs a pass over every string, so it is made only when the filter has state
    // terms to test. The table itself is not copied, which is why OnDocumentWillChange has to stop
    // the scan.
    m_scan->Start(table, m_filter.Test(m_filter.Terms() != 0 ? MarksSnapshot() : MarksAt()), std::move(within),
                  ScanThreadCount(),
                  [this](std::vector<std::uint32_t> hits) { TakeHits(std::move(hits)); });
    emit rowsSettled(); // the summary says that a search runs
}

void CStringListModel::TakeHits(std::vector<std::uint32_t> hits)
{
    const ChangingRows changing(m_nChanging);
    beginResetModel();
    // The hits belong to m_filter because every change of it goes on to Rescan, which cancels the
    // scan before. Filter, rows and count change together inside the reset, as rowCount depends on
    // all three.
    m_scannedFilter = m_filter;
    m_rows = m_filter.All() ? std::vector<std::uint32_t>() : std::move(hits);
    m_nAllRows = Count();
    endResetModel();
    emit rowsSettled();
}

void CStringListModel::ShowChange(const TableChange& change)
{
    switch (change.kind) {
    case TableChange::Kind::textReplaced: ShowTextChange(change.position); break;
    case TableChange::Kind::recordInserted: ShowInsert(change.position); break;
    case TableChange::Kind::recordRemoved: ShowRemoval(change.position); break;
    }
    if (!change.renumbered.empty())
        ShowRenumbering(change.renumbered.first, change.renumbered.end);
}

void CStringListModel::RowsChanged(int first, int last, int firstColumn, int lastColumn)
{
    if (lastColumn < 0)
        lastColumn = columnCount() - 1;
    // An empty range sends nothing. After an insert at the very end, for example,
    // PositionsChangedFrom gets a row equal to rowCount(), so first is one more than last.
    if (first <= last)
        emit dataChanged(index(first, firstColumn), index(last, lastColumn));
}

void CStringListModel::PositionsChangedFrom(int row) { RowsChanged(row, rowCount() - 1, positionColumn, positionColumn); }

void CStringListModel::Recheck(std::size_t position)
{
    const auto pos = static_cast<std::uint32_t>(position);
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), pos);
    // The row the string has or, if it is not shown, the one it would take to keep m_rows sorted.
    // The same place thus serves for the change, the removal and the insertion.
    const int row = static_cast<int>(it - m_rows.begin());
    const bool shown = it != m_rows.end() && *it == pos;
    const bool matches = m_scannedFilter.Matches(m_document.m_records[position], pos, LiveMarks());
    if (shown && matches) {
        RowsChanged(row, row);
    } else if (shown) {
        beginRemoveRows({}, row, row);
        m_rows.erase(it);
        endRemoveRows();
    } else if (matches) {
        beginInsertRows({}, row, row);
        m_rows.insert(it, pos);
        endInsertRows();
    }
}

void CStringListModel::ShowTextChange(std::size_t position)
{
    if (Filtered())
        Recheck(position);
    else
        RowsChanged(static_cast<int>(position), static_cast<int>(position));
}

void CStringListModel::ShowInsert(std::size_t position)
{
    if (!Filtered()) {
        const int row = static_cast<int>(position);
        beginInsertRows({}, row, row);
        ++m_nAllRows;
        endInsertRows();
        PositionsChangedFrom(row + 1);
        return;
    }
    const auto pos = static_cast<std::uint32_t>(position);
    const auto from = std::lower_bound(m_rows.begin(), m_rows.end(), pos);
    const int row = static_cast<int>(from - m_rows.begin());
    // The strings from here on moved down by one, so their positions are raised before the new
    // string is judged. With rows {2, 5, 9} and an insert at 5, they become {2, 6, 10}, and
    // Recheck(5) then adds row 1 if the string matches: {2, 5, 6, 10}. Without the shift, Recheck
    // would take the old 5 for the new string.
    std::for_each(from, m_rows.end(), [](std::uint32_t& p) { ++p; });
    PositionsChangedFrom(row);
    Recheck(position);
}

void CStringListModel::ShowRemoval(std::size_t position)
{
    if (!Filtered()) {
        const int row = static_cast<int>(position);
        beginRemoveRows({}, row, row);
        --m_nAllRows;
        endRemoveRows();
        PositionsChangedFrom(row);
        return;
    }
    const auto pos = static_cast<std::uint32_t>(position);
    auto from = std::lower_bound(m_rows.begin(), m_rows.end(), pos);
    int row = static_cast<int>(from - m_rows.begin());
    // A filtered-out string has no row to remove, but the positions after it still drop by one.
    // From {2, 5, 9}, removing 5 gives {2, 8}, and removing 4 gives {2, 4, 8}. After the erase,
    // row already points at the first row that follows.
    if (from != m_rows.end() && *from == pos) {
        beginRemoveRows({}, row, row);
        from = m_rows.erase(from);
        endRemoveRows();
    }
    std::for_each(from, m_rows.end(), [](std::uint32_t& p) { --p; });
    PositionsChangedFrom(row);
}

void CStringListModel::ShowRenumbering(std::size_t first, std::size_t end)
{
    if (!Filtered()) {
        // The end is exclusive, so the last row is one before it.
        RowsChanged(static_cast<int>(first), static_cast<int>(end) - 1);
        return;
    }
    // A pair filter's verdict can change with the pair; a text's cannot.
    for (std::size_t position = first; position < end; ++position)
        Recheck(position);
}

// The rows a batch touched change at once: without a filter one change over
// their span; with one, each touched string is judged anew and the rows are
// rebuilt when any came or went (a reset is cheaper than thousands of single
// insertions and removals), else changed over their span.
void CStringListModel::ShowTextChanges(const TableChanges& changes)
{
    const IndexRange span = changes.Span();
    if (span.empty())
        return;
    if (!Filtered()) {
        RowsChanged(static_cast<int>(span.first), static_cast<int>(span.end) - 1);
        return;
    }
    std::vector<std::uint32_t> touched;
    touched.reserve(changes.changes.size());
    for (const TableChange& change : changes.changes)
        touched.push_back(static_cast<std::uint32_t>(change.position));
    // The merge below walks the touched positions and m_rows side by side, which needs both in
    // ascending order.
    std::sort(touched.begin(), touched.end());
    std::vector<std::uint32_t> rows;
    rows.reserve(m_rows.size());
    auto kept = m_rows.begin();
    for (const std::uint32_t position : touched) {
        for (; kept != m_rows.end() && *kept < position; ++kept)
            rows.push_back(*kept);
        // The old row of a touched string is skipped, and the string comes back only if it still
        // matches. With rows {1, 4, 7} and touched strings 4 and 5, where 4 no longer matches and
        // 5 now does, the result is {1, 5, 7}.
        if (kept != m_rows.end() && *kept == position)
            ++kept;
        // A string can be touched twice in one batch; comparing with the last row added keeps it
        // from getting two rows.
        if ((rows.empty() || rows.back() != position)
            && m_scannedFilter.Matches(m_document.m_records[position], position, LiveMarks()))
            rows.push_back(position);
    }
    rows.insert(rows.end(), kept, m_rows.end());
    if (rows == m_rows) {
        // Turns the span of positions into rows. For {1, 4, 7} and a span from 4 up to but not
        // including 8, these are rows 1 and 2. If no shown string lies in the span, both searches
        // meet and RowsChanged sends nothing.
        const auto first = std::lower_bound(m_rows.begin(), m_rows.end(), static_cast<std::uint32_t>(span.first));
        const auto end = std::lower_bound(first, m_rows.end(), static_cast<std::uint32_t>(span.end));
        RowsChanged(static_cast<int>(first - m_rows.begin()), static_cast<int>(end - m_rows.begin()) - 1);
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

} // namespace kavrin
