/*
 * Builds the find and replace window in code and turns its buttons and keys into commands to the
 * finder. Each command first copies the fields over with UpdateFinder, so the finder works on what
 * the dialog holds at that moment. The outcome comes back through the finder's report signal to
 * the label at the bottom. Open switches the same widgets between finding and replacing. The
 * finder is held by reference and must outlive the dialog.
 */
#include "FindDialog.h"

#include "StringFinder.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin {

namespace {

// Gives the widget its object name and returns it with its own type, so that it can be made, named
// and stored in one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* id)
{
    widget->setObjectName(QString::fromLatin1(id));
    return widget;
}

} // namespace

CFindDialog::CFindDialog(CStringFinder& finder, QWidget* parent) : QDialog(parent), m_finder(finder)
{
    setObjectName(QStringLiteral("IDD_FIND"));
    setModal(false);
    m_findWhat = Named(new QLineEdit(this), "IDC_FIND_WHAT");
    m_replaceWith = Named(new QLineEdit(this), "IDC_REPLACE_WITH");
    auto* findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(m_findWhat);
    m_replaceLabel = new QLabel(tr("Re&place with:"), this);
    m_replaceLabel->setBuddy(m_replaceWith);
    m_matchCase = Named(new QCheckBox(tr("Match &case"), this), "IDC_MATCH_CASE");
    m_wholeWord = Named(new QCheckBox(tr("Match &whole word only"), this), "IDC_WHOLE_WORD");
    m_useRegex = Named(new QCheckBox(tr("Regular e&xpression"), this), "IDC_USE_REGEX");
    m_findNext = Named(new QPushButton(tr("&Find Next"), this), "IDC_FIND_NEXT");
    m_replace = Named(new QPushButton(tr("&Replace"), this), "IDC_REPLACE");
    m_replaceAll = Named(new QPushButton(tr("Replace &All"), this), "IDC_REPLACE_ALL");
    auto* close = Named(new QPushButton(tr("Close"), this), "IDCANCEL");
    m_report = Named(new QLabel(this), "IDC_FIND_REPORT");
    m_report->setWordWrap(true);
    // Enter in a field presses Find Next, since the default button takes it.
    m_findNext->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_findWhat, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replaceWith, 1, 1);
    fields->addWidget(m_matchCase, 2, 1);
    fields->addWidget(m_wholeWord, 3, 1);
    fields->addWidget(m_useRegex, 4, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_findNext, m_replace, m_replaceAll, close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_report);

    connect(m_findNext, &QPushButton::clicked, this, [this] {
        UpdateFinder();
        m_finder.FindNext(false);
    });
    connect(m_replace, &QPushButton::clicked, this, [this] {
        UpdateFinder();
        m_finder.Replace();
    });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] {
        UpdateFinder();
        m_finder.ReplaceAll();
    });
    // reject hides the dialog, so its texts and check marks are still there at the next Open.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // F3 and Shift+F3 work in the dialog as in the window.
    for (const bool backwards : {false, true}) {
        // A shortcut answers by default while its own window is active, so the dialog needs
        // actions of its own for these keys.
        auto* action = new QAction(this);
        action->setShortcut(backwards ? QKeySequence(Qt::SHIFT | Qt::Key_F3) : QKeySequence(Qt::Key_F3));
        connect(action, &QAction::triggered, this, [this, backwards] {
            UpdateFinder();
            m_finder.FindNext(backwards);
        });
        addAction(action);
    }
    connect(&m_finder, &CStringFinder::report, this, &CFindDialog::ShowReport);
}

void CFindDialog::Open(bool replace, const QString& what)
{
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    for (QWidget* widget : {static_cast<QWidget*>(m_replaceLabel), static_cast<QWidget*>(m_replaceWith),
                            static_cast<QWidget*>(m_replace), static_cast<QWidget*>(m_replaceAll)})
        widget->setVisible(replace);
    // Opened without a text, the dialog keeps the one left in the box.
    if (!what.isEmpty())
        m_findWhat->setText(what);
    m_report->clear();
    // The dialog may be open already behind another window, where show alone would change nothing.
    show();
    raise();
    activateWindow();
    m_findWhat->setFocus(Qt::OtherFocusReason);
    m_findWhat->selectAll();
}

void CFindDialog::UpdateFinder()
{
    // The options go by position: case, whole word, regular expression. The replacement is handed
    // over in find mode too, though its box is hidden then.
    m_finder.SetQuery(m_findWhat->text(),
                      {m_matchCase->isChecked(), m_wholeWord->isChecked(), m_useRegex->isChecked()});
    m_finder.SetReplacement(m_replaceWith->text());
}

void CFindDialog::ShowReport(const QString& text) { m_report->setText(text); }

} // namespace kavrin
