/*
 * Fills a dock with the memory's matches for one original, one list row per match in the order
 * given. Show and ShowNothing each replace the rows and m_matches together, so a row's index is
 * also its match's index, and the number sent with taken() relies on that. The label under the
 * list carries the reason whenever there are no rows, and is hidden once there are some.
 */
#include "SuggestionsDock.h"

#include "MatchScore.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kavrin {

namespace {

// The order must agree with the header labels set in the constructor; kColumns comes last so that
// it equals the number of columns.
enum Column { kNumber, kScore, kSource, kTarget, kFrom, kColumns };

// The stored source as rich text, its runs that differ from original
// underlined.
QString MarkedSource(const std::string& stored, const std::string& original)
{
    // Compared as UTF-32, so a run's bounds count whole code points and a cut never falls inside a
    // surrogate pair.
    const std::u32string chars = memory::CharactersOf(stored);
    const auto runs = memory::DifferingRuns(chars, memory::CharactersOf(original));
    QString html;
    std::size_t at = 0;
    auto plain = [&chars](std::size_t first, std::size_t end) {
        // Each piece is escaped after cutting: escaping the whole text first would shift the runs'
        // indexes, and escaping the result would spoil the tags.
        return QString::fromUcs4(chars.data() + first, static_cast<qsizetype>(end - first)).toHtmlEscaped();
    };
    // Runs must come in ascending order without overlap. For "abcd" with the run 1 to 3 (end
    // excluded), "a" goes in plain, "bc" marked, at becomes 3, and the tail after the loop adds
    // "d".
    for (const auto& [first, end] : runs) {
        html += plain(at, first) + QStringLiteral("<u><b>") + plain(first, end) + QStringLiteral("</b></u>");
        at = end;
    }
    html += plain(at, chars.size());
    // Rich text shows a bare newline as a space.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

QString Origin(const memory::MemoryUnit& unit)
{
    if (unit.origins.empty())
        return {};
    const memory::Origin& first = unit.origins.front();
    QString from = QFileInfo(QString::fromStdString(first.path)).fileName();
    if (!first.key.empty())
        from += QLatin1Char(' ') + QString::fromStdString(first.key);
    // The first origin is named and the rest counted: three origins give "(and 2 more)".
    if (unit.origins.size() > 1)
        from = CSuggestionsDock::tr("%1 (and %2 more)").arg(from).arg(unit.origins.size() - 1);
    return from;
}

} // namespace

CSuggestionsDock::CSuggestionsDock(QWidget* parent) : QDockWidget(tr("Suggestions"), parent)
{
    setObjectName(QStringLiteral("IDD_SUGGESTIONS_DOCK"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("IDC_SUGGESTIONS"));
    m_list->setAccessibleName(tr("Suggestions"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(kColumns);
    m_list->setHeaderLabels({tr("#"), tr("Score"), tr("Stored Source"), tr("Translation"), tr("From")});
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit taken(m_list->indexOfTopLevelItem(item)); });
    m_note = new QLabel(body);
    m_note->setObjectName(QStringLiteral("SuggestionsNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    setWidget(body);
    ShowNothing(tr("No string is shown."));
}

void CSuggestionsDock::ShowNothing(const QString& why)
{
    m_matches.clear();
    m_list->clear();
    m_note->setText(why);
    m_note->setVisible(!why.isEmpty());
}

void CSuggestionsDock::Show(const std::string& original, std::vector<memory::MemoryMatch> matches)
{
    m_list->clear();
    m_matches = std::move(matches);
    for (std::size_t i = 0; i < m_matches.size(); ++i) {
        const memory::MemoryMatch& match = m_matches[i];
        auto* item = new QTreeWidgetItem(m_list);
        // Rows from the tenth on stay unnumbered, as the shortcuts end at 9.
        item->setText(kNumber, i < 9 ? QString::number(i + 1) : QString());
        item->setText(kScore, tr("%1%").arg(match.score));
        item->setText(kTarget, QString::fromStdString(match.unit.target));
        item->setText(kFrom, Origin(match.unit));
        // The plain source too, for the accessibility tree and a test.
        item->setData(kSource, Qt::UserRole, QString::fromStdString(match.unit.source));
        auto* source = new QLabel(MarkedSource(match.unit.source, original), m_list);
        source->setTextFormat(Qt::RichText);
        m_list->setItemWidget(item, kSource, source);
    }
    m_note->setText(m_matches.empty() ? tr("The memory has nothing like this original.") : QString());
    m_note->setVisible(m_matches.empty());
}

} // namespace kavrin
