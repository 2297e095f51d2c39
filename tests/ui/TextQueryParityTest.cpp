// The model's search against the window toolkit's regular expressions, with
// the options the editor gave them before the search moved to the model:
// the same matches, groups, replaced texts, messages and byte classes.
#include "CodePage.h"
#include "FormText.h"
#include "RecordText.h"
#include "RegexPattern.h"
#include "TextQuery.h"

#include <QRegularExpression>
#include <QtTest>

using namespace kavrin;

namespace {

// With Unicode properties on, \w, \d and \b go by the Unicode classes and not by ASCII alone,
// which the rows with accented, Greek and Arabic text depend on.
QRegularExpression ToolkitRegex(const QString& pattern, bool caseless)
{
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (caseless)
        flags |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, flags);
}

// Every match as "start-end" and each group as "start-end" (-1 where it
// took no part), one match a string.
QStringList ToolkitMatches(const QRegularExpression& regex, const QString& subject)
{
    // For (a)|(b) on "abc" the list is "0-1 0-1 -1--1" and "1-2 -1--1 1-2": the whole match first,
    // then the two groups.
    QStringList matches;
    for (QRegularExpressionMatchIterator it = regex.globalMatch(subject); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringList groups;
        // captureCount leaves out group 0, the whole match, so the loop runs up to and including
        // the count.
        for (int group = 0; group <= regex.captureCount(); ++group)
            groups << QStringLiteral("%1-%2").arg(match.capturedStart(group)).arg(match.capturedEnd(group));
        matches << groups.join(u' ');
    }
    return matches;
}

qsizetype ToolkitMatchCount(const QRegularExpression& regex, const QString& subject)
{
    qsizetype count = 0;
    // next() in the loop header is what moves the iterator on; its result is not needed for a
    // count.
    for (QRegularExpressionMatchIterator it = regex.globalMatch(subject); it.hasNext(); it.next())
        ++count;
    return count;
}

// The name is passed with its size, so it need not end in a NUL.
QString NameOf(CodePage page) { return QString::fromLatin1(page.Name().data(), static_cast<qsizetype>(page.Name().size())); }

// Writes the model's matches in the same form as ToolkitMatches, so that the two lists can be
// compared as they are. Offsets count UTF-16 units on both sides.
QStringList ModelMatches(const CRegexPattern& regex, const QString& text)
{
    const std::u16string subject = text.toStdU16String();
    // The toolkit reports -1 for a group that took no part, the model npos.
    const auto offset = [](std::size_t at) { return at == RegexMatch::npos ? -1 : static_cast<qsizetype>(at); };
    QStringList matches;
    // Next is given the previous match as well as the subject, since the step after an empty match
    // differs from the step after one with characters.
    for (std::optional<RegexMatch> match = regex.Match(subject); match; match = regex.Next(subject, *match)) {
        QStringList groups;
        for (const RegexMatch::Span& group : match->groups)
            groups << QStringLiteral("%1-%2").arg(offset(group.start)).arg(offset(group.end));
        matches << groups.join(u' ');
    }
    return matches;
}

// The query as the editor compiled it before: the whole-word wrap, Unicode
// properties, case ignored unless it counts.
QRegularExpression EditorRegex(const QString& text, bool matchCase, bool wholeWord)
{
    // Without the group, sword|axe would become \bsword|axe\b, with one boundary for each word.
    // The group does not capture, so the numbers of the query's own groups stay the same for
    // back-references.
    return ToolkitRegex(wholeWord ? QStringLiteral("\\b(?:%1)\\b").arg(text) : text, !matchCase);
}

// The code page's byte classes as the editor worked them out before, from
// the toolkit's characters.
ByteClasses ToolkitByteClasses(CodePage page)
{
    // Starts from the plain classes. The word flag is then set anew for each of the 256 bytes, the
    // fold only where a folded byte exists.
    ByteClasses classes = ByteClasses::Plain();
    for (unsigned i = 0; i < 256; ++i) {
        const char byte = static_cast<char>(i);
        // Going through the form's text gives the character the user sees for the byte, which is
        // what the toolkit searched.
        const QChar ch = TextForForm(std::string_view(&byte, 1), page)[0];
        classes.word[i] = ch.isLetterOrNumber() || ch == u'_';
        const EncodeResult folded = TextFromForm(QString(ch.toCaseFolded()), page);
        // A character may fold to one that the page lacks: in Windows-1252 the micro sign 0xB5
        // folds to the Greek mu. Such a byte keeps the fold it had from Plain.
        if (folded.ok() && folded.bytes.size() == 1)
            classes.fold[i] = static_cast<unsigned char>(folded.bytes[0]);
    }
    return classes;
}

} // namespace

