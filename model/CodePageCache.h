#pragma once

#include "CodePage.h"

#include <array>
#include <mutex>
#include <optional>

namespace kavrin {

// Something worked out from a code page's characters once, when first
// wanted, and kept for the rest of the run; several threads may ask at once.
template <typename Value> class CCodePageCache {
public:
    template <typename Make> const Value& Get(CodePage page, Make make)
    {
        const std::size_t slot = static_cast<std::size_t>(page.Number() - 1250) % m_known.size();
        const std::lock_guard lock(m_mutex);
        if (!m_known[slot])
            m_known[slot] = make(page);
        return *m_known[slot];
    }

private:
    std::mutex m_mutex;
    std::array<std::optional<Value>, 16> m_known;
};

} // namespace kavrin
