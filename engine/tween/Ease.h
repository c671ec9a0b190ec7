#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

// Eased progress for t in [0, 1].
float applyEase(Ease ease, float t);

}  // namespace engine