// The toolkit's results are worked out afresh in each test and not written down as constants, so
// the rows hold only input. A new row needs no expected value, but it shows only that the two
// sides agree.
class TextQueryParityTest : public QObject {
    Q_OBJECT
private slots:
    void patternsMatchAndReplaceAsTheToolkits_data();
    void patternsMatchAndReplaceAsTheToolkits();
    void queriesFindAndReplaceAsTheEditorDid_data();
    void queriesFindAndReplaceAsTheEditorDid();
    void byteClassesAreTheToolkitsCharacterClasses();
};

void TextQueryParityTest::patternsMatchAndReplaceAsTheToolkits_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseless");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("with");
    QTest::newRow("plain letters, any case") << "sword" << true << "Sword, SWORD, swordsman" << "axe";
    // The matches are 0-0, 1-4, 4-4 and 5-5. After an empty match the search has to move on by
    // itself or it would find the same one for ever.
    QTest::newRow("empty matches step on") << "a*" << false << "baaac" << "-";
    QTest::newRow("empty pattern") << "" << false << "abc" << "-";
    // The pair takes units 1 and 2, so the step from the empty match at 1 must go to 3 and not
    // between the two halves.
    QTest::newRow("empty matches over a surrogate pair") << "x*" << false << QString::fromUtf8("a\xF0\x9F\x98\x80" "b")
                                                         << "-";
    QTest::newRow("empty matches over CR LF") << "x*" << false << "a\r\nb" << "-";
    // (*CRLF) makes CR LF the pattern's newline, so the step after the empty match at 1 passes
    // both characters and goes on at 3.
    QTest::newRow("empty matches over CR LF as one line break") << "(*CRLF)x*" << false << "a\r\nb" << "-";
    QTest::newRow("lookahead") << "(?=b)" << false << "abab" << "|";
    QTest::newRow("lookbehind") << "(?<=a)b" << false << "abcb" << "B";
    QTest::newRow("groups swapped") << "(\\w+) and (\\w+)" << false << "Sword and shield, axe and club"
                                    << "\\2 and \\1";
    // A group that took no part is replaced by nothing, which gives "[a][b]c".
    QTest::newRow("a group that takes no part") << "(a)|(b)" << false << "abc" << "[\\1\\2]";
    // With one group, \0 and \2 stay as written, and \10 is group 1 followed by a 0.
    QTest::newRow("back-references beyond the groups stay text") << "(a)" << false << "aa" << "\\0\\2\\10\\\\1";
    // Two digits are read together only if so many groups exist. With twelve groups \12 is l, but
    // \13 is group 1 followed by a 3, so the result is "lkaa3!".
    QTest::newRow("two-digit back-reference")
        << "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)" << false << "abcdefghijkl!" << "\\12\\11\\1\\13";
    // No digit can follow the last backslash, so it stays as text.
    QTest::newRow("a backslash at the end") << "b" << false << "abc" << "x\\";
    QTest::newRow("words are letters and digits of any script")
        << "\\w+" << false << QString::fromUtf8("\xD0\x96\xD1\x83\xD0\xBA 42 \xC3\xA9t\xC3\xA9 \xCE\xA3\xCE\xB1\xCF\x82")
        << "<\\0>";
    // The first t follows an accented letter, so there is no boundary before it and only the last
    // t matches. By ASCII rules both would.
    QTest::newRow("word boundaries around accented letters") << "\\bt\\b" << false << QString::fromUtf8("\xC3\xA9t t")
                                                             << "T";
    // The capital, the small and the final sigma are one letter when case is ignored, so the first
    // and last letters of the subject match.
    QTest::newRow("caseless Greek sigma") << QString::fromUtf8("\xCF\x83") << true
                                          << QString::fromUtf8("\xCE\xA3\xCE\xB1\xCF\x82") << "s";
    // The two cases lie on either side of U+00FF, so a fold table for Latin-1 alone would miss the
    // pair.
    QTest::newRow("caseless y with diaeresis") << QString::fromUtf8("\xC3\xBF") << true
                                               << QString::fromUtf8("\xC5\xB8\xC3\xBF") << "y";
    QTest::newRow("digits of another script") << "\\d+" << false << QString::fromUtf8("12\xD9\xA3\xD9\xA4") << "#";
    // Without multiline, ^ holds only at 0 and $ not before the break in the middle, so the
    // matches are 0-1 and 4-5.
    QTest::newRow("dot and anchors without multiline") << "^.|.$" << false << "ab\ncd" << "_";
    QTest::newRow("named group") << "(?<n>o+)" << false << "foo boo" << "[\\1]";
    // In the rows from here on the pattern does not compile. The test ends after comparing the
    // message and the offset, so subject and replacement stay empty.
    QTest::newRow("invalid: unclosed") << "(unclosed" << false << "" << "";
    QTest::newRow("invalid: quantifier out of order") << "a{2,1}" << false << "" << "";
    QTest::newRow("invalid: range out of order") << "[z-a]" << false << "" << "";
    QTest::newRow("invalid: backslash at the end") << "ab\\" << false << "" << "";
    QTest::newRow("invalid: unknown property") << "\\p{Nonsense}" << false << "" << "";
    QTest::newRow("invalid: nothing to repeat") << "a**+" << false << "" << "";
}

