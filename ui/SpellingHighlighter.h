#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace kavrin {

class CSpellingSession;

// Underlines the misspelt words of the text box with the style's
// spell-check underline, line by line as the text changes; nothing while
// the session has no handle (spelling off, no dictionary).
class CSpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    CSpellingHighlighter(QTextDocument* document, CSpellingSession& session);

    [[nodiscard]] static QTextCharFormat MisspeltFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    CSpellingSession& m_session;
};

} // namespace kavrin
