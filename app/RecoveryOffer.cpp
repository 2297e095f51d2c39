/*
 * Finds the journals left in the recovery folder, asks about one of them and, if told to, rebuilds
 * the document from it. OfferMostRecent and OfferFor pick the journal, and Offer puts the question
 * and acts on the answer. Recover opens the base table, replays the journal's entries into the
 * file's history and then lets the file's own journal adopt the old one. The constructor also has
 * journal failures shown in a message box.
 */
#include "RecoveryOffer.h"

#include "CodePageChooser.h"
#include "DocManager.h"
#include "JournalReplay.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "OpenStringFile.h"
#include "PathText.h"
#include "RecoveryJournal.h"
#include "SavePrompt.h"
#include "StringTextEdit.h"

#include <QDateTime>
#include <QFileInfo>

namespace kavrin {

namespace {

std::vector<LeftJournal> LeftJournals()
{
    const std::filesystem::path folder = RecoveryFolder();
    return folder.empty() ? std::vector<LeftJournal>{} : FindLeftJournals(folder);
}

} // namespace

CRecoveryOffer::CRecoveryOffer(CMainFrame& frame, COpenStringFile& file, CDocManager& docManager,
                               CCodePageChooser& codePages)
    : QObject(&frame), m_frame(frame), m_file(file), m_docManager(docManager), m_codePages(codePages)
{
    m_file.Journal().SetFailureHandler([](const std::string& message) {
        AfxMessageBox(QString::fromStdString(message) + QLatin1Char(' ') + tr("The edits go on without it."));
    });
}

void CRecoveryOffer::OfferMostRecent()
{
    // The front entry is taken as the most recent, so this relies on the order in which
    // FindLeftJournals lists them.
    std::vector<LeftJournal> left = LeftJournals();
    if (!left.empty())
        Offer(std::move(left.front()));
}

void CRecoveryOffer::OfferFor(const QString& path)
{
    if (m_recovering || path.isEmpty())
        return;
    // Made absolute to compare with the path in the journal's header. The paths are compared as
    // written, so the same file reached through a link does not match.
    const std::filesystem::path file = ToPath(QFileInfo(path).absoluteFilePath());
    for (LeftJournal& left : LeftJournals())
        if (left.contents.header.file == file) {
            Offer(std::move(left));
            return;
        }
}

QString CRecoveryOffer::Question(const LeftJournal& journal, bool fileUnchanged) const
{
    const JournalContents& contents = journal.contents;
    const QString name = contents.header.file.empty() ? CDocManager::UntitledName()
                                                      : FromPath(contents.header.file.filename());
    const auto steps = static_cast<int>(contents.Steps());
    const QString edits = steps == 1 ? tr("1 edit") : tr("%1 edits").arg(steps);
    const QString last = QDateTime::fromMSecsSinceEpoch(contents.LastMs()).toString(QStringLiteral("HH:mm"));
    QString text =
        tr("KavrinStrEdit was not closed properly. Recover the unsaved changes to %1 (%2, the last at %3)?")
            .arg(name, edits, last);
    if (contents.damaged)
        text += QLatin1Char(' ') + tr("The rest of the recovery journal is damaged: only these %1 can be recovered.").arg(edits);
    if (!contents.header.file.empty() && !fileUnchanged)
        text += QLatin1Char(' ') + tr("%1 has changed since: the recovered table opens as a new, untitled document.").arg(name);
    return text;
}

void CRecoveryOffer::Offer(LeftJournal journal)
{
    // The base is opened here just for this flag. Recover opens it again, so a change made to the
    // file while the question stood is still noticed.
    const bool fileUnchanged = OpenJournalBase(journal).fileUnchanged;
    const QuestionButtons buttons{.keep = tr("&Recover"), .discard = tr("&Discard"), .cancel = tr("&Later")};
    switch (AskQuestion(Question(journal, fileUnchanged), buttons, &m_frame)) {
    case SaveAnswer::save: Recover(std::move(journal)); break;
    case SaveAnswer::discard: DiscardJournal(journal); break;
    case SaveAnswer::cancel: break; // the journal stays, unlocked, for the next start
    }
}

void CRecoveryOffer::Recover(LeftJournal journal)
{
    JournalBase base = OpenJournalBase(journal);
    // Without the base there is nothing to replay onto; the open document is left alone and the
    // journal is not discarded.
    if (!base.bytes) {
        AfxMessageBox(tr("The unsaved changes cannot be recovered: %1").arg(QString::fromStdString(base.error)));
        return;
    }
    // Read apart from the open document, which is replaced only by OpenRecovered. The raw bytes
    // are let go before that.
    CDocument::SeparateRead read = m_file.Document().ReadSeparately(*base.bytes);
    base.bytes.reset();
    m_recovering = true;
    // An empty path opens the table untitled, not tied to the file that has changed since.
    const QString path = base.fileUnchanged ? FromPath(journal.contents.header.file) : QString();
    const bool opened = m_docManager.OpenRecovered(std::move(read), path);
    m_recovering = false;
    if (!opened)
        return;
    if (const std::optional<CodePage> page = CodePage::FromNumber(journal.contents.header.codePage))
        m_codePages.Choose(*page);
    CTableHistory& history = m_file.History();
    // Replay needs the entries, so it comes before Adopt, which takes the journal away; the header
    // is last read just below.
    const JournalReplay replay = ReplayJournal(history, journal.contents.entries);
    // Only the file as read is a state that needs no save.
    if (!base.fileUnchanged || journal.contents.header.table)
        history.MarkUnsaved();
    m_file.Journal().Adopt(std::move(journal));
    // Text typed last goes back into the text box, not into the table. In a table of 12 strings
    // the last position is 11, so a position of 12 is passed over.
    CKavrinStrEditView* view = m_frame.GetActiveView();
    if (replay.typed && view && replay.typed->position < m_file.Document().Table().Count()
        && view->ShowString(static_cast<std::uint32_t>(replay.typed->position), true))
        view->TextBox()->setPlainText(QString::fromStdString(replay.typed->name));
}

} // namespace kavrin
