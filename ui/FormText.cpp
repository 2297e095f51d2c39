/*
 * Wraps the record-text conversions and the code page's names in the string types the form uses;
 * each function turns standard strings into QString or back and keeps no state between calls.
 */
#include "FormText.h"

#include "RecordText.h"

#include <QCoreApplication>

namespace kavrin {

QString TextForForm(std::string_view bytes, CodePage page)
{
    return QString::fromStdU16String(RecordTextToUtf16(page, bytes, LoneBreaks::asMarks));
}

QString HelpTextForForm(std::string_view bytes)
{
    return QString::fromStdU16String(RecordTextToUtf16(CodePage::Windows1252(), bytes));
}

QString TextOnOneLine(std::string_view bytes, CodePage page, qsizetype limit)
{
    // One byte beyond the limit is decoded, so that a longer text can be told from one that fits:
    // for eight plain letters and a limit of 5, six are decoded, five are kept and the ellipsis
    // makes six characters.
    QString text = TextForForm(limit > 0 ? bytes.substr(0, static_cast<std::size_t>(limit) + 1) : bytes, page);
    text.replace(u'\n', u'\u21B5');
    if (limit > 0 && text.size() > limit) {
        text.truncate(limit);
        text += u'\u2026';
    }
    return text;
}

EncodeResult TextFromForm(const QString& text, CodePage page)
{
    return RecordTextFromUtf16(page, text.toStdU16String());
}

QString CodePageLabel(CodePage page)
{
    // The language in the user's; the code page's own name as it is.
    const std::string language(page.Language());
    return QCoreApplication::translate("CodePage", "%1 (%2)")
        .arg(QCoreApplication::translate("CodePage", language.c_str()), QString::fromStdString(std::string(page.Title())));
}

QString CodePageName(CodePage page) { return QString::fromStdString(std::string(page.Name())); }

} // namespace kavrin
