#pragma once

// The three game modes, by the numbers that the save, the mode toggles and the run
// store and compare.
namespace GameMode {

inline constexpr int Exploration = 1;
inline constexpr int Competition = 2;
inline constexpr int Task = 3;

}  // namespace GameMode