void TextQueryParityTest::patternsMatchAndReplaceAsTheToolkits()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseless);
    QFETCH(QString, subject);
    QFETCH(QString, with);
    const QRegularExpression toolkit = ToolkitRegex(pattern, caseless);
    const std::variant<CRegexPattern, RegexError> compiled = CRegexPattern::Compile(pattern.toStdU16String(), caseless);
    QCOMPARE(std::holds_alternative<CRegexPattern>(compiled), toolkit.isValid());
    if (const RegexError* error = std::get_if<RegexError>(&compiled)) {
        QCOMPARE(QString::fromStdString(error->message), toolkit.errorString());
        QCOMPARE(static_cast<qsizetype>(error->offset), toolkit.patternErrorOffset());
        // The variant holds the error here, so the std::get below would throw.
        return;
    }
    const CRegexPattern& regex = std::get<CRegexPattern>(compiled);
    QCOMPARE(static_cast<int>(regex.GroupCount()), toolkit.captureCount());
    const QStringList matches = ToolkitMatches(toolkit, subject);
    QCOMPARE(ModelMatches(regex, subject), matches);
    std::u16string replaced;
    QCOMPARE(static_cast<qsizetype>(regex.ReplaceAll(subject.toStdU16String(), with.toStdU16String(), replaced)),
             matches.size());
    // replace changes the string it is called on, so it works on a copy of the subject.
    QCOMPARE(QString::fromStdU16String(replaced), QString(subject).replace(toolkit, with));
}

void TextQueryParityTest::queriesFindAndReplaceAsTheEditorDid_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("with");
    QTest::newRow("letters, any case") << 1252 << "sw.rd" << false << false << QByteArray("A Sword, a sword.") << "axe";
    QTest::newRow("letters, case counts") << 1252 << "sw.rd" << true << false << QByteArray("A Sword, a sword.")
                                          << "axe";
    QTest::newRow("whole words") << 1252 << "sword|axe" << false << true << QByteArray("swordsman, axe, sword")
                                 << "club";
    // The query has to reach over two stored CR LF pairs in the first place and over one in the
    // second.
    QTest::newRow("over line breaks") << 1252 << "d\\n+C" << false << false << QByteArray("Gold\r\n\r\nCoins, old\r\nCup")
                                      << "d C";
    // The CR LF pair before d is there to tell a line break from a CR or LF that stands alone.
    QTest::newRow("lone CR and LF as their marks") << 1252 << "\\x{240D}|\\x{240A}" << false << false
                                                   << QByteArray("a\rb\nc\r\nd") << " ";
    QTest::newRow("empty matches") << 1252 << "x*" << false << false << QByteArray("ab\r\nc") << "-";
    QTest::newRow("back-references") << 1252 << "(\\w+)-(\\w+)" << false << false << QByteArray("left-right, up-down")
                                     << "\\2-\\1";
    // 0xC6 and 0xE6 are the capital and the small form of the same letter in this page, so the
    // query finds both words.
    QTest::newRow("Cyrillic in any case") << 1251 << QString::fromUtf8("\xD0\xB6\\w*") << false << false
                                          << QByteArray("\xC6\xF3\xEA \xE6\xE8\xEB\xE5\xF2") << "*";
    // The second word has a sigma as its second letter. No word begins there, so only the first
    // word may match.
    QTest::newRow("Greek whole words") << 1253 << QString::fromUtf8("\xCF\x83\\w*") << false << true
                                       << QByteArray("\xD3\xE1\xF2 \xE1\xF3\xF0\xDF\xE4\xE1") << "_";
    QTest::newRow("Turkish dotted and dotless i") << 1254 << "i" << false << false << QByteArray("I\xDD\xFDi") << "-";
    // The new letter is not in Windows-1252, so here the error texts are compared and the bytes
    // are not.
    QTest::newRow("replaced text outside the code page") << 1252 << "o" << false << false << QByteArray("foo")
                                                         << QString::fromUtf8("\xD0\x96");
    // The replacement puts a backslash before the n that is already there, and the form's text
    // reads those two characters as a line break.
    QTest::newRow("replaced text with a backslash before n") << 1252 << "o" << false << false << QByteArray("on")
                                                             << "\\";
}

