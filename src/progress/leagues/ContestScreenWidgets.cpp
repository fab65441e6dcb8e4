/*
 * Fills the widgets of the contest screen: the header, the subgroups with their prizes, and the
 * player rows inside them. A subgroup arrives through ContestSubgroupWidget::SetData, which finds
 * its parts again, fills one ContestPlayerSot per user and then builds the reward slots. Each
 * widget copies what it needs, because the users passed in belong to contest state that a reload
 * replaces. Reward presses are reported through the callbacks given to SetData, while a press on a
 * row opens the profile directly. The components are registered by name at the end.
 */
#include "progress/leagues/ContestScreenWidgets.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/PrizeViews.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::NameWithIcons);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::Timer);

using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Shown;
using LeaguesCommon::TakeOrMake;
using LeaguesCommon::TheConfig;

// Splits or extends a coin reward for the season-pass hint. Without premium, count is the base and
// the bonus comes on top: 30 coins at 50 percent give 30 + 15. With premium, count already
// contains the bonus and is taken apart: 15 / 1.5 = 10 is the bonus and 20 the base.
std::string ContestPassBonusText(int32_t count, int32_t percentForContest, bool premium) {
  const double rate = percentForContest != 0 ? percentForContest / 100.0 : 1.3;
  double base = count;
  double bonus = rate * count;
  if (premium) {
    // Since count = base * (1 + rate), dividing rate * count by (rate + 1) yields the bonus part,
    // and the base is the remainder.
    bonus = bonus / (rate + 1);
    base = count - bonus;
  }
  // Halves go to the even neighbour (the default rounding mode).
  const auto whole = [](double v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); };
  // At 50 percent without premium, a count of 5 has a bonus of 2.5, shown as 2, and a count of 7
  // has 3.5, shown as 4.
  return whole(base) + ":coins:+ " + whole(bonus) + ":coins:" +
         Localized("ostrel_vorlpass_event_tool_tip_for_vorlpass", "for Vorlpass");
}

// ---- Header

void ContestHeader::OnCreated() { Bind(); }

// Parts made after this component are looked for again at each use.
void ContestHeader::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void ContestHeader::SetData(const Contest& contest) {
  _contest = contest;
  Setup();
}

void ContestHeader::Setup() {
  Bind();
  const GameConfig* config = TheConfig();
  // Each header part is optional, and the picture also needs the contests section of the config
  // for its address; whatever is missing is skipped.
  if (_contestImage && config && config->contests) _contestImage->Load(config->contests->GetContestImageUrl(_contest.id), 0.3f);
  if (_contestNameText) _contestNameText->SetText(_contest.name);
  if (_contestTimer) _contestTimer->SetEndTime(Utils::DateUtils::ConvertToDateTime(_contest.finishTime));
}

// ---- Player row

void ContestPlayerSot::OnCreated() {
  Bind();
  using LeagueWidgets::LayoutColor;
  _rewardedPlaceColor = LayoutColor(sceneObject(), "_rewardedPlaceColor", _rewardedPlaceColor);
  _nonRewardedPlaceColor = LayoutColor(sceneObject(), "_nonRewardedPlaceColor", _nonRewardedPlaceColor);
  _myPlaceColor = LayoutColor(sceneObject(), "_myPlaceColor", _myPlaceColor);
  if (auto* button = sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<ContestPlayerSot>()] {
      if (auto* row = self.get()) row->OnPressed();
    });
}

// Parts made after this component are looked for again at each use.
void ContestPlayerSot::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

engine::Text* ContestPlayerSot::nameText() const { return _nameText ? _nameText->nameText() : nullptr; }
std::string ContestPlayerSot::placeSprite() const { return _placeIcon ? _placeIcon->sprite() : std::string(); }
bool ContestPlayerSot::placeIconShown() const { return _placeIcon && _placeIcon->sceneObject()->isActive(); }
bool ContestPlayerSot::selectShown() const { return _selectOverlayImage && _selectOverlayImage->isActive(); }

void ContestPlayerSot::SetUser(const ContestUserReadOnly& user, int32_t subgroupPlace) {
  const ProfileReadOnly* profile = user.user();
  // The row takes its own copy of the full profile. Without one it has no user: the name is reset,
  // the points read 0 and presses do nothing.
  _contestUser = profile && profile->full() ? std::make_shared<Profile>(*profile->full()) : nullptr;
  _place = user.place();
  _subgroupPlace = subgroupPlace;
  Setup();
}

