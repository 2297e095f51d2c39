#include "FormText.h"

#include "RecordText.h"

namespace kavrin {

QString TextForForm(std::string_view bytes)
{
    return QString::fromStdU16String(RecordTextToUtf16(bytes, LoneBreaks::asMarks));
}

QString PlainTextForForm(std::string_view bytes) { return QString::fromStdU16String(RecordTextToUtf16(bytes)); }

EncodeResult TextFromForm(const QString& text) { return RecordTextFromUtf16(text.toStdU16String()); }

} // namespace kavrin
