/*
 * Keeps an original's table beside the document's, with the states of each string against it and
 * the check warnings. Work runs in three stages, reading, assessing and checking, each leading to
 * the next; small inputs are handled at once, large ones by the jobs m_open, m_assess and m_check.
 * Those jobs read the document's table by reference, so OnDocumentWillChange cancels them before a
 * change and marks them due, and OnTableChanged or OnUpdate starts them again. m_states is set
 * only while m_original is, which Input() depends on.
 */
#include "TranslationOriginal.h"

#include "KavrinStrEditDoc.h"
#include "ParallelParts.h"
#include "PathText.h"
#include "RecordText.h"
#include "StringFileRead.h"

#include <filesystem>
#include <future>
#include <string>
#include <utility>
#include <variant>

namespace kavrin {

namespace {

// The original read, or why it cannot be.
using ReadOutcome = std::variant<std::shared_ptr<const COriginalTable>, std::string>;

ReadOutcome ReadOriginal(const std::filesystem::path& path, CodePage page)
{
    StringFileRead read = ReadStringFile(path);
    if (!read.result)
        return read.result.message();
    return std::make_shared<const COriginalTable>(std::move(read.table), page);
}

// The original read with the states of the table against it, or why it
// cannot be read.
using Opening = std::variant<std::pair<std::shared_ptr<const COriginalTable>, CTranslationStates>, std::string>;

// A size that cannot be had counts as 0, so it does not by itself send a missing file to the
// background; the read that follows reports the failure.
std::uintmax_t SizeOf(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

} // namespace

CTranslationOriginal::CTranslationOriginal(CKavrinStrEditDoc& document, QObject* parent)
    : QObject(parent), m_document(document)
{
    m_document.AddView(this);
}

CTranslationOriginal::~CTranslationOriginal()
{
    // The jobs refer to the document's table and their handlers to this object, so they are
    // cancelled before either link is given up.
    m_open.Cancel();
    m_assess.Cancel();
    m_check.Cancel();
    m_document.RemoveView(this);
}

// Applies from the next decision on; work already running is not moved.
void CTranslationOriginal::SetBackgroundSizes(std::uintmax_t bytes, std::size_t strings)
{
    m_nBackgroundBytes = bytes;
    m_nBackgroundStrings = strings;
}

// The limit itself is already large: with a limit of 1000, 999 strings are handled at once and
// 1000 in the background.
bool CTranslationOriginal::Small() const { return m_document.Table().size() < m_nBackgroundStrings; }

// Needs m_original to be set. The terms go in as a bare pointer, so m_terms has to stay as it is
// while the input is in use.
TranslationInput CTranslationOriginal::Input() const
{
    return {m_document.Table(), m_document.GetCodePage(), *m_original, m_settings, m_terms.get()};
}

void CTranslationOriginal::Open(const QString& path, CodePage page)
{
    Close();
    m_strPath = path;
    m_page = page;
    // Either a large file or a large table is enough for the background, since reading costs by
    // the one and assessing by the other.
    if (SizeOf(ToPath(path)) >= m_nBackgroundBytes || !Small()) {
        StartOpening();
        emit reading();
        return;
    }
    ReadOutcome outcome = ReadOriginal(ToPath(path), page);
    if (auto* message = std::get_if<std::string>(&outcome)) {
        m_strPath.clear();
        emit failed(QString::fromStdString(*message));
        return;
    }
    m_original = std::get<std::shared_ptr<const COriginalTable>>(std::move(outcome));
    // Here opened() goes out before there are states, whereas the background path has them by
    // then; listeners that need states should wait for statesKnown().
    emit opened();
    Reassess();
}

void CTranslationOriginal::StartOpening()
{
    // Path, page and settings are copied into the job, so a change to any of them takes effect
    // only by starting it again.
    m_bOpenDue = false;
    // The file is read on one thread while the table's keys are made on
    // another; then the states, shared out among threads.
    m_open.Start<Opening>(
        [file = ToPath(m_strPath), page = m_page, &table = m_document.Table(), tablePage = m_document.GetCodePage(),
         settings = m_settings](std::stop_token stop) -> std::optional<Opening> {
            std::future<ReadOutcome> reading = std::async(std::launch::async, [&] { return ReadOriginal(file, page); });
            const CStringKeys keys(table);
            ReadOutcome outcome = reading.get();
            if (auto* message = std::get_if<std::string>(&outcome))
                return Opening(std::move(*message));
            auto original = std::get<std::shared_ptr<const COriginalTable>>(std::move(outcome));
            std::optional<CTranslationStates> states = CTranslationStates::AssessStates(
                {table, tablePage, *original, settings}, stop, ScanThreadCount(), &keys);
            // Original and states are handed over as a pair; without states the original is not
            // delivered either.
            if (!states)
                return std::nullopt;
            return Opening(std::pair(std::move(original), std::move(*states)));
        },
        [this](Opening opening) {
            if (auto* message = std::get_if<std::string>(&opening)) {
                m_strPath.clear();
                emit failed(QString::fromStdString(*message));
                return;
            }
            // Both members are in place before the first signal, so a listener finds them
            // matching.
            auto& [original, states] = std::get<0>(opening);
            m_original = std::move(original);
            m_states = std::move(states);
            emit opened();
            emit statesKnown();
            StartChecks();
        });
}

void CTranslationOriginal::Close()
{
    // Asked before the resets below wipe out the answer. Open() comes through here too, so
    // replacing an original sends closed() before anything about the new one.
    const bool wasOpen = IsOpen() || Reading();
    m_open.Cancel();
    m_assess.Cancel();
    m_check.Cancel();
    m_original.reset();
    m_states.reset();
    m_lastChanged.clear();
    m_bOpenDue = m_bAssessDue = m_bCheckDue = false;
    m_strPath.clear();
    if (wasOpen)
        emit closed();
}

void CTranslationOriginal::Reassess()
{
    m_assess.Cancel();
    m_check.Cancel();
    m_bAssessDue = m_bCheckDue = false;
    // The old states go first: until new ones arrive, OriginalText and InconsistencyOf return
    // nothing, not answers from an outdated comparison.
    m_states.reset();
    m_lastChanged.clear();
    if (!m_original)
        return;
    if (Small()) {
        m_states = CTranslationStates::AssessStates(Input(), {}, ScanThreadCount());
        emit statesKnown();
        StartChecks();
        return;
    }
    // The job shares ownership of the original, so Close() can drop the member without taking it
    // from under the job.
    m_assess.Start<CTranslationStates>(
        [&table = m_document.Table(), page = m_document.GetCodePage(), original = m_original,
         settings = m_settings](std::stop_token stop) {
            return CTranslationStates::AssessStates({table, page, *original, settings}, stop, ScanThreadCount());
        },
        [this](CTranslationStates states) {
            m_states = std::move(states);
            emit statesKnown();
            StartChecks();
        });
}

void CTranslationOriginal::StartChecks()
{
    m_check.Cancel();
    m_bCheckDue = false;
    // A listener of statesKnown() may have closed the original just before this call.
    if (!m_states)
        return;
    const std::size_t originalStrings = m_original->Table().size();
    if (Small()) {
        // The default stop token can never ask for a stop, so the result is dereferenced without a
        // test.
        m_states->TakeWarnings(*m_states->CheckEvery(Input(), {}, ScanThreadCount()), originalStrings);
        emit warningsKnown();
        return;
    }
    // The states stay as they are while the checks run: an edit stops them
    // first.
    m_check.Start<std::vector<CheckFlags>>(
        [&table = m_document.Table(), page = m_document.GetCodePage(), original = m_original, settings = m_settings,
         terms = m_terms, states = &*m_states](std::stop_token stop) {
            return states->CheckEvery({table, page, *original, settings, terms.get()}, stop, ScanThreadCount());
        },
        [this, originalStrings](std::vector<CheckFlags> warnings) {
            m_states->TakeWarnings(std::move(warnings), originalStrings);
            emit warningsKnown();
        });
}

void CTranslationOriginal::SetSettings(const CheckSettings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    // A pending or running opening carries the old settings and has no original to reassess yet,
    // so it is started over whole.
    if (m_bOpenDue || m_open.Running())
        StartOpening();
    else
        Reassess();
}

void CTranslationOriginal::SetTerms(std::shared_ptr<const CGlossaryTerms> terms)
{
    if (terms == m_terms)
        return;
    m_terms = std::move(terms);
    // The states stay; the checks' marks are worked out anew.
    if (m_states && !m_open.Running() && !m_bOpenDue && !m_assess.Running() && !m_bAssessDue)
        StartChecks();
}

// Empty without states, for a position past their end, and for a string with no counterpart.
// position counts in the document's table, while at counts in the original's.
std::optional<std::u16string> CTranslationOriginal::OriginalText(std::size_t position) const
{
    if (!m_states || position >= m_states->size())
        return std::nullopt;
    const std::optional<std::size_t> at = m_states->OriginalOf(position);
    if (!at)
        return std::nullopt;
    return m_original->ShownText(*at);
}

std::optional<Finding> CTranslationOriginal::InconsistencyOf(std::size_t position, std::u16string_view text) const
{
    if (!m_states)
        return std::nullopt;
    // A text the file's code page cannot hold is said by the text box itself.
    const EncodeResult bytes = RecordTextFromUtf16(m_document.GetCodePage(), text);
    if (!bytes.error.empty())
        return std::nullopt;
    // The text is passed as bytes in the document's code page, the form in which the table stores
    // its strings.
    return m_states->InconsistencyOf(Input(), position, bytes.bytes);
}

void CTranslationOriginal::OnDocumentWillChange()
{
    // The work beside the window reads the table: it stops before the
    // table changes, and starts again on the changed table.
    if (m_open.Running()) {
        // Only work cut short becomes due; finished states are not thrown away, as OnTableChanged
        // brings them up to date through Follow.
        m_open.Cancel();
        m_bOpenDue = true;
    }
    if (m_assess.Running()) {
        m_assess.Cancel();
        m_bAssessDue = true;
    }
    if (m_check.Running()) {
        m_check.Cancel();
        m_bCheckDue = true;
    }
}

void CTranslationOriginal::OnTableChanged(const TableChanges& changes)
{
    m_lastChanged.clear();
    // The widest stage due is enough: opening ends in assessing and checking, and reassessing ends
    // in checking.
    if (m_bOpenDue) {
        StartOpening();
        return;
    }
    if (m_bAssessDue) {
        Reassess();
        return;
    }
    if (!m_states)
        return;
    // Follow adjusts the states for the changed strings alone, and comes before the checks so that
    // they start from current states.
    m_lastChanged = m_states->Follow(Input(), changes.changes);
    if (m_bCheckDue)
        StartChecks();
}

void CTranslationOriginal::OnUpdate(CView* /*sender*/, UpdateHint hint)
{
    if (hint == UpdateHint::asSaved)
        return;
    // Another code page reads the same bytes otherwise; a table read afresh
    // gets its own original from whoever opened it, and its states meanwhile;
    // a save leaves every state as it was, but may have stopped the work.
    const bool decodedAnew = hint == UpdateHint::textsDecodedAnew;
    // Tried from the most work to the least. A running opening was given the old code page, so it
    // restarts on a new decoding. A differing count, say 500 states for a table of 480 strings,
    // means positions no longer pair up, and all states are made anew.
    if (m_bOpenDue || (decodedAnew && m_open.Running()))
        StartOpening();
    else if (m_bAssessDue || (m_original && decodedAnew)
             || (m_states && m_states->size() != m_document.Table().size()))
        Reassess();
    else if (m_bCheckDue)
        StartChecks();
}

} // namespace kavrin