void ContestPlayerSot::Setup() {
  Bind();
  const uint64_t own = OwnUserId();
  // An own id of 0 means there is no known player, so it must not match a profile whose id is 0 as
  // well.
  const bool me = own != 0 && _contestUser && _contestUser->userId == own;
  SetupPlace(me);
  if (_nameText) {
    if (_contestUser) {
      const NameWithIconsData data = _contestUser->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0);
      _nameText->SetNameWithIcons(&data, true);
    } else {
      _nameText->Reset();
    }
  }
  LeaguesCommon::ShowPhoto(_avatar, _contestUser.get());
  if (_pointsText) _pointsText->SetText(std::to_string(_contestUser ? _contestUser->contestPoints.value() : 0));
  Shown(_selectOverlayImage, me);
}

void ContestPlayerSot::SetupPlace(bool me) {
  // Subgroups 1 to 3 are the prize places and 4 is everybody else. The icon follows the subgroup,
  // whereas the number written beside it is the user's own place.
  const bool prize = _subgroupPlace < 4;
  if (_placeIcon) {
    // For subgroup 4 the icon is hidden, so its old sprite can stay.
    Shown(_placeIcon->sceneObject(), prize);
    if (_subgroupPlace == 1) _placeIcon->SetSprite(_firstPlaceSprite);
    else if (_subgroupPlace == 2) _placeIcon->SetSprite(_secondPlaceSprite);
    else if (_subgroupPlace == 3) _placeIcon->SetSprite(_thirdPlaceSprite);
  }
  if (!_placeText) return;
  // A prize place keeps the rewarded colour even in the player's own row; there the overlay set in
  // Setup marks the player.
  _placeText->SetColor(prize ? _rewardedPlaceColor : me ? _myPlaceColor : _nonRewardedPlaceColor);
  _placeText->SetText(prize ? std::to_string(_place) : std::string());
}

void ContestPlayerSot::OnPressed() {
  if (!_contestUser) return;
  Statistic::Send("profile_open", "", "fromEvent");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(_contestUser);
}

// ---- Subgroup

void ContestSubgroupWidget::OnCreated() {
  Bind();
  if (_superrewardsButton) ListenToSuperReward();
}

void ContestSubgroupWidget::ListenToSuperReward() {
  // Remembers that the button has its listener. SetData runs on each refill, and without this flag
  // one press would call the action several times.
  _listening = true;
  _superrewardsButton->onClick.AddListener([self = weak<ContestSubgroupWidget>()] {
    if (auto* widget = self.get()) widget->OnSuperRewardPressed();
  });
}

// A widget made from its template gets its children after this component: they are looked for
// again when it is filled.
void ContestSubgroupWidget::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The templates are fetched by name here, separately from the declared parts.
  _productRewardPrefab = parts.GetTemplate("_productRewardPrefab");
  _playersSeparator = parts.GetTemplate("_playersSeparator");
  _playerSlotPrefab = parts.GetTemplate("_playerSlotPrefab");
}

bool ContestSubgroupWidget::noLeadersShown() const { return _noLeadersYetPlaceholder && _noLeadersYetPlaceholder->isActive(); }
bool ContestSubgroupWidget::superRewardShown() const { return _superrewardsButton && _superrewardsButton->sceneObject()->isActive(); }
bool ContestSubgroupWidget::rewardsShown() const { return _rewardsContainer && _rewardsContainer->isActive(); }

void ContestSubgroupWidget::SetData(const ContestSubgroup& subgroup, SuperRewardAction onSuperRewardPressed,
                                    CoinsRewardAction onCoinsRewardPressed) {
  Bind();
  // Covers a button that did not exist yet when OnCreated ran.
  if (_superrewardsButton && !_listening) ListenToSuperReward();
  _subgroup = subgroup;
  _onSuperRewardPressed = std::move(onSuperRewardPressed);
  _onCoinsRewardPressed = std::move(onCoinsRewardPressed);
  // The rows are filled from _subgroup.users, so this has to come after the assignment above and
  // before the users are cleared. The rewards and the place stay, since later presses and the
  // title read them.
  SetupPlayers();
  // The rows keep copies; the users point into the contest state, which a reload replaces.
  _subgroup.users.clear();
  SetupRewards();
  if (_rewardTitleText)
    _rewardTitleText->SetText(_subgroup.place < 4 ? Localized("contest_place", "Place") + " " + std::to_string(_subgroup.place)
                                                  : Localized("contest_others", "Everybody else"));
}

