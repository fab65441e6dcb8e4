#pragma once
// The league group as the league screen draws it: the server's levels split into display groups,
// one widget per group with its players and what their places lead to, and the player rows.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

class LeaguesScreenView;
class ShortProfile;
struct RangePrizes;

// One display group: a level's players that share an outlook, and the place prize of the
// player who opened it.
struct GroupData {
  LeagueSubgroup group;
  std::shared_ptr<Basic::Prizes> superprize;
};

// Splits the levels wherever the players' outlook changes or a player has a place prize.
std::vector<GroupData> PreprocessGroupsSuperprize(const std::vector<LeagueSubgroup>& groups);

// One player of a league group; in the hidden-users form another player shows no details.
class LeaguePlayerSlot : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::shared_ptr<ShortProfile> user, int32_t place, int32_t points, bool hideUsers);
  bool isMe() const;
  void OnPressed();
  const std::shared_ptr<ShortProfile>& user() const { return _user; }
  bool hideUsers() const { return _hideUsers; }
  // What the row shows (tests and the gallery read it).
  engine::Text* nameCaption() const;
  engine::Text* placeCaption() const { return _placeCaption; }
  engine::Text* pointsCaption() const { return _pointsCaption; }
  bool firstPlaceIconShown() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void InitializeHide(bool me);
  void SetPointsAndPlace(int32_t place, int32_t points, bool me);
  void CheckPaperLeague(int32_t points, bool me);
  VORL_OPTIONAL_PART(engine::SceneObject, _place);
  VORL_OPTIONAL_PART(engine::SceneObject, _firstPlaceIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _secondPlaceIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _thirdPlaceIcon);
  VORL_OPTIONAL_PART(engine::Text, _placeCaption);
  VORL_OPTIONAL_PART(engine::Text, _pointsCaption);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _select);
  engine::Color _myPlaceColor = engine::Color::FromBytes(255, 61, 119);
  engine::Color _prizePlaceColor = engine::Color::FromBytes(255, 214, 77);
  engine::Color _regularPlaceColor = engine::Color::white();
  VORL_OPTIONAL_PART(engine::SceneObject, _pointsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _hideUserAvatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _hideHeartIcon);
  engine::Color _hideTextColor = engine::Color::FromBytes(200, 190, 220);
  engine::Color _defaultTextColor = engine::Color::white();
  VORL_OPTIONAL_PART(engine::SceneObject, _sVipIcon);
  engine::Button* _button = nullptr;
  bool _hideUsers = false;
  std::shared_ptr<ShortProfile> _user;
};

class LeaguePlacesGroup : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  enum class CupType { Previous = 0, Next = 1, Nothing = 2 };

  void Initialize(const LeagueSubgroup& group, bool isLessMinPoints, std::shared_ptr<Basic::Prizes> prizes,
                  int32_t petBoxType, CupType cupType, LeaguesScreenView* screenView, bool hideUsers);
  void OnPrizesPressed();
  void OnPetBoxPressed();
  void OnLootBoxPressed();
  bool lootBoxShown() const;
  bool petBoxShown() const { return _petBox && _petBox->isActive(); }
  CupType cupType() const { return _cupType; }
  const std::vector<LeaguePlayerSlot*>& slots() const { return _shownSlots; }
  bool noLeadersShown() const;
  bool prizesButtonShown() const;
  bool coinsShown() const;
  bool rewardsShown() const;
  bool nextCupShown() const;
  bool previousCupShown() const;

 protected:
  void OnCreated() override;

 private:
  // Each cup tells where it leads in the screen's hint popup.
  void BindCupHints(Widgets::PopupWithText* hint);
  void InitializePlayersList(const LeagueSubgroup& group, bool isLessMinPoints, bool hideUsers);
  LeaguesScreenView* _screenView = nullptr;
  std::shared_ptr<Basic::Prizes> _prizes;
  CupType _cupType = CupType::Nothing;
  int32_t _petBoxType = 0;
  VORL_OPTIONAL_PART(engine::SceneObject, _slotsContainer);
  engine::SceneObject* _slotTemplate = nullptr;
  engine::SceneObject* _separatorTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _noLeadersYetSlot);
  VORL_OPTIONAL_PART(engine::SceneObject, _rewards);
  VORL_OPTIONAL_PART(engine::SceneObject, _rightRow);
  VORL_OPTIONAL_PART(engine::SceneObject, _prevCupCenter);
  VORL_OPTIONAL_PART(engine::SceneObject, _prevCupLeft);
  VORL_OPTIONAL_PART(engine::SceneObject, _nextCup);
  VORL_OPTIONAL_PART(engine::SceneObject, _coinsReward);
  VORL_OPTIONAL_PART(engine::Text, _coinsAmount);
  VORL_OPTIONAL_PART(engine::Button, _prizesButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _petBox);
  VORL_OPTIONAL_PART(engine::Button, _lootBoxButton);
  int32_t _levelPlaceId = 0;
  std::shared_ptr<RangePrizes> _lootPrizes;
  std::shared_ptr<ShortProfile> _lootProfile;
  RemoteRawImage* _petBoxImage = nullptr;
  std::vector<LeaguePlayerSlot*> _shownSlots;
  std::vector<engine::SceneObject*> _slotPool;
  std::vector<engine::SceneObject*> _separatorPool;
};

}  // namespace Vorl
