#pragma once

#include "CodePage.h"

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

class CMemoryService;

// Tools, Translation Memory...: the dialog IDD_MEMORY on the window's
// memory, each of its buttons' work run on the memory's thread behind a
// progress with Cancel, and the counts shown again after it. codePageOf
// gives a string file the code page it would be opened with.
void OnToolsMemory(QWidget* parent, CMemoryService& service, const std::function<CodePage(const QString&)>& codePageOf);

} // namespace kavrin
