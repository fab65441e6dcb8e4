#pragma once
// The parts of the board template the board view needs: the pocket markers, the board itself and
// the pocket selection marker, all set in the template.

#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Vorl::Carrom::Visual {

class CarromBoardData : public engine::Component {
 public:
  const std::vector<engine::RectTransform*>& PocketSprites() const { return _pocketSprites; }
  engine::SceneObject* selection() const { return _selection; }
  // None when the template has no board.
  engine::RectTransform* BoardTransform() const { return _board ? engine::RectTransform::Of(_board) : nullptr; }

  std::vector<engine::RectTransform*> _pocketSprites;
  engine::SceneObject* _board = nullptr;
  engine::SceneObject* _selection = nullptr;
};

}  // namespace Vorl::Carrom::Visual
