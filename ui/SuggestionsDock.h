#pragma once

#include "MemoryUnit.h"

#include <QDockWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTreeWidget;

namespace kavrin {

// The dock "Suggestions" (IDD_SUGGESTIONS_DOCK): for the shown string, the
// translation memory's matches of its original text in the list
// IDC_SUGGESTIONS, best first, numbered 1 to 9 for Ctrl+1 ... Ctrl+9: the
// score, the stored source with what differs from this original marked,
// the translation, and where it came from. A double click takes a
// suggestion (taken()).
class CSuggestionsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit CSuggestionsDock(QWidget* parent = nullptr);

    // The matches of original (UTF-8, as the memory holds texts); none
    // looked up yet: the list is empty with the reason in its place.
    void Show(const std::string& original, std::vector<memory::MemoryMatch> matches);
    void ShowNothing(const QString& why);
    [[nodiscard]] const std::vector<memory::MemoryMatch>& Matches() const { return m_matches; }
    [[nodiscard]] QTreeWidget& List() const { return *m_list; }

signals:
    // Suggestion number (from 0) was double-clicked.
    void taken(int number);

private:
    QTreeWidget* m_list = nullptr;
    QLabel* m_note = nullptr;
    std::vector<memory::MemoryMatch> m_matches;
};

} // namespace kavrin
