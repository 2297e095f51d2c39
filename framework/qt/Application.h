#pragma once

#include <QApplication>

namespace kavrin {

// The program's QApplication. A command that runs out of memory is stopped
// where it stands and reported in a message box; the program goes on with
// the document as it was, instead of ending on an uncaught std::bad_alloc.
class CApplication : public QApplication {
public:
    CApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // The message a command that ran out of memory gives.
    static QString OutOfMemoryMessage();
};

} // namespace kavrin
