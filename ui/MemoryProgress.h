#pragma once

#include "TranslationMemory.h"

#include <QString>

#include <functional>

class QWidget;

namespace kavrin {

class CMemoryService;

// Runs work on the memory's thread while a window-modal progress with
// Cancel (IDD_MEMORY_PROGRESS) shows how far it is, once it takes a moment;
// the window stays painted meanwhile. work gets the memory (none when it
// cannot be used: the service says why) and the progress to report to,
// which says false once Cancel was pressed. Returns when work has ended.
void RunWithProgress(QWidget* parent, CMemoryService& service, const QString& label,
                     const std::function<void(memory::CTranslationMemory* memory, const memory::Progress& progress)>& work);

} // namespace kavrin
