#include "FormText.h"

namespace kavrin {

QString TextForForm(std::string_view bytes)
{
    QString text = QString::fromStdU16String(DecodeCodePageToUtf16(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

EncodeResult TextFromForm(const QString& text)
{
    std::u16string units;
    units.reserve(static_cast<std::size_t>(text.size()) + 64);
    for (QChar ch : text) {
        if (ch == u'\n' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            units += u"\r\n";
        else
            units += ch.unicode();
    }
    return EncodeUtf16ToCodePage(units);
}

} // namespace kavrin
