#pragma once

#include <cstddef>
#include <iterator>

namespace kavrin {

// The iterator of a list whose items are made on demand from their index
// (operator[] gives a value, not a reference to one held): a text batch's
// texts, an edit's changes.
template <typename List, typename Value>
class CIndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Value;
    CIndexIterator() = default;
    CIndexIterator(const List* list, std::size_t at) : m_list(list), m_at(at) {}
    Value operator*() const { return (*m_list)[m_at]; }
    CIndexIterator& operator++()
    {
        ++m_at;
        return *this;
    }
    CIndexIterator operator++(int)
    {
        CIndexIterator was = *this;
        ++m_at;
        return was;
    }
    friend bool operator==(const CIndexIterator&, const CIndexIterator&) = default;

private:
    const List* m_list = nullptr;
    std::size_t m_at = 0;
};

} // namespace kavrin
