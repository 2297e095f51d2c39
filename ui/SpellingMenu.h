#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QPlainTextEdit;

namespace kavrin {

class CSpellingSession;

// The text box's right-click menu while spelling is on: over a misspelt
// word, up to eight of the dictionary's suggestions (one chosen takes the
// word's place as typing does, so that Undo takes it back), "Add to
// Dictionary" and "Ignore All", then the box's own menu.
class CSpellingMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kSuggestions = 8;

    CSpellingMenu(QPlainTextEdit& textBox, CSpellingSession& session);

    // The menu for a right click at pos (in the box's viewport); the caller
    // owns it.
    [[nodiscard]] QMenu* MenuAt(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& m_textBox;
    CSpellingSession& m_session;
};

} // namespace kavrin
