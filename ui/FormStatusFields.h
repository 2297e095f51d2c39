#pragma once

#include "TableView.h"

#include <QObject>

class QLabel;
class QStatusBar;

namespace kavrin {

class CKavrinStrEditDoc;
class CKavrinStrEditView;

// The form's fields in the window's status bar: the shown string's place
// ("Position 12 · 30,000 strings"), the text box's length against its typing
// limit ("23 / 3,000 characters") and a note while the box holds unapplied
// text; a message when typing meets the limit, and whatever a command reports
// (ShowReport). They are permanent fields, so that a menu item passing over
// the bar clears none of them.
class CFormStatusFields : public QObject, public CTableView {
    Q_OBJECT
public:
    CFormStatusFields(CKavrinStrEditDoc& document, CKavrinStrEditView& form, QStatusBar& bar);
    ~CFormStatusFields() override;

    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;
    // What a command did, shown for a while while the bar is shown; false
    // when the bar is hidden and nobody would see it.
    bool ShowReport(const QString& text);
    // A report the user must see: in the bar, or in a message box while the
    // bar is hidden.
    void Tell(const QString& text);

    [[nodiscard]] QString PlaceText() const;
    [[nodiscard]] QString LengthText() const;
    [[nodiscard]] QString NoteText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    // A report too long for the room beside the fields has the whole bar
    // while it shows: the fields step aside and come back after it.
    void MakeRoomFor(const QString& message);
    void RefreshSoon();

    CKavrinStrEditDoc& m_document;
    CKavrinStrEditView& m_form;
    QStatusBar& m_bar;
    QLabel* m_place = nullptr;
    QLabel* m_length = nullptr;
    QLabel* m_note = nullptr;
    bool m_bRefreshDue = false;
};

} // namespace kavrin
