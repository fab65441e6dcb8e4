#pragma once
// The voice room's places that the routes' room hints point at: the seats, the league button,
// the context menu, the multi-gift and pass buttons and the chat button, found by their part
// names in the voice room's layout when the holder wakes.

#include "engine/loop/Scene.h"

namespace engine {
class RectTransform;
}

namespace Vorl {

class SpeakersRoomRectTransformHelper : public engine::Component {
 public:
  engine::RectTransform* speakersSlotsRect() const { return _speakersSlotsRect; }
  engine::RectTransform* leagueButtonRect() const { return _leagueButtonRect; }
  engine::RectTransform* contextMenuRect() const { return _contextMenuRect; }
  engine::RectTransform* multiGiftButtonRect() const { return _multiGiftButtonRect; }
  engine::RectTransform* vorlPassButtonRect() const { return _vorlPassButtonRect; }
  engine::RectTransform* chatRoomButtonRect() const { return _chatRoomButtonRect; }
  // Finds the places again below `root` (the holder's own object when null).
  void Bind(engine::SceneObject* root = nullptr);

 protected:
  void OnCreated() override { Bind(); }

 private:
  engine::RectTransform* _speakersSlotsRect = nullptr;
  engine::RectTransform* _leagueButtonRect = nullptr;
  engine::RectTransform* _contextMenuRect = nullptr;
  engine::RectTransform* _multiGiftButtonRect = nullptr;
  engine::RectTransform* _vorlPassButtonRect = nullptr;
  engine::RectTransform* _chatRoomButtonRect = nullptr;
};

}  // namespace Vorl
