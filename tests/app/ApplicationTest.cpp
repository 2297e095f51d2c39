// The program's application object: a command that runs out of memory is
// reported, and the program goes on.
#include "Application.h"
#include "MessageBox.h"

#include <QtTest>

#include <new>

using namespace kavrin;

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void commandOutOfMemoryIsReportedAndTheProgramGoesOn();
};

// Runs out of memory at its first event, as a command can.
class HungryTarget : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (++events == 1)
            throw std::bad_alloc();
        return true;
    }
    int events = 0;
};

void ApplicationTest::commandOutOfMemoryIsReportedAndTheProgramGoesOn()
{
    QStringList messages;
    SetMessageBoxHandlerForTesting([&messages](const QString& text, int) {
        messages.append(text);
        return IDOK;
    });
    HungryTarget target;
    QEvent command(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&target, &command));
    QCOMPARE(messages, QStringList{QStringLiteral("The command was not carried out: there is not enough memory.")});
    // The next event is handled as usual.
    QVERIFY(QCoreApplication::sendEvent(&target, &command));
    QCOMPARE(target.events, 2);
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
