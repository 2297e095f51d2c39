#pragma once

#include "TextQuery.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace kavrin {

class CKavrinStrEditDoc;
class CKavrinStrEditView;
class CTableHistory;

// Find and replace over the stored texts of the table, and Go To Pair. Each
// shows what it finds in the form as GoTo would, with the match selected in
// the text box; each first asks about unapplied text in the box ("Apply the
// changes to the shown string?"), and Cancel stops it.
class CStringFinder : public QObject {
    Q_OBJECT
public:
    CStringFinder(CKavrinStrEditDoc& document, CTableHistory& history, CKavrinStrEditView& form,
                  QObject* parent = nullptr);

    void SetQuery(const QString& text, SearchOptions options);
    void SetReplacement(const QString& text) { m_strReplacement = text.toStdU16String(); }
    [[nodiscard]] bool HasQuery() const { return !m_query.Text().empty(); }

    // The next (or previous) match from the text box's selection on, round
    // the end of the table. False when there is none (or on Cancel).
    bool FindNext(bool backwards = false);
    // The selected match of the shown string replaced in its stored text,
    // stored as Apply Changes stores a text; then the next match.
    void Replace();
    // Every match in every string replaced, as one edit (one step to undo),
    // or nothing when any replaced text cannot be stored. Asks nothing but
    // about unapplied text.
    void ReplaceAll();
    // Shows the string a pair names ("@59649:36", "@0xE901:36#2", ...): none
    // when it was shown or the user cancelled, else why not.
    std::optional<QString> GoToPair(const QString& text);

signals:
    // What a command found or did, for the user ("Replaced 31 occurrences in
    // 24 strings.", "Cannot find ...").
    void report(const QString& text);

private:
    [[nodiscard]] bool Ready();
    [[nodiscard]] bool SelectionIsMatch() const;
    // The match in the shown string's text from the shown character from.
    [[nodiscard]] std::optional<ShownMatch> MatchInShown(int from, bool backwards) const;
    // Shows the match in the text box, selected.
    void Select(const ShownMatch& match);
    void NotFound();

    CKavrinStrEditDoc& m_document;
    CTableHistory& m_history;
    CKavrinStrEditView& m_form;
    CTextQuery m_query;
    std::u16string m_strReplacement;
};

} // namespace kavrin
