/*
 * Passes the window's search commands to one CStringFinder, made in the constructor, and brings
 * the finder's report signal back to the user through Report. The dialog is made on first use, so
 * Report and OnFindNext test m_dialog themselves: calling Dialog() there would create it.
 */
#include "FindCommands.h"

#include "FindDialog.h"
#include "FormStatusFields.h"
#include "GoToPairDialog.h"
#include "KavrinStrEditView.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "StringFinder.h"
#include "StringTextEdit.h"

#include <QTextCursor>

namespace kavrin {

CFindCommands::CFindCommands(QWidget& frame, CKavrinStrEditDoc& document, CTableHistory& history,
                             CKavrinStrEditView& form, CFormStatusFields& statusFields)
    : QObject(&frame), m_frame(frame), m_form(form), m_statusFields(statusFields)
{
    m_finder = new CStringFinder(document, history, form, this);
    connect(m_finder, &CStringFinder::report, this, &CFindCommands::Report);
}

CFindCommands::~CFindCommands() = default;

CFindDialog& CFindCommands::Dialog()
{
    if (!m_dialog)
        m_dialog = new CFindDialog(*m_finder, &m_frame);
    return *m_dialog;
}

void CFindCommands::Report(const QString& text)
{
    if (text.isEmpty())
        return;
    // ShowReport is tried first, even while the dialog is up. The message box appears only when it
    // returns false and the dialog is missing or hidden.
    if (!m_statusFields.ShowReport(text) && !(m_dialog && m_dialog->isVisible()))
        AfxMessageBox(text, MB_OK, 0);
}

void CFindCommands::OpenDialog(bool replace)
{
    // A selection on one line of the text box is what the user means to find.
    const QString selected = m_form.TextBox()->textCursor().selectedText();
    // QTextCursor gives a paragraph break as U+2029 rather than '\n', so both are tested.
    const bool oneLine = !selected.contains(QChar::ParagraphSeparator) && !selected.contains(u'\n');
    Dialog().Open(replace, oneLine ? selected : QString());
}

void CFindCommands::OnEditFind() { OpenDialog(false); }

void CFindCommands::OnEditReplace() { OpenDialog(true); }

void CFindCommands::OnFindNext(bool backwards)
{
    // Without a dialog yet, nothing has been asked for: the dialog opens.
    if (m_dialog)
        m_dialog->UpdateFinder();
    // Tested after UpdateFinder, which may have changed what the finder looks for.
    if (!m_finder->HasQuery()) {
        OpenDialog(false);
        return;
    }
    m_finder->FindNext(backwards);
}

void CFindCommands::OnGoToPair()
{
    CGoToPairDialog dialog([this](const QString& pair) { return m_finder->GoToPair(pair); }, &m_frame);
    RunModalDialog(dialog);
}

} // namespace kavrin
