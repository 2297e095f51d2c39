#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kavrin::exchange {

// Where a translation file's writer puts its bytes: it appends to Bytes()
// and says when an entry is done, and the buffer hands what it holds on to
// its sink once that passes a chunk, so that a file of any size costs only
// about a chunk of memory. The sink may throw (CFileException); the writer
// then stops there.
class CWriteBuffer {
public:
    static constexpr std::size_t CHUNK = std::size_t(64) << 10;

    explicit CWriteBuffer(std::function<void(std::string_view bytes)> sink) : m_sink(std::move(sink))
    {
        m_bytes.reserve(2 * CHUNK);
    }

    [[nodiscard]] std::string& Bytes() { return m_bytes; }

    // After each entry: hands the bytes on when they make a chunk.
    void EntryDone()
    {
        if (m_bytes.size() >= CHUNK)
            Flush();
    }
    // Hands on whatever is left; the writer calls it once at the end.
    void Flush()
    {
        if (m_bytes.empty())
            return;
        m_sink(m_bytes);
        m_bytes.clear();
    }

private:
    std::function<void(std::string_view bytes)> m_sink;
    std::string m_bytes;
};

} // namespace kavrin::exchange
