#pragma once

#include <QString>

class QWidget;

namespace kavrin {

class CMisspelledMarks;
class CWindowBars;

// Tools, Check Spelling of All Strings (ID_TOOLS_SPELL_ALL): every string
// checked with the open file's dictionary (named dictionary in the summary)
// on threads beside the window, while a window-modal progress with Cancel
// (IDD_SPELLING_PROGRESS) shows how far it is. Once it is done the strings
// with a misspelt word are marked in place of the marks before (Cancel
// keeps those as they were), and the summary says how many; when there are
// any, it asks whether to show exactly those in the string list
// (is:misspelled).
void OnToolsSpellAll(QWidget* parent, CMisspelledMarks& marks, CWindowBars& bars, const QString& dictionary);

} // namespace kavrin
