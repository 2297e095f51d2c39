#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrin::memory {

// Each trigram (three characters, as the trigram index cuts a text) of a
// UTF-8 text once, as UTF-8, sorted.
[[nodiscard]] std::vector<std::string> GramsOf(std::string_view text);

} // namespace kavrin::memory
