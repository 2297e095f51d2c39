/*
 * Serves reads from a string and appends writes to its end, without moving the read position.
 */
#include "MemoryFile.h"

#include <algorithm>
#include <cstring>

namespace kavrin {

std::size_t CMemoryFile::Read(void* data, std::size_t size)
{
    // m_readPos never passes the end, so the subtraction cannot wrap.
    const std::size_t n = std::min(size, m_bytes.size() - m_readPos);
    std::memcpy(data, m_bytes.data() + m_readPos, n);
    m_readPos += n;
    return n;
}

void CMemoryFile::Write(const void* data, std::size_t size) { m_bytes.append(static_cast<const char*>(data), size); }

} // namespace kavrin
