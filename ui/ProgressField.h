#pragma once

#include "TableView.h"

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace kavrin {

class CKavrinStrEditDoc;
class CTranslationOriginal;

// How far the translation is, in the window's status bar while an original
// is open (ID_INDICATOR_PROGRESS): "Translated 12,345 of 30,000 (41%)",
// counting the strings the original also has. Hidden while none is open.
class CProgressField : public QObject, public CTableView {
    Q_OBJECT
public:
    CProgressField(CKavrinStrEditDoc& document, CTranslationOriginal& original, QStatusBar& bar);
    ~CProgressField() override;

    void OnUpdate(CView* sender, UpdateHint hint) override;
    void OnTableChanged(const TableChanges& changes) override;

    [[nodiscard]] QString Text() const;

private:
    void Refresh();

    CKavrinStrEditDoc& m_document;
    CTranslationOriginal& m_original;
    QLabel* m_field = nullptr;
};

} // namespace kavrin
