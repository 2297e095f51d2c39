#pragma once

#include "MemoryUnit.h"
#include "TmxFormat.h"

#include <string>
#include <vector>

namespace kavrin::memory {

// A TMX file's units as the memory keeps them: each with the TMX file
// (its canonical path) and the unit's key as its origin, its dates as its
// times (now where the file gives none).
[[nodiscard]] std::vector<MemoryUnit> UnitsFromTmx(const std::vector<exchange::TmxUnit>& units,
                                                   const std::string& tmxPath, std::int64_t now);

// The memory's units as a TMX file holds them: the key of the first origin,
// the header's source language the units' own when they all share one.
[[nodiscard]] exchange::TmxDocument TmxOfUnits(const std::vector<MemoryUnit>& units);

} // namespace kavrin::memory
