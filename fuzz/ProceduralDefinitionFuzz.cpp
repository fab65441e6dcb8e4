// Feeds arbitrary bytes to the procedural UI definition reader. What it accepts is copied whole
// and walked to its leaves, so that a record the reader let through half made, or a nesting it
// should have refused, shows up under the sanitizers; a refusal must say why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/procedural/ProceduralDefinition.h"

using namespace Vorl::Procedural;

namespace {

size_t WalkProceduralRecord(const AProceduralComponentData* record, int depth) {
  if (!record) return 0;
  if (depth > kMaxProceduralDepth) __builtin_trap();
  size_t count = 1 + WalkProceduralRecord(record->modifier.get(), depth + 1);
  if (const auto* container = dynamic_cast<const AProceduralContainerData*>(record))
    for (const auto& child : container->children) count += WalkProceduralRecord(child.get(), depth + 1);
  if (const auto* dynamic = dynamic_cast<const AProceduralDynamicContainerData*>(record)) {
    count += WalkProceduralRecord(dynamic->elementData.get(), depth + 1);
    count += WalkProceduralRecord(dynamic->noElementsData.get(), depth + 1);
  }
  if (const auto* loader = dynamic_cast<const PScreenLoaderContainerData*>(record))
    count += WalkProceduralRecord(loader->fullScreenComponent.get(), depth + 1);
  if (const auto* text = dynamic_cast<const PTextData*>(record)) count += text->fontStylesParsed() < 0;
  if (const auto* background = dynamic_cast<const PBackgroundData*>(record))
    count += static_cast<size_t>(background->bgTypeParsed()) > 4;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProceduralUIDefinition definition;
  std::string error;
  if (!ReadProceduralDefinition(std::string(reinterpret_cast<const char*>(data), size), definition, error)) {
    if (error.empty() || !definition.screens.empty()) __builtin_trap();
    return 0;
  }
  const ProceduralUIDefinition copy = definition;
  size_t nodes = 0;
  for (const PScreenData& screen : copy.screens) {
    if (!screen.loader) __builtin_trap();
    nodes += WalkProceduralRecord(screen.loader.get(), 1);
    for (const auto& layer : screen.layers) {
      if (!layer) __builtin_trap();
      nodes += WalkProceduralRecord(layer.get(), 1);
    }
  }
  for (const PBlockData& block : copy.blocks) nodes += WalkProceduralRecord(block.blockComponent.get(), 1);
  if (nodes > kMaxProceduralNodes) __builtin_trap();
  return 0;
}
