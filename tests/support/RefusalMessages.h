#pragma once

// The refusals of the table edits, spelled out here once so that every layer's
// tests check the exact words a user sees (typos and all), independently of
// the code that produces them.
namespace kavrin::test {

inline constexpr const char* grow = "Error: This program will not grow original portions of Kavrin.str";
inline constexpr const char* notDelete = "Error: This program will not delete original portions of Kavrin.str";
inline constexpr const char* insertLimit = "Maximum total string has been reached";
inline constexpr const char* appendLimit = "Maximum total strings has been reached";

} // namespace kavrin::test
