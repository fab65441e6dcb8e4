#pragma once
// The parts of the player card around its buttons: the copy of the tapped seat, the per-seat
// placeholders that say where the card's pieces go beside each seat, the name line with its VIP
// badge and medals, and the selector that picks one of the room's two card forms.

#include <cstdint>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "room/game/Player.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine
namespace Vorl {
class FlirtationRoomPartnerView;
}
namespace Vorl::UI {
class IPlayerCardHost;
}
namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Room {

class SelectedUserHUD;

// The card's copy of the seat: the player's icon, the kick marks and the partner badge.
class PlayerSlotHUD : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* kKicked = "kicked";
  static constexpr const char* kKickedGold = "kickedGold";
  static constexpr const char* kPresence = "presence";

  void Initialize(const PlayerReadOnly& player);
  void Reset();
  // The partner badge follows the player's relationship.
  void CheckPartner();
  const PlayerReadOnly& player() const { return _player; }
  Widgets::PlayerIcon* icon() const { return _playerIcon; }
  FlirtationRoomPartnerView* partnerView() const { return _partnerView; }
  bool GetFlag(const char* name) const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetFlag(const char* name, bool value);

  VORL_DECLARED_OPTIONAL_PART(FlirtationRoomPartnerView, _partnerView);
  PlayerReadOnly _player;
  engine::Animator* _animator = nullptr;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  bool _kicked = false, _kickedGold = false, _presence = false;
  bool _bound = false;
};

// Text anchors of a placeholder, as the template writes them.
enum class TextAnchor { UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
                        LowerLeft = 6, LowerCenter = 7, LowerRight = 8 };

// Where the card's pieces go for one seat position.
class UserSelectedSlotPlaceholder : public engine::Component {
 public:
  TextAnchor nameAndAgeTextAligment = TextAnchor::UpperLeft;
  TextAnchor achievementMedalsAlignment = TextAnchor::UpperLeft;
  TextAnchor elementsPriorityAlignment = TextAnchor::UpperLeft;
  engine::RectTransform* playerSlot = nullptr;
  engine::RectTransform* buttonsSlot = nullptr;
  engine::RectTransform* giftsListSlot = nullptr;
  engine::RectTransform* multiGiftsPanelSlot = nullptr;
  engine::RectTransform* nameWithAdditionInfo = nullptr;
  // -1 leaves the follow button where it is among the buttons.
  int followBottonSiblingIndex = -1;

  void Bind();

 protected:
  void OnCreated() override { Bind(); }

 private:
  bool _bound = false;
};

// The name line: the name and age, and below or above them the VIP badge and the medals.
class NameWithAdditionInfoHUD : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Show(const UserSelectedSlotPlaceholder& placeholders, bool showAdditionalInfo);

  // Across a row, the horizontal part of a text anchor decides.
  static int HorizontalAlignment(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
  // The addition-info row goes below the name for the upper anchors, above it for the others.
  static int AdditionInfoSiblingIndex(TextAnchor elementsPriority) { return static_cast<int>(elementsPriority) <= 2 ? 1 : 0; }
  // The VIP badge leads the row for the left anchors and follows the medals for the others.
  static int VipBadgeSiblingIndex(TextAnchor nameAndAge) { return HorizontalAlignment(nameAndAge) == 0 ? 0 : 1; }

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();

  engine::RectTransform* _commonRt = nullptr;
  engine::SceneObject* _commonContainer = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _nameAndAgeCaptionContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _additionInfoContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _achievementMedalsContainer);
  engine::SceneObject* _additionInfoRt = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _vipSystemBadge);
  bool _bound = false;
};

// The room's two card forms: the plain one, and the universal one used where players write about
// themselves. Only the one in use shows and is given the room.
class SelectedUserHudView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(bool isUniversal, UI::IPlayerCardHost* viewModel);
  // Binds the two forms; the room view asks before the first show.
  void Bind();
  SelectedUserHUD* GetActiveUserHUD() const { return GetActiveUserHUDFor(_isUniversal); }
  // The form a flag would pick (a template without the universal form keeps the plain one).
  SelectedUserHUD* GetActiveUserHUDFor(bool isUniversal) const {
    return isUniversal && _universalUserHud ? _universalUserHud : _userHud;
  }
  bool isUniversal() const { return _isUniversal; }

 protected:
  // The selector wakes before the cards inside it are made: the room view binds it once the
  // whole screen is made.
  void OnCreated() override {}

 private:
  VORL_DECLARED_OPTIONAL_PART(SelectedUserHUD, _userHud);
  VORL_DECLARED_OPTIONAL_PART(SelectedUserHUD, _universalUserHud);
  bool _isUniversal = false;
  bool _bound = false;
};

}  // namespace Vorl::Room
