#pragma once

#include <QObject>

class QAction;
class QMainWindow;

namespace kavrin {

class CFormStatusBar;
class CKavrinStrEditDoc;
class CKavrinStrEditView;
class CStringListDock;

// The bars around the form that the user switches on: the string list dock
// (View, String List; Ctrl+L shows it with the focus in its filter) and the
// status bar (View, Status Bar). Both are off at the first start, so that the
// window opens as it always has; once the user switches one, the choice (and
// the list's side) is kept in the profile. The frame grows by the list's
// width when the list is shown beside the form.
class CWindowBars : public QObject {
    Q_OBJECT
public:
    CWindowBars(QMainWindow& frame, CKavrinStrEditDoc& document, CKavrinStrEditView& form);
    ~CWindowBars() override;

    [[nodiscard]] CStringListDock& ListDock() const { return *m_dock; }
    [[nodiscard]] CFormStatusBar& StatusBar() const { return *m_statusBar; }

    // The menu items' actions, checked while their bar is shown.
    void SetActions(QAction* stringList, QAction* statusBar);
    // The bars as the profile keeps them; none shown when it keeps nothing.
    void RestoreFromProfile();
    void OnViewStringList();
    void OnViewStatusBar();
    void OnFocusFilter();
    // After every New and Open.
    void OnInitialUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowList(bool show);
    void Store() const;

    QMainWindow& m_frame;
    CStringListDock* m_dock = nullptr;
    CFormStatusBar* m_statusBar = nullptr;
    QAction* m_listAction = nullptr;
    QAction* m_statusAction = nullptr;
};

} // namespace kavrin
