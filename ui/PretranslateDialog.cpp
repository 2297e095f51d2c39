/*
 * Asks whether fuzzy matches are to be taken too, and from which score. The check box switches the
 * score field on and off, and MinScore turns the two into a single number once the dialog is
 * accepted. The dialog itself changes no string.
 */
#include "PretranslateDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kavrin {

CPretranslateDialog::CPretranslateDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_PRETRANSLATE"));
    setWindowTitle(tr("Pre-translate"));
    auto* layout = new QVBoxLayout(this);
    auto* what = new QLabel(tr("Every untranslated string that the translation memory holds its original text "
                               "for takes the most recently used translation of it."),
                            this);
    what->setWordWrap(true);
    layout->addWidget(what);
    m_fuzzy = new QCheckBox(tr("Also take &fuzzy matches, to be reviewed"), this);
    m_fuzzy->setObjectName(QStringLiteral("IDC_PRETRANSLATE_FUZZY"));
    layout->addWidget(m_fuzzy);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("From a &score of:"), this);
    m_score = new QSpinBox(this);
    m_score->setObjectName(QStringLiteral("IDC_PRETRANSLATE_SCORE"));
    // Ends at 99, so that a fuzzy score never equals the 100 that stands for exact matches only.
    m_score->setRange(50, 99);
    m_score->setValue(kDefaultFuzzyScore);
    m_score->setSuffix(QStringLiteral(" %"));
    // Done by hand to match the unticked box, as toggled is sent only when the box changes.
    m_score->setEnabled(false);
    label->setBuddy(m_score);
    row->addWidget(label);
    row->addWidget(m_score);
    row->addStretch(1);
    layout->addLayout(row);
    connect(m_fuzzy, &QCheckBox::toggled, m_score, &QSpinBox::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Pre-translate"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// With the box ticked and the field at 85 this gives 85. Unticked it gives 100, whatever the
// disabled field still holds.
int CPretranslateDialog::MinScore() const { return m_fuzzy->isChecked() ? m_score->value() : 100; }

} // namespace kavrin
