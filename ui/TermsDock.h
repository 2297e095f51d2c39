#pragma once

#include "Glossary.h"

#include <QDockWidget>

#include <vector>

class QLabel;
class QTreeWidget;

namespace kavrin {

// The dock "Terms" (IDD_TERMS_DOCK): the glossary's terms that stand in the
// shown string's original, in the list IDC_TERMS in the order they stand
// there, numbered 1 to 9 for Ctrl+Shift+1 ... Ctrl+Shift+9: the term, its
// translation and its note. A double click takes a term (taken()).
class CTermsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CTermsDock(QWidget* parent = nullptr);

    void Show(std::vector<GlossaryTerm> terms);
    // No terms, with the reason in their place.
    void ShowNothing(const QString& why);
    [[nodiscard]] const std::vector<GlossaryTerm>& Terms() const { return m_terms; }
    [[nodiscard]] QTreeWidget& List() const { return *m_list; }
    [[nodiscard]] QString Note() const;

signals:
    // Term number (from 0) was double-clicked.
    void taken(int number);

private:
    QTreeWidget* m_list = nullptr;
    QLabel* m_note = nullptr;
    std::vector<GlossaryTerm> m_terms;
};

} // namespace kavrin
