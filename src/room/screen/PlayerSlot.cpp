#include "room/screen/PlayerSlot.h"

#include "engine/ui/Prefab.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "room/screen/CentralZone.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl::Room {

void PlayerSlot::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_card, "_card");
  parts.BindOptional(_playerIcon, "_playerIcon");
  parts.BindOptional(_nameText, "_nameText");
  parts.BindOptional(_emptyMark, "_emptyMark");
  parts.BindOptional(_seatedRoot, "_seatedRoot");
  parts.BindOptional(_selectedMark, "_selectedMark");
  parts.BindOptional(_kickedMark, "_kickedMark");
  parts.BindOptional(_chanceText, "_chanceText");
  parts.BindOptional(_vorlesText, "_vorlesText");
  if (!_card) _card = engine::RectTransform::Of(sceneObject());
  ShowMarks();
}

uint64_t PlayerSlot::userId() const {
  const ProfileReadOnly* profile = _player.profile();
  return profile ? profile->userId() : 0;
}

std::string PlayerSlot::shownName() const { return _nameText ? _nameText->text() : std::string(); }

void PlayerSlot::Initialize(PlayerReadOnly player) {
  _player = std::move(player);
  const ProfileReadOnly* profile = _player.profile();
  // A name is the player's own text: shown exactly as typed, never as markup.
  if (_nameText) _nameText->SetText(profile ? profile->firstName() : std::string());
  if (_vorlesText) _vorlesText->SetText(profile && profile->vorlesCount() ? std::to_string(profile->vorlesCount()) : "");
  // The icon's component is added after the seat's own; it is taken at the first use.
  if (!_playerIcon) _playerIcon = engine::TemplateParts(sceneObject()).Find<Widgets::PlayerIcon>("_playerIcon");
  if (_playerIcon) {
    if (profile) _playerIcon->Initialize(profile);
    else _playerIcon->Reset();
  }
  _chancePercent = 0;
  ShowMarks();
}

void PlayerSlot::Reset() {
  ResetPosition();
  _isSelected = false;
  Initialize(PlayerReadOnly());
}

void PlayerSlot::SetSelected(bool selected) {
  _isSelected = selected;
  ShowMarks();
}

void PlayerSlot::IncrementChance(int percent) {
  _chancePercent = percent;
  ShowMarks();
}

void PlayerSlot::ResetChance() {
  _chancePercent = 0;
  ShowMarks();
}

void PlayerSlot::Kick(bool) { UI::Dialogs::SetShown(_kickedMark, true); }

void PlayerSlot::SaveKick() { UI::Dialogs::SetShown(_kickedMark, _player.isGoldenKicked()); }

void PlayerSlot::CheckStatus() { ShowMarks(); }

void PlayerSlot::ShowMarks() {
  const bool empty = isEmpty();
  UI::Dialogs::SetShown(_emptyMark, empty);
  UI::Dialogs::SetShown(_seatedRoot, !empty);
  UI::Dialogs::SetShown(_selectedMark, !empty && _isSelected);
  UI::Dialogs::SetShown(_kickedMark, !empty && (_player.kicked() || _player.isGoldenKicked()));
  if (_vorlesText) UI::Dialogs::SetShown(_vorlesText->sceneObject(), !empty && !_vorlesText->text().empty());
  if (_chanceText) {
    // A bought chance shows as its multiplier: 10 percent is "x1.1".
    const int tenths = 10 + _chancePercent / 10;
    _chanceText->SetText("x" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    UI::Dialogs::SetShown(_chanceText->sceneObject(), !empty && _chancePercent > 0);
  }
}

void PlayerSlot::MoveToAnswerPlace(PlayerAnswerPlace* place, bool withoutEffect) {
  if (!place || !_card) return;
  if (!_homeKnown) {
    _homePosition = _card->anchoredPosition();
    _homeKnown = true;
  }
  _answerPlace = place;
  place->SetupSlot(this);
  engine::Tweens::Kill(_card);
  const engine::Vector3 target = place->slotPlace() ? place->slotPlace()->position() : _card->position();
  if (withoutEffect) _card->SetPosition(target);
  else engine::Tweens::MoveWorld(_card, target, kMoveTime);
}

void PlayerSlot::MoveBackFromAnswerPlace() {
  if (!_answerPlace) return;
  _answerPlace = nullptr;
  if (!_card || !_homeKnown) return;
  engine::Tweens::Kill(_card);
  engine::Tweens::Move(_card, _homePosition, kMoveTime);
}

void PlayerSlot::ResetPosition() {
  _answerPlace = nullptr;
  if (!_card || !_homeKnown) return;
  engine::Tweens::Kill(_card);
  _card->SetAnchoredPosition(_homePosition);
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kPlayerSlotRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::PlayerSlot>("PlayerSlot");
  return true;
}();
}  // namespace
