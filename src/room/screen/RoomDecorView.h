#pragma once
// The room's decorative background: the default picture, and over it the background a player
// bought for the room, loaded by id. The new picture fades in over the default one, and the
// default goes a moment after it, so the table never shows a gap between the two.

#include <functional>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "data/player/RoomListeners.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace Vorl::Room {

class RoomDecorView : public engine::Component, public IRoomDecorEvents, public virtual UI::DeclaredParts {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  // The address of a background id's picture.
  void Setup(std::function<std::string(int)> backgroundPathFunc) { _backgroundPathFunc = std::move(backgroundPathFunc); }
  void OnBackgroundChanged(int backgroundId) override;

  bool isDefaultShown() const;
  bool isDecorShown() const;
  RemoteRawImage* decorBackground() const { return _decorBackground; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  engine::Routine HideDefaultAfterFade();

  VORL_OPTIONAL_PART(engine::SceneObject, _defaultBackground);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _decorBackground);
  std::function<std::string(int)> _backgroundPathFunc;
  engine::RoutineHandle _hideDefault;
  // Counts the changes: a picture that loads after a newer change was asked for is not shown.
  int _change = 0;
};

}  // namespace Vorl::Room
