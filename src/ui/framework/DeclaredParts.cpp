// The binding of the engine's own part types, for headers that only declare them.
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