void TextQueryParityTest::queriesFindAndReplaceAsTheEditorDid()
{
    QFETCH(int, page);
    QFETCH(QString, query);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QByteArray, stored);
    QFETCH(QString, with);
    // The result is used without a test, so a row must name a code page that FromNumber knows.
    const CodePage codePage = *CodePage::FromNumber(page);
    const std::string_view bytes(stored.constData(), static_cast<std::size_t>(stored.size()));
    const CTextQuery model(query.toStdU16String(), {matchCase, wholeWord, true}, codePage);
    const QRegularExpression editor = EditorRegex(query, matchCase, wholeWord);
    QVERIFY(model.Valid() && editor.isValid());
    const QString text = TextForForm(bytes, codePage);
    const auto span = [](const std::optional<ShownMatch>& match) {
        return match ? QStringLiteral("%1+%2").arg(match->start).arg(match->length) : QStringLiteral("none");
    };
    // Tries each offset of the shown text, the one behind the last character included, where an
    // empty match can still be found.
    for (qsizetype from = 0; from <= text.size(); ++from) {
        const QRegularExpressionMatch forward = editor.match(text, from);
        QRegularExpressionMatch backward;
        for (QRegularExpressionMatchIterator it = editor.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch next = it.next();
            // The matches come in order, so the last one that ends at or before the offset is the
            // backward result. In "A Sword, a sword." with any case they end at 7 and 16: from 10
            // the answer is 2+5, from 6 there is none.
            if (next.capturedEnd() > from)
                break;
            backward = next;
        }
        const auto toolkitSpan = [](const QRegularExpressionMatch& match) {
            return match.hasMatch() ? QStringLiteral("%1+%2").arg(match.capturedStart()).arg(match.capturedLength())
                                    : QStringLiteral("none");
        };
        const auto at = static_cast<std::size_t>(from);
        // The model searches the stored bytes but answers with offsets in the shown text, so the
        // spans compare directly with the toolkit's.
        QCOMPARE(span(model.FindIn(bytes, at, false)), toolkitSpan(forward));
        QCOMPARE(span(model.FindIn(bytes, at, true)), toolkitSpan(backward));
    }
    QCOMPARE(model.Matches(MakeRecord(1, 0, bytes)), text.contains(editor));
    const TextReplacement replaced = model.ReplaceIn(bytes, with.toStdU16String());
    const qsizetype count = ToolkitMatchCount(editor, text);
    QCOMPARE(static_cast<qsizetype>(replaced.count), count);
    // The reference replaces in the shown text and encodes afterwards, while the model starts from
    // the stored bytes. Both must end with the same bytes or the same error.
    const EncodeResult expected = TextFromForm(QString(text).replace(editor, with), codePage);
    QCOMPARE(QString::fromStdString(replaced.error), QString::fromStdString(expected.error));
    if (expected.ok())
        QCOMPARE(QByteArray::fromStdString(replaced.bytes), QByteArray::fromStdString(expected.bytes));
}

void TextQueryParityTest::byteClassesAreTheToolkitsCharacterClasses()
{
    for (const CodePage page : CodePage::All()) {
        const ByteClasses toolkit = ToolkitByteClasses(page);
        const ByteClasses& model = ByteClassesOf(page);
        for (unsigned a = 0; a < 256; ++a) {
            QVERIFY2(model.word[a] == toolkit.word[a], qPrintable(QStringLiteral("%1 0x%2").arg(NameOf(page)).arg(a, 0, 16)));
            // Only which bytes fold together matters, not the byte that stands for them: one side
            // may fold A to a and the other a to A. Starting at a + 1 takes each pair once.
            for (unsigned b = a + 1; b < 256; ++b)
                QVERIFY2((model.fold[a] == model.fold[b]) == (toolkit.fold[a] == toolkit.fold[b]),
                         qPrintable(QStringLiteral("%1 0x%2 0x%3").arg(NameOf(page)).arg(a, 0, 16).arg(b, 0, 16)));
        }
    }
}

QTEST_MAIN(TextQueryParityTest)
#include "TextQueryParityTest.moc"
