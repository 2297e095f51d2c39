#pragma once

#include <QObject>

class QAction;
class QMainWindow;

namespace kavrin {

class CFormStatusFields;
class CKavrinStrEditDoc;
class CKavrinStrEditView;
class CStringListDock;

// What stands around the form: the string list dock (View, String List;
// Ctrl+L shows it with the focus in its filter) and the form's fields in the
// window's status bar. The list is off at the first start, so that the window
// opens as it always has; once the user switches it, the choice and the
// list's side are kept in the profile. The frame grows by the list's width
// when the list is shown beside the form.
class CWindowBars : public QObject {
    Q_OBJECT
public:
    CWindowBars(QMainWindow& frame, CKavrinStrEditDoc& document, CKavrinStrEditView& form);
    ~CWindowBars() override;

    [[nodiscard]] CStringListDock& ListDock() const { return *m_dock; }
    [[nodiscard]] CFormStatusFields& StatusFields() const { return *m_statusFields; }

    // The menu item's action, checked while the list is shown.
    void SetAction(QAction* stringList);
    // The list as the profile keeps it; not shown when it keeps nothing.
    void RestoreFromProfile();
    void OnViewStringList();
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
    CFormStatusFields* m_statusFields = nullptr;
    QAction* m_listAction = nullptr;
};

} // namespace kavrin
