#pragma once

#include "CodePage.h"

#include <QMenu>

class QActionGroup;

namespace kavrin {

// View, Code Page: one checkable action per code page, named by its language
// ("Cyrillic (Windows-1251)", object name ID_CODE_PAGE_WINDOWS_1251), and
// "Use for New Files", which makes the checked one the code page of files
// never opened before.
class CCodePageMenu : public QMenu {
    Q_OBJECT
public:
    explicit CCodePageMenu(QWidget* parent = nullptr);

    [[nodiscard]] QAction* ActionOf(CodePage page) const;
    [[nodiscard]] QAction* UseForNewFilesAction() const { return m_useForNewFiles; }
    // Checks the action of current; "Use for New Files" is offered only when
    // current is not already the code page for new files.
    void ShowChoice(CodePage current, CodePage forNewFiles);

signals:
    // The user chose the code page of this number.
    void codePageChosen(int number);
    void useForNewFilesChosen();

private:
    QActionGroup* m_group = nullptr;
    QAction* m_useForNewFiles = nullptr;
};

} // namespace kavrin
