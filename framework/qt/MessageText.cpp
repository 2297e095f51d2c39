/*
 * Looks the source text up before the arguments are filled in, so that the translation is found
 * whatever values the message carries.
 */
#include "MessageText.h"

#include <QCoreApplication>

namespace kavrin {

QString MessageText(const CMessage& message)
{
    if (*message.Context() == '\0')
        return QString::fromStdString(message.Text());
    const QString translated = QCoreApplication::translate(message.Context(), message.Source().c_str());
    return QString::fromStdString(CMessage::FillArguments(translated.toStdString(), message.Arguments()));
}

} // namespace kavrin
