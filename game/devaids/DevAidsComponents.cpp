/*
 * Adds the four developer aid components to the caller's registry; a new aid needs its own line
 * here to be registered with them.
 */
#include "game/devaids/DevAidsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/devaids/EditorGridGuides.h"
#include "game/devaids/FPSDisplay.h"
#include "game/devaids/LearnQuillet.h"
#include "game/devaids/TestQQ.h"

void RegisterDevAidsComponents(engine::ComponentRegistry& registry) {
  registry.add<FPSDisplay>();
  registry.add<EditorGridGuides>();
  registry.add<LearnQuillet>();
  registry.add<TestQQ>();
}
