/*
 * Looks up what quality means from one process-wide level, which starts at the highest. The clamp
 * in setLevel keeps that level a valid index, so the tables here must have an entry for each level
 * it lets through.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {

int currentLevel = 2;

}  // namespace

int QualitySettings::level() {
  return currentLevel;
}

void QualitySettings::setLevel(int level) {
  currentLevel = std::clamp(level, 0, 2);
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> list{"Low", "Medium", "High"};
  return list;
}

float QualitySettings::resolutionScale() {
  static const float scales[] = {0.6f, 0.8f, 1.0f};
  return scales[currentLevel];
}

bool QualitySettings::postProcessing() {
  return currentLevel > 0;
}

float QualitySettings::particleBudget() {
  static const float budgets[] = {0.4f, 0.7f, 1.0f};
  return budgets[currentLevel];
}

}  // namespace engine
