#include "CodePageMenu.h"

#include "FormText.h"

#include <QActionGroup>

namespace kavrin {

namespace {
// The menu's items, each with an access key of its own; elsewhere a code page
// is named without one.
QString MenuText(CodePage page)
{
    switch (page.Number()) {
    case 1250: return CCodePageMenu::tr("&Central European (Windows-1250)");
    case 1251: return CCodePageMenu::tr("C&yrillic (Windows-1251)");
    case 1252: return CCodePageMenu::tr("&Western European (Windows-1252)");
    case 1253: return CCodePageMenu::tr("&Greek (Windows-1253)");
    case 1254: return CCodePageMenu::tr("&Turkish (Windows-1254)");
    case 1255: return CCodePageMenu::tr("&Hebrew (Windows-1255)");
    case 1256: return CCodePageMenu::tr("&Arabic (Windows-1256)");
    case 1257: return CCodePageMenu::tr("&Baltic (Windows-1257)");
    case 1258: return CCodePageMenu::tr("&Vietnamese (Windows-1258)");
    default: return CodePageLabel(page);
    }
}
} // namespace

CCodePageMenu::CCodePageMenu(QWidget* parent) : QMenu(tr("&Code Page"), parent)
{
    setObjectName(QStringLiteral("CodePageMenu"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const CodePage page : CodePage::All()) {
        QAction* action = addAction(MenuText(page));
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
    m_useForNewFiles = addAction(tr("Use for &New Files"));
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
