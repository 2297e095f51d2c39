// kavrinstr find and replace against the editor's own filter and Replace
// All, on the same table and the same queries: the same strings, the same
// new table, the same words.
#include "FormFixture.h"

#include "StringFinder.h"
#include "StringListModel.h"

#include <QProcess>
#include <QtTest>

using namespace kavrin;
using namespace kavrin::test;

namespace {

// The records cover what the queries need: CR LF, lone CR and LF, a tab between words, and bytes
// that spell words in Windows-1251 or Windows-1253. The bytes stay the same in each row; the row's
// code page decides how they read.
std::vector<StringRecord> AgreementTable()
{
    return {Rec(0x10, 1, "Sword and shield"),
            Rec(0x10, 2, "a sword\r\nand a shield"),
            Rec(0x10, 3, "swordsman\tSWORD"),
            Rec(0x2400, 36, "Gold\r\nCoins"),
            Rec(0x2400, 68, "\xC6\xF3\xEA \xE6\xE8\xEB\xE5\xF2"), // Cyrillic: Жук жилет
            Rec(0xE901, 36, "\xD3\xE1\xF2 \xE1\xF3\xF0\xDF\xE4\xE1"), // Greek: Σας ασπίδα
            Rec(0xE901, 68, "lone\rCR, lone\nLF")};
}

struct Cli {
    // Stays -1 when the program did not start, crashed or ran out of time, which no expected exit
    // status (0, 1 or 2) can match.
    int status = -1;
    QString out;
    QString err;
};

Cli RunKavrinstr(const QStringList& args)
{
    QProcess process;
    // The arguments go to the program as a list, without a shell, so spaces, line breaks and regex
    // characters in a query arrive unchanged.
    process.start(QStringLiteral(KAVRINSTR_PATH), args);
    Cli run;
    if (!process.waitForFinished(30000))
        return run;
    // exitCode() has a meaning only after a normal exit, so a crash is turned into -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Gives the command line the same options that the editor gets as SearchOptions. The code page is
// passed in every case, since the text a byte stands for depends on it.
QStringList OptionArguments(bool matchCase, bool wholeWord, bool regex, int page)
{
    QStringList args;
    if (matchCase)
        args << QStringLiteral("--match-case");
    if (wholeWord)
        args << QStringLiteral("--whole-word");
    if (regex)
        args << QStringLiteral("--regex");
    return args << QStringLiteral("--code-page") << QString::number(page);
}

// The first column of each listed line.
QList<int> ListedPositions(const QString& listing)
{
    QList<int> positions;
    // Without SkipEmptyParts, the empty piece after the last line break would read as position 0.
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts))
        positions << line.section(u'\t', 0, 0).toInt();
    return positions;
}

CStringTable ReadTable(const QString& path)
{
    CKavrinStrEditDoc doc;
    // An unreadable file gives an empty table, which cannot equal the form's table of seven
    // strings, so the comparison fails.
    if (!doc.OnOpenDocument(path.toStdString()))
        return {};
    return doc.Table();
}

} // namespace

class SearchAgreementTest : public QObject {
    Q_OBJECT
private slots:
    void findAndReplaceAgreeWithTheEditor_data();
    void findAndReplaceAgreeWithTheEditor();
};

void SearchAgreementTest::findAndReplaceAgreeWithTheEditor_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("with");
    QTest::newRow("plain, any case") << 1252 << "sword" << false << false << false << "axe";
    QTest::newRow("plain, case counts") << 1252 << "Sword" << true << false << false << "Axe";
    // "SWORD" after the tab counts as a whole word, but the "sword" in "swordsman" does not.
    QTest::newRow("plain, whole words") << 1252 << "sword" << false << true << false << "blade";
    // The query's line break stands for CR LF: "Gold\r\nCoins" becomes "Gold-Coins".
    QTest::newRow("plain over a line break") << 1252 << "d\nC" << false << false << false << "d-C";
    // "Sword and shield" becomes "shield and Sword".
    QTest::newRow("regex groups") << 1252 << "(\\w+) and (\\w+)" << false << false << true << "\\2 and \\1";
    QTest::newRow("regex empty match at the start") << 1252 << "^" << false << false << true << "> ";
    // No text in the table holds an x, so each match is empty. Both sides must step past an empty
    // match and agree on where the next one falls.
    QTest::newRow("regex empty matches everywhere") << 1252 << "x*" << false << false << true << ".";
    // A lone CR and a lone LF are searched for by their visible symbols, which leaves \n in the
    // next row to mean a CR LF.
    QTest::newRow("regex lone CR and LF") << 1252 << "\\x{240D}|\\x{240A}" << false << false << true << " ";
    QTest::newRow("regex line breaks") << 1252 << "\\n" << false << false << true << " / ";
    QTest::newRow("Cyrillic, any case") << 1251 << QString::fromUtf8("\xD0\xB6\xD1\x83\xD0\xBA") << false << false
                                        << false << QString::fromUtf8("\xD0\xBA\xD0\xBE\xD1\x82");
    // Both words of the Cyrillic string start with this letter in one case or the other, so each
    // is replaced as a whole.
    QTest::newRow("Cyrillic words") << 1251 << QString::fromUtf8("\xD0\xB6\\w*") << false << true << true << "*";
    // The Greek string has a capital, a final and a middle sigma, and the query is the middle one
    // in any case.
    QTest::newRow("Greek sigma in every form") << 1253 << QString::fromUtf8("\xCF\x83") << false << false << true
                                               << "s";
    // Windows-1252 has no byte for this letter, so strings match but the new text cannot be
    // stored.
    QTest::newRow("a new text the code page lacks") << 1252 << "o" << false << false << false
                                                    << QString::fromUtf8("\xD0\x96");
    QTest::newRow("nothing matches") << 1252 << "dragon" << false << false << false << "x";
    QTest::newRow("an invalid regular expression") << 1252 << "(sword" << false << true << true << "x";
}

