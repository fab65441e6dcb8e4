#pragma once
// One seat at the bottle table: the seated player's photo and name, or an empty seat; the mark of
// the spinning player and of a bought chance; and the moves into the centre's answer place and
// back. The seat keeps the player's read-only view only; the room state owns the player.

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "room/game/Player.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Room {

class PlayerAnswerPlace;

class PlayerSlot : public engine::Component {
 public:
  // Seconds a seat takes to move into the centre or back.
  static constexpr float kMoveTime = 0.35f;

  // Shows the player, or an empty seat for an invalid view.
  void Initialize(PlayerReadOnly player);
  void OnUserEnter(PlayerReadOnly player) { Initialize(std::move(player)); }
  void OnUserExit() { Initialize(PlayerReadOnly()); }
  // Back to an empty, unmarked seat at its own place.
  void Reset();

  bool isSelected() const { return _isSelected; }
  void SetSelected(bool selected);
  void IncrementChance(int percent);
  void ResetChance();
  void Kick(bool isGoldenKick);
  void SaveKick();
  // Re-reads the marks that follow the player's state (kicked).
  void CheckStatus();

  // Moves the seat's card into the answer place; `withoutEffect` skips the move's tween (a
  // special animation plays instead).
  void MoveToAnswerPlace(PlayerAnswerPlace* place, bool withoutEffect);
  void MoveBackFromAnswerPlace();
  // At its own place at once.
  void ResetPosition();

  const PlayerReadOnly& player() const { return _player; }
  bool isEmpty() const { return !_player.isValid() || !_player.profile(); }
  uint64_t userId() const;
  bool isInAnswerPlace() const { return _answerPlace != nullptr; }
  // What the seat shows: the name, "" for an empty seat.
  std::string shownName() const;
  engine::RectTransform* card() const { return _card; }
  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }

 protected:
  void OnCreated() override;

 private:
  void ShowMarks();

  PlayerReadOnly _player;
  engine::RectTransform* _card = nullptr;
  Widgets::PlayerIcon* _playerIcon = nullptr;
  engine::Text* _nameText = nullptr;
  engine::SceneObject* _emptyMark = nullptr;
  engine::SceneObject* _seatedRoot = nullptr;
  engine::SceneObject* _selectedMark = nullptr;
  engine::SceneObject* _kickedMark = nullptr;
  engine::Text* _chanceText = nullptr;
  engine::Text* _vorlesText = nullptr;
  PlayerAnswerPlace* _answerPlace = nullptr;
  engine::Vector2 _homePosition{};
  bool _homeKnown = false;
  bool _isSelected = false;
  int _chancePercent = 0;
};

}  // namespace Vorl::Room
