// The program's application object: a command that runs out of memory is
// reported, and the program goes on.
#include "Application.h"
#include "MessageBox.h"

#include <QPushButton>
#include <QtTest>

#include <new>

using namespace kavrin;

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void commandOutOfMemoryIsReportedAndTheProgramGoesOn();
};

void ApplicationTest::commandOutOfMemoryIsReportedAndTheProgramGoesOn()
{
    QStringList messages;
    SetMessageBoxHandlerForTesting([&messages](const QString& text, int) {
        messages.append(text);
        return IDOK;
    });
    QPushButton button(QStringLiteral("Apply"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1)
            throw std::bad_alloc();
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(messages, QStringList{QStringLiteral("The command was not carried out: there is not enough memory.")});
    // The next click is an ordinary click again.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(messages.size(), 1);
    SetMessageBoxHandlerForTesting({});
}

int main(int argc, char** argv)
{
    CApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
