/*
 * Builds a small fixed-size box with the icon on the left, the version text in the middle and OK
 * on the right.
 */
#include "AboutDialog.h"

#include "AppIcons.h"
#include "ProgramInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrin {

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_ABOUT"));
    setWindowTitle(tr("About KavrinStrEdit"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IDR_MAIN"));
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setAccessibleName(QStringLiteral("KavrinStrEdit"));

    auto* text = new QLabel(tr("KavrinStrEdit Version %1").arg(QString::fromLatin1(kProgramVersion)), this);
    // Set so that QLabel shows the text as it is and does not guess whether it is rich text.
    text->setTextFormat(Qt::PlainText);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* okColumn = new QVBoxLayout;
    okColumn->addWidget(ok);
    // The stretch takes the spare height below OK and so keeps the button at the top, level with
    // icon and text.
    okColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addWidget(text, 1, Qt::AlignTop);
    layout->addSpacing(16);
    layout->addLayout(okColumn);
    // The dialog takes its size from the layout's size hint, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}

} // namespace kavrin
