/*
 * Links the form, the open original and the translation memory to the suggestions dock. A newly
 * shown record, or an original whose states become known or which closes, leads to Refresh; the
 * callback of its lookup fills the dock and notes the position in m_looked, which Take checks
 * before it types a match into the form. The other way, applied texts pass through Learn and
 * UnitAt, which pair them with their original's text for the memory. Problems the memory reports
 * arrive at Say.
 */
#include "SuggestionCommands.h"

#include "DockSwitch.h"
#include "ExchangeText.h"
#include "FormStatusFields.h"
#include "KavrinStrEditView.h"
#include "MemoryService.h"
#include "MessageBox.h"
#include "OpenStringFile.h"
#include "Profile.h"
#include "StringKey.h"
#include "SuggestionsDock.h"
#include "TranslationState.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>

#include <filesystem>

namespace kavrin {

namespace {

const QString kShownKey = QStringLiteral("Settings/Suggestions");
const QString kScoreKey = QStringLiteral("Settings/Suggestion Score");
const QString kMemoryKey = QStringLiteral("Settings/Translation Memory");
constexpr int kSuggestions = 9;

// The memory the profile names, else the user's.
std::string MemoryPath()
{
    return OpenProfile()->value(kMemoryKey).toString().toStdString();
}

// The key of the string at position: its pair, and which of the strings
// with that pair it is.
std::string KeyAt(const CStringTable& table, std::size_t position)
{
    const StringRecord& record = table[position];
    // Counts from 1 and scans the earlier records, so the cost grows with position. With the same
    // pair at positions 2, 5 and 9, position 9 gets occurrence 3.
    std::uint32_t occurrence = 1;
    for (std::size_t i = 0; i < position; ++i)
        if (table[i].nArrayId == record.nArrayId && table[i].nStringIndex == record.nStringIndex)
            ++occurrence;
    return FormatKey({{record.nArrayId, record.nStringIndex}, occurrence});
}

} // namespace

CSuggestionCommands::CSuggestionCommands(QMainWindow& frame, COpenStringFile& file, CKavrinStrEditView& form,
                                         CFormStatusFields& status)
    : QObject(&frame), m_frame(frame), m_file(file), m_form(form), m_status(status)
{
    m_memory = new CMemoryService(MemoryPath(), this);
    connect(m_memory, &CMemoryService::problem, this, &CSuggestionCommands::Say);
    m_dock = new CSuggestionsDock(&frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_switch = new CDockSwitch(*m_dock, kShownKey, [this] { Refresh(); });
    connect(m_dock, &CSuggestionsDock::taken, this, &CSuggestionCommands::Take);
    connect(&form, &CKavrinStrEditView::recordShown, this, [this] { Refresh(); });
    connect(&form, &CKavrinStrEditView::textApplied, this,
            [this](std::uint32_t position) { Learn(std::vector<std::uint32_t>{position}); });
    CTranslationOriginal& original = file.Original();
    connect(&original, &CTranslationOriginal::statesKnown, this, [this] { Refresh(); });
    connect(&original, &CTranslationOriginal::closed, this, [this] { Refresh(); });

    for (int n = 1; n <= kSuggestions; ++n) {
        auto* take = new QAction(&frame);
        take->setObjectName(QStringLiteral("ID_EDIT_TAKE_SUGGESTION_%1").arg(n));
        // Relies on the digit keys having consecutive codes: n = 3 gives Ctrl+3, which takes the
        // match at index 2.
        take->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)));
        connect(take, &QAction::triggered, this, [this, n] { Take(n - 1); });
        // The action is in no menu here, so adding it to the frame is what makes its shortcut
        // work.
        frame.addAction(take);
    }
}

CSuggestionCommands::~CSuggestionCommands() = default;

void CSuggestionCommands::SetAction(QAction* viewSuggestions) { m_switch->SetAction(viewSuggestions); }

void CSuggestionCommands::RestoreFromProfile() { m_switch->RestoreFromProfile(); }

void CSuggestionCommands::OnViewSuggestions() { m_switch->Toggle(); }

memory::LanguagePair CSuggestionCommands::Languages() const { return m_file.Languages().Current(); }

std::optional<std::string> CSuggestionCommands::OriginalOf(std::uint32_t position) const
{
    const CTranslationOriginal& original = m_file.Original();
    const CTranslationStates* states = original.States();
    // The bound is that of the states, because they are what is indexed next. A string without a
    // counterpart also ends in none, just below.
    if (!states || position >= states->size())
        return std::nullopt;
    const std::optional<std::size_t> at = states->OriginalOf(position);
    if (!at)
        return std::nullopt;
    const COriginalTable& table = *original.Original();
    // Converted with the original's own code page, which may differ from the document's.
    return exchange::ExchangeTextFromRecord(table.Page(), TextOf(table.Table()[*at]));
}

