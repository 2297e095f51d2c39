#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;

namespace kavrin {

class CFormStatusFields;
class CKavrinStrEditDoc;
class CKavrinStrEditView;
class CProgressField;
class CStringListDock;
class CStringListModel;
class CTranslationOriginal;

// What stands around the form: the string list dock (View, String List;
// Ctrl+L shows it with the focus in its filter) and the form's fields in the
// window's status bar. The list is off at the first start, so that the window
// opens as it always has; once the user switches it, the choice and the
// list's side are kept in the profile. The frame grows by the list's width
// when the list is shown beside the form. The dock is made the first time it
// is wanted; its model follows the document from the start.
class CWindowBars : public QObject {
    Q_OBJECT
public:
    CWindowBars(QMainWindow& frame, CKavrinStrEditDoc& document, CKavrinStrEditView& form,
                CTranslationOriginal& original);
    ~CWindowBars() override;

    // The dock, made (hidden) if it has not been wanted yet.
    [[nodiscard]] CStringListDock& ListDock();
    [[nodiscard]] CStringListModel& ListModel() const { return *m_model; }
    [[nodiscard]] CFormStatusFields& StatusFields() const { return *m_statusFields; }

    // The menu item's action, checked while the list is shown.
    void SetAction(QAction* stringList);
    // The list as the profile keeps it; not shown when it keeps nothing.
    void RestoreFromProfile();
    void OnViewStringList();
    void OnFocusFilter();
    // The list shown with its filter set to query (a command's "show them").
    void ShowFiltered(const QString& query);
    // After every New and Open.
    void OnInitialUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowList(bool show);
    // The room a list docked beside the form takes: its width and the
    // separator's.
    [[nodiscard]] int DockedWidth() const;
    // The frame gives back what it grew by when the list was shown.
    void ShrinkBy(int width);
    void Store() const;
    [[nodiscard]] bool ListShown() const;

    QMainWindow& m_frame;
    CKavrinStrEditView& m_form;
    CStringListModel* m_model = nullptr;
    QPointer<CStringListDock> m_dock;               // none until first wanted
    Qt::DockWidgetArea m_side = Qt::RightDockWidgetArea; // where it goes then
    CFormStatusFields* m_statusFields = nullptr;
    CProgressField* m_progress = nullptr;
    QAction* m_listAction = nullptr;
    int m_nGrownBy = 0; // what the frame grew by when it last showed the list
};

} // namespace kavrin
