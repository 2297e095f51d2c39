#include "GoToPairDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kavrin {

CGoToPairDialog::CGoToPairDialog(Go go, QWidget* parent) : QDialog(parent), m_go(std::move(go))
{
    setObjectName(QStringLiteral("IDD_GOTO_PAIR"));
    setWindowTitle(tr("Go To Pair"));
    m_pair = new QLineEdit(this);
    m_pair->setObjectName(QStringLiteral("IDC_PAIR"));
    m_pair->setPlaceholderText(QStringLiteral("@59649:36"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("IDC_PAIR_MESSAGE"));
    m_message->setWordWrap(true);
    // Wide enough that a message reads in two or three lines, not one word a line.
    m_message->setMinimumWidth(m_message->fontMetrics().averageCharWidth() * 40);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout;
    form->addRow(tr("&Identifier pair:"), m_pair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGoToPairDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGoToPairDialog::reject);
}

void CGoToPairDialog::accept()
{
    const std::optional<QString> refusal = m_go(m_pair->text());
    if (!refusal) {
        QDialog::accept();
        return;
    }
    m_message->setText(*refusal);
    // The dialog grows to the message: a word-wrapped line would otherwise
    // keep the one line's height it had while empty.
    layout()->activate();
    adjustSize();
    m_pair->setFocus();
    m_pair->selectAll();
}

} // namespace kavrin