void CSuggestionCommands::Refresh()
{
    if (m_dock->isHidden())
        return;
    // Cleared before the new lookup, so that Take cannot type a match of the previous string while
    // this one's are still awaited.
    m_looked.reset();
    const std::optional<std::uint32_t> position = m_form.CurrentPosition();
    if (!m_file.Original().IsOpen()) {
        m_dock->ShowNothing(tr("Suggestions come from the translation memory while an original is open."));
        return;
    }
    const std::optional<std::string> original = position ? OriginalOf(*position) : std::nullopt;
    if (!original || original->empty()) {
        m_dock->ShowNothing(position ? tr("The original has no text for this string.") : tr("No string is shown."));
        return;
    }
    m_dock->ShowNothing(tr("Looking up..."));
    const int minScore = OpenProfile()->value(kScoreKey, kDefaultMinScore).toInt();
    // Position and text are captured by value, since the callback may run after this call's locals
    // are gone.
    m_memory->Lookup(*original, Languages(), minScore, kSuggestions,
                     [this, position, text = *original](std::vector<memory::MemoryMatch> matches) {
                         // Dropped when another string is shown by now.
                         if (m_form.CurrentPosition() != position)
                             return;
                         // Set together with the dock's matches: Take's numbers index that list
                         // and hold for this position alone.
                         m_looked = position;
                         m_dock->Show(text, std::move(matches));
                     });
}

void CSuggestionCommands::Take(int number)
{
    // The test for an empty m_looked is needed because two empty optionals compare equal. With
    // three matches, Ctrl+4 passes 3, which fails the bound, and nothing is typed.
    if (m_dock->isHidden() || !m_looked || m_form.CurrentPosition() != m_looked || number < 0
        || static_cast<std::size_t>(number) >= m_dock->Matches().size())
        return;
    m_form.TypeInPlace(QString::fromStdString(m_dock->Matches()[static_cast<std::size_t>(number)].unit.target));
}

std::optional<memory::UnitToAdd> CSuggestionCommands::UnitAt(
    std::uint32_t position, const std::string& path, const std::function<std::string(std::uint32_t)>& keyOf) const
{
    const std::optional<std::string> original = OriginalOf(position);
    const CKavrinStrEditDoc& doc = *m_form.GetDocument();
    // A value from OriginalOf proves that the original and its states exist and that position has
    // a counterpart; the unchecked dereferences below rest on this. The document's table needs its
    // own bound.
    if (!original || original->empty() || position >= doc.Table().size())
        return std::nullopt;
    const std::string_view text = TextOf(doc.Table()[position]);
    const CTranslationOriginal& source = m_file.Original();
    const std::string_view originalBytes = TextOf(source.Original()->Table()[*source.States()->OriginalOf(position)]);
    // The state is judged on the stored bytes, each side with its own code page, not on the
    // converted texts. Anything but translated teaches nothing, so a copy of the original does not
    // enter the memory as its own translation.
    if (text.empty() || StateAgainstOriginal(text, doc.GetCodePage(), originalBytes, source.Page())
                            != TranslationState::translated)
        return std::nullopt;
    return memory::UnitToAdd{*original, exchange::ExchangeTextFromRecord(doc.GetCodePage(), text),
                             {path, keyOf(position)}};
}

void CSuggestionCommands::Learn(const std::vector<std::uint32_t>& positions)
{
    if (positions.empty())
        return;
    const CKavrinStrEditDoc& doc = *m_form.GetDocument();
    std::error_code ignored;
    // A document not yet saved gets an empty path. Otherwise relative parts and links are
    // resolved, so one file gives one path; a failure goes into the error code instead of being
    // thrown, and leaves the path empty.
    const std::string path =
        doc.GetPathName().empty() ? std::string() : std::filesystem::weakly_canonical(doc.GetPathName(), ignored).string();
    // The keys of many strings from one index of the table, of one by a
    // look along it.
    std::optional<CStringKeys> keys;
    if (positions.size() > 1)
        keys.emplace(doc.Table());
    const auto keyOf = [&](std::uint32_t position) {
        return keys ? FormatKey((*keys)[position]) : KeyAt(doc.Table(), position);
    };
    std::vector<memory::UnitToAdd> units;
    for (const std::uint32_t position : positions)
        if (std::optional<memory::UnitToAdd> unit = UnitAt(position, path, keyOf))
            units.push_back(std::move(*unit));
    if (!units.empty())
        m_memory->Learn(Languages(), std::move(units));
}

void CSuggestionCommands::Say(const QString& message, bool damaged)
{
    if (m_bSaid)
        return;
    // Set before the question is asked, since a modal box may let further problem signals in, and
    // these would open a second one.
    m_bSaid = true;
    if (damaged) {
        const QString question = tr("%1.\n\nMove the damaged memory aside and start a new one? Nothing is deleted.")
                                     .arg(message);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
        std::string error;
        const std::string aside = m_memory->MoveAside(error);
        // Cleared whether or not the move worked, so the next problem is said again. Answering No
        // returns earlier and leaves the flag set, which keeps later problems silent.
        m_bSaid = false;
        const QString moved = error.empty() ? tr("The damaged memory is now %1; a new one is started.")
                                                  .arg(QString::fromStdString(aside))
                                            : QString::fromStdString(error);
        m_status.Tell(moved);
        Refresh();
        return;
    }
    m_status.Tell(message);
}

} // namespace kavrin
