/*
 * Puts spelling entries at the top of the text box's standard context menu. The event filter
 * catches the right click, MenuAt looks for a misspelt word under it, and the entries' actions
 * either edit the box or pass the word to the session. Without a speller the event goes on to the
 * box, and away from a misspelt word the standard menu is shown unchanged.
 */
#include "SpellingMenu.h"

#include "Spelling.h"
#include "SpellingSession.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <optional>

namespace kavrin {

namespace {

// The misspelt word of the block at the cursor's place, as a cursor that
// selects it; none where the place holds no such word.
std::optional<QTextCursor> MisspeltWordAt(const QTextCursor& at, CSpeller& speller)
{
    const QTextBlock block = at.block();
    const std::u16string text = block.text().toStdU16String();
    const auto place = static_cast<std::size_t>(at.positionInBlock());
    for (const WordSpan& word : speller.Misspelled(text)) {
        // Both ends count as inside: a word that starts at 4 and is 5 long matches places 4 to 9,
        // so a click just behind its last letter finds it too.
        if (place < word.start || place > word.start + word.length)
            continue;
        QTextCursor selected(block);
        // The first call sets the anchor as well, and the second moves only the position, which
        // makes the selection. Places in a block are turned into document positions by adding
        // block.position().
        selected.setPosition(block.position() + static_cast<int>(word.start));
        selected.setPosition(block.position() + static_cast<int>(word.start + word.length), QTextCursor::KeepAnchor);
        return selected;
    }
    return std::nullopt;
}

} // namespace

CSpellingMenu::CSpellingMenu(QPlainTextEdit& textBox, CSpellingSession& session)
    : QObject(&textBox), m_textBox(textBox), m_session(session)
{
    // The viewport, not the box itself, receives the mouse's context menu events, and their
    // positions are in its coordinates, as cursorForPosition expects.
    m_textBox.viewport()->installEventFilter(this);
}

QMenu* CSpellingMenu::MenuAt(const QPoint& pos)
{
    QMenu* menu = m_textBox.createStandardContextMenu(pos);
    CSpeller* speller = m_session.Speller();
    const std::optional<QTextCursor> word = speller ? MisspeltWordAt(m_textBox.cursorForPosition(pos), *speller)
                                                    : std::nullopt;
    if (!word)
        return menu;
    const QString spelt = word->selectedText();
    // The new entries go in front of this action. In an empty menu it is null, and inserting
    // before null appends.
    QAction* first = menu->actions().value(0);
    QList<QAction*> added;
    for (const std::u16string& suggestion : speller->Suggest(spelt.toStdU16String(), kSuggestions)) {
        auto* action = new QAction(QString::fromStdU16String(suggestion), menu);
        action->setObjectName(QStringLiteral("ID_SPELLING_SUGGESTION"));
        // The lambda keeps its own copy of the cursor, as the local one is gone when the entry is
        // chosen. Inserting over its selection replaces the word.
        connect(action, &QAction::triggered, this, [this, word = *word, text = action->text()]() mutable {
            // One edit of the box: its undo takes the suggestion back.
            word.insertText(text);
            m_textBox.setTextCursor(word);
        });
        added << action;
    }
    if (added.isEmpty()) {
        auto* none = new QAction(tr("(No Suggestions)"), menu);
        none->setEnabled(false);
        added << none;
    }
    auto* add = new QAction(tr("&Add to Dictionary"), menu);
    add->setObjectName(QStringLiteral("ID_SPELLING_ADD_TO_DICTIONARY"));
    connect(add, &QAction::triggered, this, [this, spelt] { m_session.AddToDictionary(spelt); });
    auto* ignore = new QAction(tr("I&gnore All"), menu);
    ignore->setObjectName(QStringLiteral("ID_SPELLING_IGNORE_ALL"));
    connect(ignore, &QAction::triggered, this, [this, spelt] { m_session.IgnoreAll(spelt); });
    added << add << ignore;
    menu->insertActions(first, added);
    menu->insertSeparator(first);
    return menu;
}

bool CSpellingMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !m_session.Speller())
        return QObject::eventFilter(watched, event);
    auto* click = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = MenuAt(click->pos());
    // popup returns at once, so the menu must outlive this method and deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(click->globalPos());
    return true;
}

} // namespace kavrin
