/*
 * Keeps a dock of glossary terms in step with the string on show and types a chosen term's
 * translation into the form. Changes in the form, the original or the glossary lead to Refresh,
 * which either shows a message naming what is still needed or fills the dock and records the
 * position it did so for. Take answers the dock and the numbered shortcuts, and types only while
 * that recorded position is still the current one.
 */
#include "TermsCommands.h"

#include "DockSwitch.h"
#include "KavrinStrEditView.h"
#include "OpenStringFile.h"
#include "StringTextEdit.h"
#include "TermsDock.h"

#include <QAction>
#include <QMainWindow>

namespace kavrin {

namespace {
const QString kShownKey = QStringLiteral("Settings/Terms");
} // namespace

CTermsCommands::CTermsCommands(QMainWindow& frame, COpenStringFile& file, CKavrinStrEditView& form)
    : QObject(&frame), m_file(file), m_form(form)
{
    m_dock = new CTermsDock(&frame);
    frame.addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    m_switch = new CDockSwitch(*m_dock, kShownKey, [this] { Refresh(); });
    connect(m_dock, &CTermsDock::taken, this, &CTermsCommands::Take);
    connect(&form, &CKavrinStrEditView::recordShown, this, [this] { Refresh(); });
    CTranslationOriginal& original = file.Original();
    connect(&original, &CTranslationOriginal::statesKnown, this, [this] { Refresh(); });
    connect(&original, &CTranslationOriginal::closed, this, [this] { Refresh(); });
    connect(&file.Glossary(), &CFileGlossary::changed, this, [this] { Refresh(); });

    // n is the digit on the key and n - 1 the index Take expects: Ctrl+Shift+3 takes the term at
    // index 2. A shortcut works only once its action belongs to a widget, hence addAction.
    for (int n = 1; n <= kNumberedTerms; ++n) {
        auto* take = new QAction(&frame);
        take->setObjectName(QStringLiteral("ID_EDIT_INSERT_TERM_%1").arg(n));
        // Qt matches a shortcut on the key and its modifiers, and offers the
        // unshifted key of Shift+digit too, so the digit's key is found
        // whatever text the keyboard gives it.
        take->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | static_cast<Qt::Key>(Qt::Key_0 + n)));
        connect(take, &QAction::triggered, this, [this, n] { Take(n - 1); });
        frame.addAction(take);
    }
}

void CTermsCommands::SetAction(QAction* viewTerms) { m_switch->SetAction(viewTerms); }

void CTermsCommands::RestoreFromProfile() { m_switch->RestoreFromProfile(); }

void CTermsCommands::OnViewTerms() { m_switch->Toggle(); }

void CTermsCommands::Refresh()
{
    if (m_dock->isHidden())
        return;
    // Forgotten before the checks, so that after an early return with a message Take has no
    // position to match and types nothing.
    m_shown.reset();
    const CFileGlossary& glossary = m_file.Glossary();
    if (!glossary.IsOpen()) {
        m_dock->ShowNothing(tr("Open a glossary for this file with Tools, Glossary..."));
        return;
    }
    if (!m_file.Original().IsOpen()) {
        m_dock->ShowNothing(tr("The terms are looked for in the original: open it with File, Open Original..."));
        return;
    }
    if (!m_file.Original().States()) {
        m_dock->ShowNothing(tr("Reading the original..."));
        return;
    }
    const std::optional<std::uint32_t> position = m_form.CurrentPosition();
    const std::optional<std::u16string> original = position ? m_file.Original().OriginalText(*position) : std::nullopt;
    if (!original || original->empty()) {
        m_dock->ShowNothing(position ? tr("The original has no text for this string.") : tr("No string is shown."));
        return;
    }
    // Terms is dereferenced only after the IsOpen check above.
    const CGlossaryTerms& terms = *glossary.Terms();
    std::vector<GlossaryTerm> found;
    for (const std::size_t term : terms.TermsIn(*original))
        found.push_back(terms.Terms().terms[term]);
    m_shown = position;
    m_dock->Show(std::move(found));
}

void CTermsCommands::Take(int number)
{
    // The form can have moved to another string since the last Refresh. The number is an index:
    // with two terms listed, 0 and 1 pass and 2 is refused, as is a negative one.
    if (m_dock->isHidden() || !m_shown || m_form.CurrentPosition() != m_shown || number < 0
        || static_cast<std::size_t>(number) >= m_dock->Terms().size())
        return;
    m_form.TextBox()->TypeText(QString::fromStdString(m_dock->Terms()[static_cast<std::size_t>(number)].target));
    m_form.FocusText();
}

} // namespace kavrin
