/*
 * Keeps the document's code page, the profile's record of it, the menu, the status bar label and
 * the guess bar in step. An opened file goes through OnDocumentReady, which takes the remembered
 * page or the one for new files and may offer a guess; later changes from the menu or the bar go
 * through Choose. Both end in ShowChoice, which sets the menu and the label from the document.
 */
#include "CodePageChooser.h"

#include "CodePageGuess.h"
#include "CodePageGuessBar.h"
#include "CodePageMenu.h"
#include "FormText.h"
#include "KavrinStrEditDoc.h"
#include "KavrinStrEditView.h"
#include "MainFrame.h"
#include "PathText.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace kavrin {

CCodePageChooser::CCodePageChooser(CMainFrame& frame, CKavrinStrEditDoc& document, QMenu& viewMenu,
                                   QStatusBar& statusBar)
    : QObject(&frame), m_frame(frame), m_document(document)
{
    m_menu = new CCodePageMenu(&viewMenu);
    viewMenu.addMenu(m_menu);
    // The number must be that of a known code page, since the result of FromNumber is
    // dereferenced; the menu takes its numbers from CodePage::All().
    connect(m_menu, &CCodePageMenu::codePageChosen, this,
            [this](int number) { Choose(*CodePage::FromNumber(number)); });
    connect(m_menu, &CCodePageMenu::useForNewFilesChosen, this, [this] {
        m_memory.SetForNewFiles(m_document.GetCodePage());
        ShowChoice();
    });

    m_status = new QLabel(&statusBar);
    m_status->setObjectName(QStringLiteral("ID_INDICATOR_CODE_PAGE"));
    statusBar.addPermanentWidget(m_status);

    m_guessBar = new CCodePageGuessBar(frame.centralWidget());
    frame.AddBarAboveForm(m_guessBar);
    connect(m_guessBar, &CCodePageGuessBar::switchChosen, this, [this] {
        if (m_guess)
            Choose(*m_guess);
    });
    ShowChoice();
}

QString CCodePageChooser::FilePath() const
{
    return FromPath(m_document.GetPathName());
}

void CCodePageChooser::OnDocumentReady()
{
    const QString path = FilePath();
    const std::optional<CodePage> remembered = path.isEmpty() ? std::nullopt : m_memory.ForFile(path);
    const CodePage page = remembered.value_or(m_memory.ForNewFiles());
    // Drops the guess for the file before, because an untitled document or a remembered file sets
    // none of its own.
    m_guess.reset();
    // Only a file never opened before is guessed at: for any other the user
    // has had the choice already.
    if (!path.isEmpty() && !remembered)
        m_guess = SuggestCodePage(m_document.Table().Records(), page);
    m_document.SetCodePage(page);
    // This stores the page even when it is only the default, so that the next opening finds an
    // entry and makes no guess.
    if (!path.isEmpty())
        m_memory.Remember(path, page);
    if (m_guess)
        m_guessBar->ShowGuess(*m_guess);
    else
        m_guessBar->hide();
    ShowChoice();
}

void CCodePageChooser::OnDocumentSaved(const QString& path) { m_memory.Remember(path, m_document.GetCodePage()); }

bool CCodePageChooser::Choose(CodePage page)
{
    if (page != m_document.GetCodePage()) {
        // The box's text was typed in the code page it was shown in.
        if (!m_frame.GetActiveView()->SettleBeforeCommand()) {
            ShowChoice();
            return false;
        }
        m_document.SetCodePage(page);
        if (const QString path = FilePath(); !path.isEmpty())
            m_memory.Remember(path, page);
    }
    // An empty guess equals no page, so this hides the bar only once the suggested page is in use.
    if (m_guess == page)
        m_guessBar->hide();
    ShowChoice();
    return true;
}

void CCodePageChooser::ShowChoice()
{
    const CodePage current = m_document.GetCodePage();
    m_menu->ShowChoice(current, m_memory.ForNewFiles());
    m_status->setText(CodePageLabel(current));
}

} // namespace kavrin
