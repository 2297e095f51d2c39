#pragma once

#include <QObject>
#include <QString>

namespace kavrin {

class CCodePageChooser;
class CDocManager;
class CMainFrame;
class COpenStringFile;
struct LeftJournal;

// The offer of the unsaved edits a KavrinStrEdit that ended without closing
// properly (a crash, a kill, a power cut) left in its recovery journal:
// "Recover the unsaved changes to NAME?" with Recover, Discard and Later.
// Recover opens the table as the journal began, replays it with its undo
// history and the text typed last, and leaves it modified; Discard removes
// the journal; Later keeps it for the next start.
class CRecoveryOffer : public QObject {
    Q_OBJECT
public:
    CRecoveryOffer(CMainFrame& frame, COpenStringFile& file, CDocManager& docManager, CCodePageChooser& codePages);

    // At start-up without a file: the most recent journal of any document.
    void OfferMostRecent();
    // When a file is opened (at start-up too): that file's journal, if one was left.
    void OfferFor(const QString& path);

private:
    void Offer(LeftJournal journal);
    [[nodiscard]] QString Question(const LeftJournal& journal, bool fileUnchanged) const;
    void Recover(LeftJournal journal);

    CMainFrame& m_frame;
    COpenStringFile& m_file;
    CDocManager& m_docManager;
    CCodePageChooser& m_codePages;
    bool m_recovering = false; // the recovered document's own open asks nothing
};

} // namespace kavrin
