/*
 * Builds one action per code page in an exclusive group, each carrying its page's number as data.
 * A click sends that number out as codePageChosen, and ShowChoice later sets the check mark to the
 * page in use.
 */
#include "CodePageMenu.h"

#include "FormText.h"

#include <QActionGroup>

namespace kavrin {

CCodePageMenu::CCodePageMenu(QWidget* parent) : QMenu(QStringLiteral("&Code Page"), parent)
{
    setObjectName(QStringLiteral("CodePageMenu"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const CodePage page : CodePage::All()) {
        QAction* action = addAction(CodePageLabel(page));
        action->setObjectName(QStringLiteral("ID_CODE_PAGE_WINDOWS_%1").arg(page.Number()));
        action->setCheckable(true);
        action->setData(page.Number());
        m_group->addAction(action);
    }
    // The group checks the action itself; the choice may still be cancelled
    // (unapplied text), and then ShowChoice checks the code page in use again.
    connect(m_group, &QActionGroup::triggered, this,
            [this](QAction* action) { emit codePageChosen(action->data().toInt()); });
    addSeparator();
    m_useForNewFiles = addAction(QStringLiteral("Use for New Files"));
    m_useForNewFiles->setObjectName(QStringLiteral("ID_CODE_PAGE_USE_FOR_NEW_FILES"));
    connect(m_useForNewFiles, &QAction::triggered, this, &CCodePageMenu::useForNewFilesChosen);
}

QAction* CCodePageMenu::ActionOf(CodePage page) const
{
    for (QAction* action : m_group->actions())
        if (action->data().toInt() == page.Number())
            return action;
    return nullptr;
}

void CCodePageMenu::ShowChoice(CodePage current, CodePage forNewFiles)
{
    // Checking an action unchecks the others of the group but does not emit triggered, so showing
    // a choice does not announce it again. current must be one of CodePage::All(), because
    // ActionOf returns null for a page without an action.
    ActionOf(current)->setChecked(true);
    m_useForNewFiles->setEnabled(current != forNewFiles);
}

} // namespace kavrin
