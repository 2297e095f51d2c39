/*
 * Ties a glossary to the open string file and adds terms to it from the form. When a document is
 * ready, the glossary remembered for its path is opened again; whenever the glossary changes, the
 * choice is stored and its terms go to the original. Saving stores the choice once more, under the
 * path the document then has.
 */
#include "GlossaryCommands.h"

#include "FormStatusFields.h"
#include "GlossaryDialog.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "OpenStringFile.h"
#include "OriginalPanel.h"
#include "PathText.h"
#include "StringTextEdit.h"

#include <algorithm>

namespace kavrin {

CGlossaryCommands::CGlossaryCommands(CMainFrame& frame, COpenStringFile& file, CFormStatusFields& status)
    : QObject(&frame), m_frame(frame), m_file(file), m_status(status)
{
    connect(&m_file.Glossary(), &CFileGlossary::changed, this, [this] {
        Remember();
        // The glossary check looks at the terms as saved.
        m_file.Original().SetTerms(m_file.Glossary().Terms());
    });
}

QString CGlossaryCommands::FilePath() const { return FromPath(m_file.Document().GetPathName()); }

void CGlossaryCommands::Remember()
{
    const CFileGlossary& glossary = m_file.Glossary();
    // A document without a path has nothing to be remembered under; its glossary is stored at the
    // first save. A closed glossary is stored as none.
    if (const QString path = FilePath(); !path.isEmpty())
        m_settings.RememberGlossary(path, glossary.IsOpen() ? std::optional<QString>(glossary.Path()) : std::nullopt);
}

void CGlossaryCommands::OnToolsGlossary()
{
    CGlossaryDialog dialog(m_file.Glossary(), m_file.Languages().Current(), &m_frame);
    RunModalDialog(dialog);
}

void CGlossaryCommands::OnAddTerm()
{
    if (!m_file.Document().m_bLoaded)
        return;
    CFileGlossary& glossary = m_file.Glossary();
    if (!glossary.IsOpen()) {
        if (AfxMessageBox(tr("No glossary is open for this file. Open one or start a new one now?"), MB_YESNO) == IDYES)
            OnToolsGlossary();
        // Returns even when a glossary was just opened: the user gives the command again to add
        // the term.
        return;
    }
    // Needs an active view, since the pointer is not checked.
    CKavrinStrEditView& form = *m_frame.GetActiveView();
    if (!m_file.Original().IsOpen()) {
        m_status.Tell(tr("A term comes from the original: open the original first (File, Open Original...)."));
        return;
    }
    const QString source = form.OriginalPanel()->SelectedText().trimmed();
    const QString target = form.TextBox()->SelectedText().trimmed();
    if (source.isEmpty() || target.isEmpty()) {
        m_status.Tell(tr("Select the term in the original and its translation in the text box first."));
        return;
    }
    // A copy, so that the new term reaches the glossary only through Save().
    Glossary terms = glossary.Terms()->Terms();
    const GlossaryTerm term{source.toStdString(), target.toStdString(), {}};
    // Compares whole terms: the same source with another translation is added as a further term.
    if (std::find(terms.terms.begin(), terms.terms.end(), term) != terms.terms.end()) {
        m_status.Tell(tr("\"%1\" as \"%2\" is in the glossary already.").arg(source, target));
        return;
    }
    terms.terms.push_back(term);
    if (const QString error = glossary.Save(glossary.Path(), std::move(terms)); !error.isEmpty()) {
        AfxMessageBox(tr("The term was not added. %1").arg(error));
        return;
    }
    m_status.Tell(tr("\"%1\" as \"%2\" is added to the glossary.").arg(source, target));
}

void CGlossaryCommands::OnDocumentReady()
{
    const QString path = FilePath();
    const std::optional<QString> kept = path.isEmpty() ? std::nullopt : m_settings.GlossaryOf(path);
    // Closes the previous document's glossary, so that it does not carry over to a file that has
    // none.
    if (!kept) {
        m_file.Glossary().Close();
        return;
    }
    if (const QString error = m_file.Glossary().Open(*kept, m_file.Languages().Current()); !error.isEmpty()) {
        // Said once: the file does not try it again.
        m_file.Glossary().Close();
        m_settings.RememberGlossary(path, std::nullopt);
        m_status.Tell(tr("The glossary was not opened. %1").arg(error));
    }
}

// Call it only once the document has its new path: Remember() asks the document, not the argument.
void CGlossaryCommands::OnDocumentSaved(const QString& /*path*/)
{
    // The document has its new name now: the glossary goes with it.
    Remember();
}

} // namespace kavrin
