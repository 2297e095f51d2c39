/*
 * Typed text loses its separators first, then is checked for digits alone while typing and clamped
 * to the spin's range when its value is taken.
 */
#include "IndexSpinBox.h"

#include <algorithm>

namespace kavrin {

QString CIndexSpinBox::Digits(const QString& text) const
{
    QString digits = text.trimmed();
    digits.remove(locale().groupSeparator());
    return digits;
}

QValidator::State CIndexSpinBox::validate(QString& input, int& /*pos*/) const
{
    const QString digits = Digits(input);
    // An emptied box stays editable, so a number can be deleted and typed afresh.
    if (digits.isEmpty())
        return QValidator::Intermediate;
    // Only ASCII digits pass, so a minus sign is refused.
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    return allDigits ? QValidator::Acceptable : QValidator::Invalid;
}

int CIndexSpinBox::valueFromText(const QString& text) const
{
    bool ok = false;
    const qulonglong typed = Digits(text).toULongLong(&ok);
    // Digits too many for any number stand beyond the last position as well.
    if (!ok)
        return maximum();
    // Clamping comes before narrowing to int: with a maximum of 99, 5000000000 gives 99 and not a
    // cut-off number. A negative bound counts as 0, since unsigned it would turn huge.
    return static_cast<int>(std::clamp<qulonglong>(typed, static_cast<qulonglong>(std::max(minimum(), 0)),
                                                   static_cast<qulonglong>(std::max(maximum(), 0))));
}

} // namespace kavrin
