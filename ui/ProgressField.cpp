/*
 * Keeps one status bar label in step with the original and the document. The original's signals
 * and the document's view calls all lead to Refresh, which builds the text anew from the current
 * state, so no count is carried from one update to the next.
 */
#include "ProgressField.h"

#include "KavrinStrEditDoc.h"
#include "TranslationOriginal.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>

namespace kavrin {

CProgressField::CProgressField(CKavrinStrEditDoc& document, CTranslationOriginal& original, QStatusBar& bar)
    : QObject(&bar), m_document(document), m_original(original)
{
    m_field = new QLabel(&bar);
    m_field->setObjectName(QStringLiteral("ID_INDICATOR_PROGRESS"));
    bar.insertPermanentWidget(0, m_field);
    // Undone by RemoveView in the destructor, so the document must outlive this field, which the
    // status bar owns as its parent.
    m_document.AddView(this);
    for (auto signal : {&CTranslationOriginal::reading, &CTranslationOriginal::opened, &CTranslationOriginal::closed,
                        &CTranslationOriginal::statesKnown})
        connect(&m_original, signal, this, &CProgressField::Refresh);
    connect(&m_original, &CTranslationOriginal::failed, this, &CProgressField::Refresh);
    Refresh();
}

CProgressField::~CProgressField() { m_document.RemoveView(this); }

void CProgressField::OnUpdate(CView* /*sender*/, UpdateHint /*hint*/) { Refresh(); }

// The states have followed the edit already: the original is the
// document's first view.
void CProgressField::OnTableChanged(const TableChanges& /*changes*/) { Refresh(); }

QString CProgressField::Text() const
{
    // Asked before IsOpen, so the reading message shows whether or not an original counts as open
    // meanwhile.
    if (m_original.Reading())
        return tr("Reading the original\u2026");
    if (!m_original.IsOpen())
        return {};
    const CTranslationStates* states = m_original.States();
    if (!states)
        return tr("Checking against the original\u2026");
    const TranslationCounts& counts = states->Counts();
    const std::size_t inOriginal = counts.translated + counts.untranslated;
    // Integer division rounds down: 12,345 of 30,000 gives 41, and 299 of 300 gives 99, so 100
    // appears only when nothing is untranslated. The test for 0 avoids a division by zero.
    const std::size_t percent = inOriginal == 0 ? 0 : counts.translated * 100 / inOriginal;
    const QLocale locale;
    return tr("Translated %1 of %2 (%3%)")
        .arg(locale.toString(static_cast<qulonglong>(counts.translated)),
             locale.toString(static_cast<qulonglong>(inOriginal)), QString::number(percent));
}

void CProgressField::Refresh()
{
    const QString text = Text();
    m_field->setText(text);
    m_field->setVisible(!text.isEmpty());
}

} // namespace kavrin