void ContestSubgroupWidget::SetupPlayers() {
  if (!_playersContainer) return;
  // Of the groups from DivideIntoSubgroups only place 1 can be empty, so the placeholder appears
  // there.
  Shown(_noLeadersYetPlaceholder, _subgroup.users.empty());
  _rows.clear();
  LeaguesCommon::ShowRowsWithSeparators<ContestPlayerSot>(
      _playersContainer, _playerSlotPrefab, _playersSeparator, _subgroup.users.size(),
      [this](size_t i, ContestPlayerSot* row) {
        row->SetUser(_subgroup.users[i], _subgroup.place);
        _rows.push_back(row);
      },
      _noLeadersYetPlaceholder);
}

void ContestSubgroupWidget::SetupRewards() {
  _rewardSlots.clear();
  if (!_rewardsContainer) return;
  std::vector<engine::SceneObject*> pool;
  std::vector<engine::SceneObject*> unknown;
  // Sorts the children into fixed parts that stay, reward slots that are hidden for reuse, and the
  // rest, which is destroyed. A new fixed child of this container has to be added to the check
  // below, or the next fill removes it.
  for (engine::SceneObject* child : _rewardsContainer->children()) {
    if (child == _shadowObj || (_superrewardsButton && child == _superrewardsButton->sceneObject()) ||
        (_rewardTitleText && child == _rewardTitleText->sceneObject()))
      continue;
    if (child->FindComponent<ProductRewardSlotButton>()) {
      child->SetActive(false);
      pool.push_back(child);
    } else {
      unknown.push_back(child);
    }
  }
  // Destroyed only after the loop, so the child list isn't changed while it is being walked.
  for (engine::SceneObject* child : unknown) engine::SceneObject::Destroy(child);
  const ContestPrizes& prizes = _subgroup.rewards;
  // With no prizes the whole container is hidden, and the slots pooled above stay inactive.
  if (prizes.isEmpty()) {
    if (_superrewardsButton) Shown(_superrewardsButton->sceneObject(), false);
    Shown(_rewardsContainer, false);
    return;
  }
  Shown(_rewardsContainer, true);
  // Gifts, hats, icons and a frame are offered through one button that leads to the details, while
  // plain products get a slot each below.
  const bool super =
      !prizes.collectionGifts.empty() || !prizes.newGifts.empty() || !prizes.hats.empty() || !prizes.icons.empty() || prizes.frame;
  if (_superrewardsButton) Shown(_superrewardsButton->sceneObject(), super);
  const GameConfig* config = TheConfig();
  const auto* season = config && config->vorlPassConfig() ? config->vorlPassConfig()->seasonInfo.get() : nullptr;
  // Coins are named as the target only while the season grants a contest percentage; otherwise the
  // slots receive Unknown.
  const ProductType target = season && season->percentForContestEnabled ? ProductType::Coins : ProductType::Unknown;
  for (const RewardProduct& product : prizes.products) {
    engine::SceneObject* object = TakeOrMake(pool, _productRewardPrefab, _rewardsContainer);
    auto* slot = object ? object->FindComponent<ProductRewardSlotButton>() : nullptr;
    if (!slot) continue;
    slot->Initialize(product.productId, static_cast<int32_t>(product.count), ProductSize::small, _onCoinsRewardPressed, target);
    _rewardSlots.push_back(slot);
  }
  // Done after the loop, because slots made or reused there may change the order of the children.
  if (_superrewardsButton) _superrewardsButton->sceneObject()->MoveToFront();
}

void ContestSubgroupWidget::OnSuperRewardPressed() {
  // The button itself is passed along as the anchor for the prize details.
  if (_onSuperRewardPressed && _superrewardsButton) _onSuperRewardPressed(_subgroup.rewards, _superrewardsButton->sceneObject());
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation, so nobody has to call it; the constant exists only
// to trigger it. The strings are the names under which the components are looked up, so renaming a
// class must not change them by accident.
[[maybe_unused]] const bool kContestScreenWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ContestHeader>("ContestHeader");
  engine::ComponentRegistry::Register<Vorl::ContestPlayerSot>("ContestPlayerSot");
  engine::ComponentRegistry::Register<Vorl::ContestSubgroupWidget>("ContestSubgroupWidget");
  return true;
}();
}  // namespace
