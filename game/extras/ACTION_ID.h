#pragma once

#include <cstdint>

// The ids of a state machine's states, one per action of a character.
enum class ACTION_ID : std::int32_t {
  Null = 0,
  Idle = 1,
  Move = 2,
  Jump_up = 31,
  Jump_up_loop = 32,
  Jump_down_loop = 33,
  Jump_down = 34,
  Jump_up_attack = 35,
  Dash = 4,
  Block_star = 51,
  Block_loop = 52,
  Block_end = 53,
  Dead = 6,
  Hit = 7,
  Skill_1 = 81,
  Skill_2 = 82,
  Attack_1 = 11,
  Attack_2 = 12,
  Attack_3 = 13,
};
