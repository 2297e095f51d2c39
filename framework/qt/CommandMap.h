#pragma once

#include "CommandIds.h"

#include <functional>
#include <map>

namespace kavrin {

// The commands one target (view, document, frame, application) answers.
// A command goes along a chain of maps; the first map that has it takes it.
class CCommandMap {
public:
    void Add(CommandId id, std::function<void()> handler) { m_handlers[id] = std::move(handler); }
    [[nodiscard]] bool Handles(CommandId id) const { return m_handlers.count(id) != 0; }
    // Runs the handler of id; false when this map has none.
    bool Dispatch(CommandId id) const
    {
        auto it = m_handlers.find(id);
        if (it == m_handlers.end())
            return false;
        it->second();
        return true;
    }

private:
    std::map<CommandId, std::function<void()>> m_handlers;
};

} // namespace kavrin
