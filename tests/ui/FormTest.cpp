/*
 * Builds a bare view, with no document and without showing it, and checks that a child widget can
 * be found under each listed id and has an accessible name. The data method makes one row per id,
 * so a failure names the control.
 */
#include "KavrinStrEditView.h"

#include <QLineEdit>
#include <QtTest>

using namespace kavrin;

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTemplateIds_data();
    void controlsCarryTemplateIds();
};

void FormTest::controlsCarryTemplateIds_data()
{
    QTest::addColumn<QString>("id");
    for (const char* id : {"IDC_STRING_TEXT", "IDC_GOTO", "IDC_INDEX_BOX", "IDC_INDEX_SPIN", "IDC_BACK", "IDC_NEXT",
                           "IDC_ARRAY_ID", "IDC_STRING_INDEX", "IDC_APPLY", "IDC_REMOVE", "IDC_INSERT", "IDC_APPEND"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void FormTest::controlsCarryTemplateIds()
{
    QFETCH(QString, id);
    CKavrinStrEditView view;
    auto* control = view.findChild<QWidget*>(id);
    QVERIFY(control);
    QVERIFY(!control->accessibleName().isEmpty());
}

QTEST_MAIN(FormTest)
#include "FormTest.moc"
