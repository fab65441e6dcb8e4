#pragma once
// Whether a rectangle's placement is code's or its QML layout's.

namespace engine {

class RectTransform;

// True once code has set the element's anchors, offsets, size or position: from then on its
// stored values place it, not its QML layout. False for none.
bool IsPlacedByCode(const RectTransform* rect);

}  // namespace engine
