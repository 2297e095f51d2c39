// The formats the Export and Import dialogs and the file dialogs' filter
// offer: every registered one, a format registered beside the built-in
// ones too.
#include "DummyFormat.h"
#include "ExchangeDialog.h"
#include "FileRow.h"
#include "Format.h"

#include <QComboBox>
#include <QtTest>

using namespace kavrin;

class FormatChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void dialogsOfferEveryRegisteredFormat_data();
    void dialogsOfferEveryRegisteredFormat();
};

void FormatChoiceTest::dialogsOfferEveryRegisteredFormat_data()
{
    QTest::addColumn<bool>("dummyRegistered");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("filter");
    // In this order: the second row registers the dummy format.
    const QStringList builtIn{"By the file's extension", "PO (gettext)", "XLIFF 1.2", "CSV"};
    QTest::newRow("The built-in formats") << false << builtIn
                                          << "Translation files (*.po *.pot *.xlf *.xliff *.csv)";
    QTest::newRow("A format registered") << true << builtIn + QStringList{"Dummy (tests)"}
                                         << "Translation files (*.po *.pot *.xlf *.xliff *.csv *.dmy)";
}

void FormatChoiceTest::dialogsOfferEveryRegisteredFormat()
{
    QFETCH(bool, dummyRegistered);
    QFETCH(QStringList, choices);
    QFETCH(QString, filter);
    if (dummyRegistered && !exchange::FormatNamed("dummy"))
        test::RegisterDummyFormat();
    QCOMPARE(TranslationFileType().filterName, filter);
    QCOMPARE(TranslationFileType().extension, QStringLiteral(".po"));
    for (const CExchangeDialog::Kind kind : {CExchangeDialog::Kind::exportTexts, CExchangeDialog::Kind::importTexts}) {
        CExchangeDialog dialog(kind);
        auto* format = dialog.findChild<QComboBox*>(QStringLiteral("IDC_EXCHANGE_FORMAT"));
        QVERIFY(format);
        QStringList offered;
        for (int i = 0; i < format->count(); ++i)
            offered << format->itemText(i);
        QCOMPARE(offered, choices);
        QVERIFY(!dialog.Choices().format);
        // The last choice is the format the dialog gives.
        format->setCurrentIndex(format->count() - 1);
        QCOMPARE(dialog.Choices().format, &exchange::Formats().back());
    }
}

QTEST_MAIN(FormatChoiceTest)
#include "FormatChoiceTest.moc"
