#pragma once

#include <cstdint>

// Ids of animation conditions. Two pairs share a value on purpose: Jump_P01 and
// IsDoubleJumping, Jump_P02 and Hit.
enum class ANIMATION_Condition : std::int32_t {
  Null = 0,
  Jump_P01 = 3401,
  Jump_P02 = 3402,
  Move = 2,
  IsDashing = 4,
  Dash = 400,
  Sur_Floor = 2210,
  Fly = 2400,
  Attack_1 = 11,
  Attack_2 = 12,
  Attack_3 = 13,
  Jump = 14,
  IsAttacking = 15,
  IsJumping = 3400,
  IsDoubleJumping = 3401,
  Hit = 3402,
  IsDead = 3403,
};
