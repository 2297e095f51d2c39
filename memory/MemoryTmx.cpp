/*
 * Converts units between the TMX reader's form and the memory's, filling in missing times on the
 * way in and choosing one key and a header language on the way out.
 */
#include "MemoryTmx.h"

namespace kavrin::memory {

std::vector<MemoryUnit> UnitsFromTmx(const std::vector<exchange::TmxUnit>& units, const std::string& tmxPath,
                                     std::int64_t now)
{
    std::vector<MemoryUnit> taken;
    taken.reserve(units.size());
    for (const exchange::TmxUnit& unit : units) {
        const std::int64_t added = unit.created ? unit.created : now;
        // used is never before added: created 200 and changed 150 give 200 for both.
        taken.push_back({unit.source,
                         unit.target,
                         {unit.sourceLanguage, unit.targetLanguage},
                         {{tmxPath, unit.key}},
                         added,
                         unit.changed ? std::max(unit.changed, added) : added});
    }
    return taken;
}

exchange::TmxDocument TmxOfUnits(const std::vector<MemoryUnit>& units)
{
    exchange::TmxDocument document;
    if (!units.empty())
        document.sourceLanguage = units.front().languages.source;
    for (const MemoryUnit& unit : units) {
        // Once a unit differs, the header's language is cleared and nothing sets it again: "en",
        // "en", "fr" leaves it empty.
        if (unit.languages.source != document.sourceLanguage)
            document.sourceLanguage.clear();
        document.units.push_back({unit.source, unit.target, unit.languages.source, unit.languages.target,
                                  unit.origins.empty() ? std::string() : unit.origins.front().key, unit.added,
                                  unit.used, 0});
    }
    return document;
}

} // namespace kavrin::memory
