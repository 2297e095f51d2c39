/*
 * Builds a one-row bar that starts hidden, appears when a guess is shown and leaves the code page
 * itself alone. Switch is only passed on as a signal, so whoever handles it has to hide the bar;
 * Dismiss hides it directly.
 */
#include "CodePageGuessBar.h"

#include "FormText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kavrin {

CCodePageGuessBar::CCodePageGuessBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("IDC_CODE_PAGE_GUESS"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(tr("Code page guess"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("IDC_CODE_PAGE_GUESS_TEXT"));
    m_text->setWordWrap(true);
    m_switch = new QPushButton(tr("&Switch"), this);
    m_switch->setObjectName(QStringLiteral("IDC_CODE_PAGE_GUESS_SWITCH"));
    m_dismiss = new QPushButton(tr("&Dismiss"), this);
    m_dismiss->setObjectName(QStringLiteral("IDC_CODE_PAGE_GUESS_DISMISS"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_switch);
    layout->addWidget(m_dismiss);
    // Switch hides the bar only once the switch is made: it can still be
    // cancelled when the text box holds unapplied text.
    connect(m_switch, &QPushButton::clicked, this, &CCodePageGuessBar::switchChosen);
    connect(m_dismiss, &QPushButton::clicked, this, &QWidget::hide);
    // An explicit hide keeps the bar out of sight when its parent is shown.
    hide();
}

// Replaces an earlier guess, and brings the bar back if it was dismissed.
void CCodePageGuessBar::ShowGuess(CodePage guess)
{
    m_text->setText(tr("The texts look like %1.").arg(CodePageLabel(guess)));
    show();
}

QString CCodePageGuessBar::Text() const { return m_text->text(); }

} // namespace kavrin
