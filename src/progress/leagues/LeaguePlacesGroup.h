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

// One display group: a level's players that share an outlook, and the place prize of the
// player who opened it.
struct GroupData {
  LeagueSubgroup group;
  std::shared_ptr<Basic::Prizes> superprize;
};

// Splits the levels wherever the players' outlook changes or a player has a place prize.
std::vector<GroupData> PreprocessGroupsSuperprize(const std::vector<LeagueSubgroup>& groups);

// One player of a league group; in the hidden-users form another player shows no details.
class LeaguePlayerSlot : public engine::Component {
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
  engine::SceneObject* _place = nullptr;
  engine::SceneObject* _firstPlaceIcon = nullptr;
  engine::SceneObject* _secondPlaceIcon = nullptr;
  engine::SceneObject* _thirdPlaceIcon = nullptr;
  engine::Text* _placeCaption = nullptr;
  engine::Text* _pointsCaption = nullptr;
  Widgets::PlayerAvatar* _avatar = nullptr;
  Widgets::NameWithAdditionInfo* _nameCaption = nullptr;
  engine::SceneObject* _select = nullptr;
  engine::Color _myPlaceColor = engine::Color::FromBytes(255, 61, 119);
  engine::Color _prizePlaceColor = engine::Color::FromBytes(255, 214, 77);
  engine::Color _regularPlaceColor = engine::Color::white();
  engine::SceneObject* _pointsPanel = nullptr;
  engine::SceneObject* _hideUserAvatar = nullptr;
  engine::SceneObject* _hideHeartIcon = nullptr;
  engine::Color _hideTextColor = engine::Color::FromBytes(200, 190, 220);
  engine::Color _defaultTextColor = engine::Color::white();
  engine::SceneObject* _sVipIcon = nullptr;
  engine::Button* _button = nullptr;
  bool _hideUsers = false;
  std::shared_ptr<ShortProfile> _user;
};

class LeaguePlacesGroup : public engine::Component {
 public:
  enum class CupType { Previous = 0, Next = 1, Nothing = 2 };

  void Initialize(const LeagueSubgroup& group, bool isLessMinPoints, std::shared_ptr<Basic::Prizes> prizes,
                  int32_t petBoxType, CupType cupType, LeaguesScreenView* screenView, bool hideUsers);
  void OnPrizesPressed();
  void OnPetBoxPressed();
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
  engine::SceneObject* _slotsContainer = nullptr;
  engine::SceneObject* _slotTemplate = nullptr;
  engine::SceneObject* _separatorTemplate = nullptr;
  engine::SceneObject* _noLeadersYetSlot = nullptr;
  engine::SceneObject* _rewards = nullptr;
  engine::SceneObject* _rightRow = nullptr;
  engine::SceneObject* _prevCupCenter = nullptr;
  engine::SceneObject* _prevCupLeft = nullptr;
  engine::SceneObject* _nextCup = nullptr;
  engine::SceneObject* _coinsReward = nullptr;
  engine::Text* _coinsAmount = nullptr;
  engine::Button* _prizesButton = nullptr;
  engine::SceneObject* _petBox = nullptr;
  RemoteRawImage* _petBoxImage = nullptr;
  std::vector<LeaguePlayerSlot*> _shownSlots;
  std::vector<engine::SceneObject*> _slotPool;
  std::vector<engine::SceneObject*> _separatorPool;
};

}  // namespace Vorl
