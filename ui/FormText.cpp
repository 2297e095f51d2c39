#include "FormText.h"

#include "RecordText.h"

namespace kavrin {

QString TextForForm(std::string_view bytes, CodePage page)
{
    return QString::fromStdU16String(RecordTextToUtf16(page, bytes, LoneBreaks::asMarks));
}

QString HelpTextForForm(std::string_view bytes)
{
    return QString::fromStdU16String(RecordTextToUtf16(CodePage::Windows1252(), bytes));
}

EncodeResult TextFromForm(const QString& text, CodePage page)
{
    return RecordTextFromUtf16(page, text.toStdU16String());
}

QString CodePageLabel(CodePage page) { return QString::fromStdString(page.Label()); }

QString CodePageName(CodePage page) { return QString::fromStdString(std::string(page.Name())); }

} // namespace kavrin
