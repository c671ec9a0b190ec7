#pragma once

#include <cstdint>

// The ids of the input-key flags that InputStateManger keeps.
enum class KEY_STATE : std::int32_t {
  Key_Right = 3360,
  Key_Up = 3380,
  Key_Down = 3320,
  Key_Left = 3340,
  Key_Stop = 3010,
  Key_Map = 3020,
  Key_Doge = 3300,
  Key_Jump = 3400,
  Key_Atk01 = 3711,
  Key_Atk02 = 3712,
  Key_Guard = 3600,
  Key_Ex = 3100,
  Key_Skill_Pow = 3730,
  Key_Prop = 3800,
};
