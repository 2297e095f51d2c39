/*
 * Shows what an import would do and lets the user accept it, go to a string or cancel. The
 * sentence on top and the button come from outlook, the list from lines; the two are not compared,
 * so the caller must pass matching ones. Nothing is imported here: the choice is left in the
 * dialog's result, while goToString is called with the dialog still open.
 */
#include "ImportErrorsDialog.h"

#include "EnterKey.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kavrin {

namespace {
constexpr int kIndexRole = Qt::UserRole;
}

QString CImportErrorsDialog::OutlookText(const QString& fileName, const ImportOutlook& outlook)
{
    const QLocale locale;
    // one is a whole phrase, many has a %1 for the number as the locale writes it: in English 1
    // gives "1 error" and 1200 gives "1,200 errors".
    auto count = [&locale](std::size_t n, const QString& one, const QString& many) {
        return n == 1 ? one : many.arg(locale.toString(static_cast<qulonglong>(n)));
    };
    const QString errors = count(outlook.errors, tr("1 error"), tr("%1 errors"));
    const QString warnings = count(outlook.warnings, tr("1 warning"), tr("%1 warnings"));
    // With neither errors nor warnings this reads "0 warnings".
    const QString found = outlook.errors == 0     ? warnings
                          : outlook.warnings == 0 ? errors
                                                  : tr("%1 and %2").arg(errors, warnings);
    const QString importable = outlook.importable == 0
                                   ? tr("No text would change")
                                   : count(outlook.importable, tr("1 text can be imported"),
                                           tr("%1 texts can be imported"));
    // The three parts go in through one arg call, so a file name with "%3" in it stays as it is.
    if (outlook.errors == 0)
        return tr("%1 in %2. %3.").arg(found, fileName, importable);
    return tr("%1 in %2. %3; the entries with errors are left out.").arg(found, fileName, importable);
}

CImportErrorsDialog::CImportErrorsDialog(const QString& fileName, const ImportOutlook& outlook,
                                         const std::vector<ImportProblemLine>& lines,
                                         std::function<void(std::size_t index)> goToString, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_IMPORT_ERRORS"));
    setWindowTitle(tr("Import %1").arg(fileName));
    auto* label = new QLabel(OutlookText(fileName, outlook));
    label->setWordWrap(true);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("IDC_IMPORT_ERRORS"));
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const ImportProblemLine& line : lines) {
        auto* item = new QListWidgetItem(line.warning ? warningIcon : errorIcon, line.text, m_list);
        // A line without an index gets no data, so goTo passes over it; index 0 is valid data and
        // works.
        if (line.index)
            item->setData(kIndexRole, QVariant::fromValue<qulonglong>(*line.index));
    }
    // goToString is copied in, because the connections outlive the constructor's parameters.
    auto goTo = [goToString](QListWidgetItem* item) {
        if (item && item->data(kIndexRole).isValid())
            goToString(static_cast<std::size_t>(item->data(kIndexRole).toULongLong()));
    };
    connect(m_list, &QListWidget::itemDoubleClicked, this, goTo);
    // Enter on a line goes to its string as a double click does, instead of
    // running the dialog's default button.
    OnEnter(*m_list, [this, goTo] { goTo(m_list->currentItem()); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* valid = buttons->addButton(outlook.errors > 0 ? tr("Import the valid texts") : tr("Import"),
                                            QDialogButtonBox::AcceptRole);
    valid->setObjectName(QStringLiteral("IDC_IMPORT_VALID"));
    // If no text would change, accepting is barred even when there are warnings to list.
    valid->setEnabled(outlook.importable > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The layout makes the widgets added to it children of the dialog, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(640, 360);
}

} // namespace kavrin
