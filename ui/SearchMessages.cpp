#include "SearchMessages.h"

#include "PairQuery.h"
#include "RegexPattern.h"

#include <QCoreApplication>

namespace kavrin {

QString RegexErrorText(const RegexError& error)
{
    // The engine's message under the toolkit's own context, where the
    // toolkit's translations keep it.
    const QString reason = QCoreApplication::translate("QRegularExpression", error.message.c_str());
    return QCoreApplication::translate("SearchMessages", "The regular expression is not valid: %1 (at character %2).")
        .arg(reason)
        .arg(static_cast<qulonglong>(error.offset + 1));
}

QString NotAPairText()
{
    return QCoreApplication::translate("SearchMessages", "Not an identifier pair: give %1, or @ARRAYID alone.")
        .arg(QString::fromLatin1(PAIR_FORMS.data(), static_cast<qsizetype>(PAIR_FORMS.size())));
}

} // namespace kavrin
