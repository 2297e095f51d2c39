#pragma once

class QWidget;

namespace kavrin {

class CKavrinStrEditView;
class CMemoryService;
class COpenStringFile;
class CWindowBars;

// Edit, Pre-translate...: the dialog IDD_PRETRANSLATE, then every
// untranslated string of the open file whose original text the memory
// holds takes its most recently used translation (optionally the best fuzzy
// match from the chosen score), as one step of the undo history,
// "Pre-translate (N strings)". The lookups run on the memory's thread while
// a window-modal progress with Cancel shows; the summary is said in the
// status bar, or in a message box while it is hidden. Strings that took a
// fuzzy match are to be reviewed: then the summary is a question whose Yes
// shows exactly those in the string list (is:pretranslated).
void OnEditPretranslate(QWidget* parent, COpenStringFile& file, CKavrinStrEditView& form, CMemoryService& memory,
                        CWindowBars& bars);

} // namespace kavrin