void SearchAgreementTest::findAndReplaceAgreeWithTheEditor()
{
    QFETCH(int, page);
    QFETCH(QString, query);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, regex);
    QFETCH(QString, with);
    const SearchOptions options{matchCase, wholeWord, regex};
    const QStringList optionArgs = OptionArguments(matchCase, wholeWord, regex, page);
    TempDir dir;
    const QString file = QString::fromStdString((dir / "table.str").string());
    const QString out = QString::fromStdString((dir / "out.str").string());
    {
        // The file holds the same records the form opens below, so both sides start from the same
        // table.
        CKavrinStrEditDoc written;
        written.LoadTable(CStringTable(AgreementTable()));
        QVERIFY(written.OnSaveDocument(file.toStdString()));
    }
    Form form;
    form.Open(AgreementTable());
    form.doc.SetCodePage(*CodePage::FromNumber(page));
    // A copy from before ReplaceAll, used below to tell a changed table from an untouched one.
    const CStringTable before = form.doc.Table();

    // The filter's rows are the strings find lists.
    const Cli find = RunKavrinstr(QStringList{QStringLiteral("find"), file, query} + optionArgs);
    CStringListModel list(form.doc);
    list.SetFilter(query, options);
    // For a bad pattern both sides must give the same message. There is nothing to replace then,
    // so the test ends here.
    if (!list.Filter().Error().isEmpty()) {
        QCOMPARE(find.status, 2);
        QCOMPARE(find.err, QStringLiteral("kavrinstr: %1\n").arg(list.Filter().Error()));
        return;
    }
    const QList<int> rows = ListRows(list);
    QCOMPARE(ListedPositions(find.out), rows);
    // The exit status tells found (0) from not found (1); an invalid query gives 2.
    QCOMPARE(find.status, rows.isEmpty() ? 1 : 0);

    // Replace All's table is the file replace writes, and both say the same.
    CStringFinder finder(form.doc, form.history, form.view);
    QString report;
    // The finder speaks through a signal. It is emitted on this thread, so the connection is
    // direct and the text is in report when ReplaceAll returns.
    connect(&finder, &CStringFinder::report, this, [&report](const QString& text) { report = text; });
    finder.SetQuery(query, options);
    finder.SetReplacement(with);
    finder.ReplaceAll();
    // The result goes to a second path, so whether that file exists shows whether replace wrote
    // anything.
    const Cli replace =
        RunKavrinstr(QStringList{QStringLiteral("replace"), file, query, with, QStringLiteral("-o"), out} + optionArgs);
    if (rows.isEmpty()) {
        QCOMPARE(report, QStringLiteral("Cannot find \"%1\".").arg(query));
        QCOMPARE(replace.status, 1);
        QVERIFY(form.doc.Table() == before);
        QVERIFY(!QFile::exists(out));
    } else if (replace.status == 0) {
        QCOMPARE(replace.out, report + u'\n');
        QVERIFY(ReadTable(out) == form.doc.Table());
        // Also makes sure something was replaced: two untouched tables would agree as well.
        QVERIFY(!(form.doc.Table() == before));
    } else {
        // Strings matched but the replacement was refused. Neither side may keep a part of it: the
        // form's table is as before, and no file appears.
        QCOMPARE(replace.status, 1);
        QCOMPARE(replace.err, report + u'\n');
        QVERIFY(form.doc.Table() == before);
        QVERIFY(!QFile::exists(out));
    }
}

QTEST_MAIN(SearchAgreementTest)
#include "SearchAgreementTest.moc"
