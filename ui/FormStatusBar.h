#pragma once

#include "View.h"

#include <QStatusBar>

class QLabel;

namespace kavrin {

class CKavrinStrEditDoc;
class CKavrinStrEditView;

// The window's status bar: the shown string's place ("Position 12 · 30,000
// strings"), the text box's length against its typing limit ("23 / 3,000
// characters") and a note while the box holds unapplied text; a message when
// typing meets the limit, and whatever a command reports (ShowReport). Its
// fields are permanent ones, so that a menu item passing over the bar clears
// none of them; other parts of the window add fields of their own with
// AddField.
class CFormStatusBar : public QStatusBar, public CView {
    Q_OBJECT
public:
    CFormStatusBar(CKavrinStrEditDoc& document, CKavrinStrEditView& form, QWidget* parent = nullptr);
    ~CFormStatusBar() override;

    void OnUpdate(CView* sender, UpdateHint hint, void* hintObject) override;
    // A field after the form's own.
    void AddField(QWidget* field) { addPermanentWidget(field); }
    // What a command did, shown for a while.
    void ShowReport(const QString& text);

    [[nodiscard]] QString PlaceText() const;
    [[nodiscard]] QString LengthText() const;
    [[nodiscard]] QString NoteText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void RefreshSoon();

    CKavrinStrEditDoc& m_document;
    CKavrinStrEditView& m_form;
    QLabel* m_place = nullptr;
    QLabel* m_length = nullptr;
    QLabel* m_note = nullptr;
    bool m_bRefreshDue = false;
};

} // namespace kavrin
