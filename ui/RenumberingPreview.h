#pragma once

#include <QCoreApplication>

#include "TableEdit.h"

#include <QString>

#include <cstddef>

class QPushButton;
class QWidget;

namespace kavrin {

class CStringTable;

// Insert and Remove give the added strings behind them new pairs, by which
// other game files find those strings. Before either is clicked, its button
// says how many it would renumber (in the status bar, as the button's
// status tip) and which pairs (its tool tip); the first such edit of a
// session asks once whether to go on.
class CRenumberingPreview {
    Q_DECLARE_TR_FUNCTIONS(CRenumberingPreview)

public:
    CRenumberingPreview(QPushButton& insert, QPushButton& remove) : m_insert(insert), m_remove(remove) {}

    // The current string is at cur: what Insert and Remove would renumber there.
    void Update(const CStringTable& table, std::size_t cur);
    // No string is shown.
    void Clear();

    // Before `edit`, planned on `table`, is applied: true when it renumbers
    // nothing, when the question was answered this session or is switched
    // off, or when the user says to go on.
    bool Confirm(const CStringTable& table, const TableEdit& edit, QWidget* parent);

    // The profile's "Don't ask again".
    [[nodiscard]] static bool AskBeforeRenumbering();
    static void SetAskBeforeRenumbering(bool ask);

    // "Insert renumbers 1,204 added strings"; empty when the count is 0.
    [[nodiscard]] static QString StatusText(const QString& edit, std::size_t count);

private:
    QPushButton& m_insert;
    QPushButton& m_remove;
    bool m_asked = false;
};

} // namespace kavrin
