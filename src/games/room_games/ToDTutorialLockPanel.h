#pragma once
// The shade behind the truth-or-dare hints, under the table's loop panel: over the whole table in
// the tutorial round (with the table's middle lifted above it), or over the game field below the
// chat for the task hints. It can be locked for a while, so that nothing hides the hint until the
// lock runs out. It also holds the hints' texts and the pointing hand that visits the vote
// buttons of a chat line.

#include <functional>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Utils {
class FollowTransform;
}

namespace Vorl {

class ToDTutorialLockPanel : public engine::Component {
 public:
  // The draw orders of the shade's two places among the table's parts.
  static constexpr float TUTORIAL_SORTING_ORDER = 0;
  static constexpr float GAME_FIELD_SORTING_ORDER = 5;

  void Show();
  // Unless locked.
  void Hide();
  void SetupTutorial();
  void SetupGameField();
  // Nothing hides the panel for `seconds`; then `onUnlock` runs.
  void Lock(float seconds, std::function<void()> onUnlock);
  void Unlock();

  bool isLocked() const { return _isLocked; }
  bool isShown() const { return _isShown; }
  // "Tutorial" or "GameField", as last set.
  const char* sortingLayer() const { return _sortingLayer; }
  // The hints' texts and looks by hint type, from the panel's template.
  const Widgets::PopupWithTextInfoData& hintsData();
  engine::SceneObject* handAnim();
  engine::SceneObject* followObject();
  Utils::FollowTransform* followTransform();

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine LockRoutine(float seconds, std::function<void()> onUnlock);
  bool _bound = false;
  bool _isLocked = false;
  bool _isShown = false;
  const char* _sortingLayer = "GameField";
  Widgets::PopupWithTextInfoData _hintsData;
  engine::SceneObject* _handAnim = nullptr;
  engine::SceneObject* _followObject = nullptr;
  Utils::FollowTransform* _followTransform = nullptr;
  engine::RoutineHandle _lockRoutine;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
