/*
 * Underlines the words the session's speller reports in each block, and goes over the whole
 * document again whenever the session signals a change.
 */
#include "SpellingHighlighter.h"

#include "Spelling.h"
#include "SpellingSession.h"

namespace kavrin {

CSpellingHighlighter::CSpellingHighlighter(QTextDocument* document, CSpellingSession& session)
    : QSyntaxHighlighter(document), m_session(session)
{
    connect(&m_session, &CSpellingSession::changed, this, &QSyntaxHighlighter::rehighlight);
}

QTextCharFormat CSpellingHighlighter::MisspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void CSpellingHighlighter::highlightBlock(const QString& text)
{
    CSpeller* speller = m_session.Speller();
    // The base class drops a block's old formats before this call, so returning here also removes
    // underlines left from when spelling was on.
    if (!speller)
        return;
    const QTextCharFormat misspelt = MisspeltFormat();
    for (const WordSpan& word : speller->Misspelled(text.toStdU16String()))
        setFormat(static_cast<int>(word.start), static_cast<int>(word.length), misspelt);
}

} // namespace kavrin
