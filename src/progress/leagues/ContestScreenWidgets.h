/*
 * Declares the scene components that make up a contest screen, plus a free function that builds a
 * bonus hint. Data enters through SetData on the header and the subgroup and through SetUser on a
 * player row. The header and the subgroup hold their contest data as value members rather than
 * pointing into the caller's state. The subgroup widget also holds its player rows, its reward
 * slots and the two callbacks it is given for reward presses.
 */
#pragma once
// The parts of the contest screen: its header, a subgroup of places with its players and prizes,
// and one player's row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/ContestStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class NameWithIcons;
class PlayerAvatar;
class Timer;
}  // namespace Vorl::Widgets

namespace Vorl {

class ProductRewardSlotButton;

class ContestHeader : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetData(const Contest& contest);
  engine::Text* nameText() const { return _contestNameText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void Setup();
  // RemoteRawImage and Timer are only forward-declared in this header, so inline code here can
  // pass their pointers around but cannot call into them.
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _contestImage);
  VORL_OPTIONAL_PART(engine::Text, _contestNameText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _contestTimer);
  Contest _contest;
};

class ContestPlayerSot : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetUser(const ContestUserReadOnly& user, int32_t subgroupPlace);
  void OnPressed();
  engine::Text* placeText() const { return _placeText; }
  engine::Text* pointsText() const { return _pointsText; }
  // Defined out of line because the part behind it is a NameWithIcons, an incomplete type here,
  // while callers get a plain text.
  engine::Text* nameText() const;
  std::string placeSprite() const;
  bool placeIconShown() const;
  bool selectShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void Setup();
  void SetupPlace(bool me);
  VORL_OPTIONAL_PART(engine::Image, _placeIcon);
  std::string _firstPlaceSprite = "emoji:🥇";
  std::string _secondPlaceSprite = "emoji:🥈";
  std::string _thirdPlaceSprite = "emoji:🥉";
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _nameText);
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectOverlayImage);
  engine::Color _rewardedPlaceColor = engine::Color::FromBytes(255, 214, 77);
  engine::Color _nonRewardedPlaceColor = engine::Color::white();
  engine::Color _myPlaceColor = engine::Color::FromBytes(255, 61, 119);
  // A copy: the contest state may be reloaded while the row shows.
  std::shared_ptr<Profile> _contestUser;
  // Unsigned, while the subgroup place below is signed. Comparing the two directly converts the
  // signed one, so -1 would turn into 4294967295.
  uint32_t _place = 0;
  int32_t _subgroupPlace = 0;
};

class ContestSubgroupWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using SuperRewardAction = std::function<void(const ContestPrizes&, engine::SceneObject* anchor)>;
  using CoinsRewardAction = std::function<void(int32_t count, engine::SceneObject* coinsTransform)>;

  // Both callbacks are taken by value, so whatever they capture lives as long as the widget keeps
  // them.
  void SetData(const ContestSubgroup& subgroup, SuperRewardAction onSuperRewardPressed, CoinsRewardAction onCoinsRewardPressed);
  void OnSuperRewardPressed();
  int32_t place() const { return _subgroup.place; }
  // Returns the widget's own vector by reference, not a snapshot. A caller that holds on to it
  // sees later changes to the list.
  const std::vector<ContestPlayerSot*>& rows() const { return _rows; }
  const std::vector<ProductRewardSlotButton*>& rewardSlots() const { return _rewardSlots; }
  bool noLeadersShown() const;
  bool superRewardShown() const;
  bool rewardsShown() const;
  engine::Text* titleText() const { return _rewardTitleText; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void ListenToSuperReward();
  void SetupPlayers();
  void SetupRewards();
  bool _listening = false;
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardsContainer);
  // A plain pointer rather than a declared part, so it starts null and has to be assigned before a
  // slot can be made from it.
  engine::SceneObject* _productRewardPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _playersContainer);
  VORL_OPTIONAL_PART(engine::Button, _superrewardsButton);
  engine::SceneObject* _playersSeparator = nullptr;
  engine::SceneObject* _playerSlotPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::Text, _rewardTitleText);
  VORL_OPTIONAL_PART(engine::SceneObject, _noLeadersYetPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _shadowObj);
  ContestSubgroup _subgroup;
  // Calling an empty std::function throws std::bad_function_call, so both callbacks need a test
  // before use.
  SuperRewardAction _onSuperRewardPressed;
  CoinsRewardAction _onCoinsRewardPressed;
  std::vector<ContestPlayerSot*> _rows;
  std::vector<ProductRewardSlotButton*> _rewardSlots;
};

// The hint of a coins prize that the season pass raises: base and bonus coins.
std::string ContestPassBonusText(int32_t count, int32_t percentForContest, bool premium);

}  // namespace Vorl
