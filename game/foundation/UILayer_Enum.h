#pragma once

// The four panel layers, drawn in this order (System on top).
enum class UILayer_Enum : int { Bottom = 0, Middle = 1, Top = 2, System = 3 };
