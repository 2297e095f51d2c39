// The yardstick of the start-up figure: the least a Qt widgets program does
// to show a window of the editor's kind with text in it. It reads the file
// it is given into memory, builds a menu bar with the editor's menus, a
// toolbar, a text box showing one line (the file's first text) and a line
// edit showing a number, and shows the window. The text box and the line edit
// carry the editor's object names, so the probe waits for the same paint.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

QMenu* AddItems(QMenu* menu, std::initializer_list<const char*> items)
{
    for (const char* item : items) {
        if (*item == '\0')
            menu->addSeparator();
        else
            menu->addAction(QString::fromLatin1(item));
    }
    return menu;
}

QMenu* AddMenu(QMainWindow& window, const char* title, std::initializer_list<const char*> items)
{
    return AddItems(window.menuBar()->addMenu(QString::fromLatin1(title)), items);
}

// The first text of a string file: behind the count and the first string's keys.
QString FirstText(const QByteArray& bytes)
{
    return bytes.size() > 8 ? QString::fromLatin1(bytes.constData() + 8) : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QByteArray bytes;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        bytes = file.readAll();
    }
    QMainWindow window;
    AddMenu(window, "&File", {"&Open...", "&Save", "Save &As...", "", "&Print...", "Print Pre&view", "P&rint Setup...",
                              "", "Recent File", "", "E&xit"});
    AddMenu(window, "&Edit", {"&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste"});
    QMenu* view = AddMenu(window, "&View", {"&Toolbar", "&Status Bar"});
    AddItems(view->addMenu(QStringLiteral("Code &Page")),
             {"Central European (1250)", "Cyrillic (1251)", "Western (1252)", "Greek (1253)", "Turkish (1254)",
              "Hebrew (1255)", "Arabic (1256)", "Baltic (1257)", "Vietnamese (1258)", "", "Use for New Files"});
    AddMenu(window, "&Help", {"&About KavrinStrEdit..."});
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Standard"));
    for (const char* item : {"Open", "Save", "Cut", "Copy", "Paste", "Print", "About"})
        toolbar->addAction(QString::fromLatin1(item));
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* text = new QPlainTextEdit(FirstText(bytes));
    text->setObjectName(QStringLiteral("IDC_STRING_TEXT"));
    auto* number = new QLineEdit(QString::number(bytes.size()));
    number->setObjectName(QStringLiteral("IDC_ARRAY_ID"));
    layout->addWidget(text);
    layout->addWidget(number);
    window.setCentralWidget(form);
    window.show();
    return QApplication::exec();
}
