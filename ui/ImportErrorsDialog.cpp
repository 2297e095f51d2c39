#include "ImportErrorsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin {

namespace {
constexpr int kIndexRole = Qt::UserRole;
}

CImportErrorsDialog::CImportErrorsDialog(const QString& summary, const std::vector<ImportProblemLine>& lines,
                                         bool anyValid, std::function<void(std::size_t index)> goToString,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_IMPORT_ERRORS"));
    setWindowTitle(tr("Import"));
    auto* label = new QLabel(summary);
    label->setWordWrap(true);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("IDC_IMPORT_ERRORS"));
    for (const ImportProblemLine& line : lines) {
        auto* item = new QListWidgetItem(line.text, m_list);
        if (line.index)
            item->setData(kIndexRole, QVariant::fromValue<qulonglong>(*line.index));
    }
    connect(m_list, &QListWidget::itemDoubleClicked, this, [goToString](QListWidgetItem* item) {
        if (item->data(kIndexRole).isValid())
            goToString(static_cast<std::size_t>(item->data(kIndexRole).toULongLong()));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* valid = buttons->addButton(tr("Import the valid texts"), QDialogButtonBox::AcceptRole);
    valid->setObjectName(QStringLiteral("IDC_IMPORT_VALID"));
    valid->setEnabled(anyValid);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(640, 360);
}

} // namespace kavrin
