#include "TranslationOriginal.h"

#include "KavrinStrEditDoc.h"
#include "ParallelParts.h"
#include "PathText.h"
#include "StringFileRead.h"

#include <filesystem>
#include <string>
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
    m_read.Cancel();
    m_assess.Cancel();
    m_document.RemoveView(this);
}

void CTranslationOriginal::SetBackgroundSizes(std::uintmax_t bytes, std::size_t strings)
{
    m_nBackgroundBytes = bytes;
    m_nBackgroundStrings = strings;
}

void CTranslationOriginal::Open(const QString& path, CodePage page)
{
    Close();
    m_strPath = path;
    m_page = page;
    const std::filesystem::path file = ToPath(path);
    auto take = [this](ReadOutcome outcome) {
        if (auto* message = std::get_if<std::string>(&outcome)) {
            m_strPath.clear();
            emit failed(QString::fromStdString(*message));
            return;
        }
        TakeOriginal(std::get<std::shared_ptr<const COriginalTable>>(std::move(outcome)));
    };
    if (SizeOf(file) < m_nBackgroundBytes) {
        take(ReadOriginal(file, page));
        return;
    }
    m_read.Start<ReadOutcome>([file, page](std::stop_token) { return std::optional<ReadOutcome>(ReadOriginal(file, page)); },
                              take);
    emit reading();
}

void CTranslationOriginal::Close()
{
    const bool wasOpen = IsOpen() || Reading();
    m_read.Cancel();
    m_assess.Cancel();
    m_original.reset();
    m_states.reset();
    m_lastChanged.clear();
    m_bReassessDue = false;
    m_strPath.clear();
    if (wasOpen)
        emit closed();
}

void CTranslationOriginal::TakeOriginal(std::shared_ptr<const COriginalTable> original)
{
    m_original = std::move(original);
    emit opened();
    Reassess();
}

TranslationInput CTranslationOriginal::Input() const
{
    return {m_document.Table(), m_document.GetCodePage(), *m_original, m_settings};
}

void CTranslationOriginal::Reassess()
{
    m_assess.Cancel();
    m_bReassessDue = false;
    m_states.reset();
    m_lastChanged.clear();
    if (!m_original)
        return;
    const CStringTable& table = m_document.Table();
    if (table.size() < m_nBackgroundStrings) {
        m_states = CTranslationStates::Assess(Input(), {}, ScanThreadCount());
        emit statesKnown();
        return;
    }
    m_assess.Start<CTranslationStates>(
        [&table, page = m_document.GetCodePage(), original = m_original, settings = m_settings](std::stop_token stop) {
            return CTranslationStates::Assess({table, page, *original, settings}, stop, ScanThreadCount());
        },
        [this](CTranslationStates states) {
            m_states = std::move(states);
            emit statesKnown();
        });
}

void CTranslationOriginal::SetSettings(const CheckSettings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    Reassess();
}

std::optional<std::u16string> CTranslationOriginal::OriginalText(std::size_t position) const
{
    if (!m_states || position >= m_states->size())
        return std::nullopt;
    const std::optional<std::size_t> at = m_states->OriginalOf(position);
    if (!at)
        return std::nullopt;
    return m_original->ShownText(*at);
}

void CTranslationOriginal::OnDocumentWillChange()
{
    // The assessment reads the table: it stops before the table changes,
    // and starts again on the changed table.
    if (m_assess.Running()) {
        m_assess.Cancel();
        m_bReassessDue = true;
    }
}

void CTranslationOriginal::OnTableChanged(const TableChanges& changes)
{
    m_lastChanged.clear();
    if (m_states)
        m_lastChanged = m_states->Follow(Input(), changes.changes);
    else if (m_bReassessDue)
        Reassess();
}

void CTranslationOriginal::OnUpdate(CView* /*sender*/, UpdateHint hint)
{
    switch (hint) {
    case UpdateHint::asSaved: return;
    case UpdateHint::textsDecodedAnew:
        // The same bytes read in another code page compare otherwise.
        Reassess();
        return;
    case UpdateHint::everything:
        // A save leaves every state as it was; a table read afresh gets its
        // own original from whoever opened it, and its states meanwhile.
        if (m_bReassessDue || (m_states && m_states->size() != m_document.Table().size()))
            Reassess();
        return;
    }
}

} // namespace kavrin
