/*
 * Turns the levels of a league group into display groups and draws a group with its player rows,
 * cups, coins, chest and pet box. PreprocessGroupsSuperprize makes the data, and
 * LeaguePlacesGroup::Initialize takes one group, refills the rows and then decides which reward
 * parts show. Rows are reused between calls, so LeaguePlayerSlot::Initialize has to undo whatever
 * an earlier player left on them. Presses act on what the latest Initialize stored and open popups
 * through the screen view or the openers.
 */
#include "progress/leagues/LeaguePlacesGroup.h"

#include "ui/widgets/popups/TextPopups.h"

#include "core/utils/ui/ExtensionsLayout.h"

#include "engine/ui/RectTransform.h"

#include "engine/ui/Markup.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeagueUserModel.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);

using LeaguesCommon::TheConfig;
using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;

namespace {
void LeaguePlacesGroupLoadCup(engine::SceneObject* cup, uint32_t leagueId) {
  if (!cup) return;
  auto* image = cup->FindComponentInChildren<RemoteRawImage>(true);
  const GameConfig* config = TheConfig();
  if (image && config) image->Load(config->GetLeagueCupImageUrl(static_cast<int>(leagueId)), 0.3f);
}

// Coins together with another product give false, so such prizes still get the button that lists
// them.
bool IsCoinsOnly(const Basic::Prizes& prizes) {
  return prizes.products.size() == 1 && prizes.products.front().productId == ProductType::Coins;
}
}  // namespace

// Keeps the order of levels and players. Take level 3 with four players, the first two going up,
// the others staying, and a prize for place 2: the first player opens a group, the second opens
// another because of the prize, and the third opens the last one because the outlook changes,
// which the fourth joins.
std::vector<GroupData> PreprocessGroupsSuperprize(const std::vector<LeagueSubgroup>& groups) {
  std::vector<GroupData> out;
  auto placePrize = [](const LeagueSubgroup& level, int32_t place) -> std::shared_ptr<Basic::Prizes> {
    for (const auto& prize : level.prizesForPlace)
      if (prize.place == place) return std::make_shared<Basic::Prizes>(prize);
    return nullptr;
  };
  // Copies what belongs to the whole level and leaves the player list empty, since the loop below
  // adds the players one at a time.
  auto fresh = [](const LeagueSubgroup& level, std::shared_ptr<Basic::Prizes> superprize) {
    GroupData data;
    data.group.levelPlaceId = level.levelPlaceId;
    data.group.prizes = level.prizes;
    data.group.visible = level.visible;
    // The level's loot box goes with each of its display groups: the chest shows on them.
    data.group.lootPrizes = level.lootPrizes;
    data.superprize = std::move(superprize);
    return data;
  };
  for (const auto& level : groups) {
    // A level without players is dropped unless it is level 1, which keeps one empty group so that
    // the widget can say there are no leaders yet. Its superprize is then the first place prize in
    // the list, as there is no player to match a place with.
    if (level.list.empty()) {
      if (level.levelPlaceId == 1)
        out.push_back(fresh(level, level.prizesForPlace.empty() ? nullptr
                                                                : std::make_shared<Basic::Prizes>(level.prizesForPlace.front())));
      continue;
    }
    bool previousUp = false;
    bool previousStaying = false;
    for (size_t i = 0; i < level.list.size(); ++i) {
      const LeagueUser& user = level.list[i];
      auto superprize = placePrize(level, user.placeId);
      // Below level 3 a player who does not go up counts as staying even without the flag. From
      // level 3 on the flag decides, so a player with neither flag has a third outlook and is
      // split from those who stay.
      const bool staying = user.isStayingHere || (level.levelPlaceId < 3 && !user.isGoingUp);
      const bool up = user.isGoingUp;
      if (i == 0 || superprize || up != previousUp || staying != previousStaying) out.push_back(fresh(level, superprize));
      // The first player of a level opens a group whatever his outlook, so the last group exists
      // here and belongs to this level.
      out.back().group.AddUser(user);
      previousUp = up;
      previousStaying = staying;
    }
  }
  return out;
}

// ---- Player row

// Parts made after this component are looked for again at each use.
void LeaguePlayerSlot::BindParts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void LeaguePlayerSlot::OnCreated() {
  BindParts();
  using LeagueWidgets::LayoutColor;
  // A color given in the layout wins; a missing or unreadable one leaves the default from the
  // class.
  _myPlaceColor = LayoutColor(sceneObject(), "_myPlaceColor", _myPlaceColor);
  _prizePlaceColor = LayoutColor(sceneObject(), "_prizePlaceColor", _prizePlaceColor);
  _regularPlaceColor = LayoutColor(sceneObject(), "_regularPlaceColor", _regularPlaceColor);
  _hideTextColor = LayoutColor(sceneObject(), "_hideTextColor", _hideTextColor);
  _defaultTextColor = LayoutColor(sceneObject(), "_defaultTextColor", _defaultTextColor);
  _button = sceneObject()->FindComponent<engine::Button>();
  // The weak reference makes a press do nothing once the row is gone.
  if (_button) _button->onClick.AddListener([self = weak<LeaguePlayerSlot>()] {
    if (auto* slot = self.get()) slot->OnPressed();
  });
}

// An own id of 0 matches nobody, so a profile whose id is 0 is not taken for the player.
bool LeaguePlayerSlot::isMe() const { return _user && OwnUserId() != 0 && _user->userId == OwnUserId(); }

bool LeaguePlayerSlot::firstPlaceIconShown() const { return _firstPlaceIcon && _firstPlaceIcon->isActive(); }

engine::Text* LeaguePlayerSlot::nameCaption() const { return _nameCaption ? _nameCaption->nameText() : nullptr; }

void LeaguePlayerSlot::Initialize(std::shared_ptr<ShortProfile> user, int32_t place, int32_t points, bool hideUsers) {
  BindParts();
  // The row may have shown a hidden player before. What InitializeHide switched off or recolored
  // is put back here or by the steps below; without this the avatar, the points and the name color
  // would stay as they were.
  Shown(_place, true);
  Shown(_pointsPanel, true);
  if (_avatar) Shown(_avatar->sceneObject(), true);
  if (auto* name = nameCaption()) name->SetColor(_defaultTextColor);
  Shown(_hideUserAvatar, false);
  Shown(_hideHeartIcon, false);
  _user = std::move(user);
  _hideUsers = hideUsers;
  // Reads _user, so it has to come after the assignment. A row without a user is not the own one,
  // and with hidden users it takes the hidden form.
  const bool me = isMe();
  if (hideUsers && !me) {
    InitializeHide(me);
    return;
  }
  if (hideUsers && me && place != 1) {
    // The own row heads the list, the separator before it follows it.
    engine::SceneObject* row = sceneObject();
    // The group puts a separator right before each row but the first, so the sibling at index - 1
    // is the one to take along. The separator must move before the row does, as each move goes to
    // the head of the list: from A, separator, own row the first move gives separator, A, own row,
    // and the second gives own row, separator, A.
    engine::SceneObject* parent = row->parent();
    const int index = row->GetSiblingIndex();
    if (parent && index > 0) {
      engine::SceneObject* before = parent->children()[static_cast<size_t>(index - 1)];
      if (before->FindComponent<LeaguePlayerSlot>() == nullptr) before->MoveToBack();
    }
    row->MoveToBack();
  }
  SetPointsAndPlace(place, points, me);
  LeaguesCommon::ShowPhoto(_avatar, _user.get());
  if (_nameCaption) {
    if (_user) _nameCaption->SetNameWithAdditionInfo(_user->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0), &_user->achievementMedals);
    else _nameCaption->Reset();
  }
  Shown(_sVipIcon, !hideUsers && LeagueWidgets::ShowsSuperVip(_user.get()));
  Shown(_select, me);
}

// Reached for other players and for filler rows without a profile, so me is false here and clears
// a selection left from an earlier use. The profile stays in _user, which is why OnPressed has its
// own check for hidden rows.
void LeaguePlayerSlot::InitializeHide(bool me) {
  Shown(_firstPlaceIcon, false);
  Shown(_secondPlaceIcon, false);
  Shown(_thirdPlaceIcon, false);
  Shown(_place, false);
  Shown(_select, me);
  Shown(_pointsPanel, false);
  Shown(_sVipIcon, false);
  if (_avatar) Shown(_avatar->sceneObject(), false);
  if (_nameCaption) {
    _nameCaption->SetNameWithAdditionInfo(NameWithIconsData(Localized("ostrel_hide_name", "Name is hidden"), nullptr, 0), nullptr);
    if (auto* name = nameCaption()) name->SetColor(_hideTextColor);
  }
  Shown(_hideUserAvatar, true);
  Shown(_hideHeartIcon, true);
}

// A place of -1, passed when isLessMinPoints is set, matches no medal and hides _place.
// CheckPaperLeague may still bring the first medal back.
void LeaguePlayerSlot::SetPointsAndPlace(int32_t place, int32_t points, bool me) {
  Shown(_firstPlaceIcon, place == 1);
  Shown(_secondPlaceIcon, place == 2);
  Shown(_thirdPlaceIcon, place == 3);
  Shown(_place, place >= 1);
  if (_placeCaption) {
    _placeCaption->SetText(std::to_string(place));
    _placeCaption->SetColor(place <= 3 ? _prizePlaceColor : me ? _myPlaceColor : _regularPlaceColor);
  }
  if (_pointsCaption) _pointsCaption->SetText(std::to_string(points));
  // Has to run before the number's visibility is settled below, because it changes which medals
  // are active and the number gives way to an active medal.
  CheckPaperLeague(points, me);
  // A medal stands for the number.
  if (_placeCaption)
    Shown(_placeCaption->sceneObject(), !(firstPlaceIconShown() || (_secondPlaceIcon && _secondPlaceIcon->isActive()) ||
                                          (_thirdPlaceIcon && _thirdPlaceIcon->isActive())));
}

void LeaguePlayerSlot::CheckPaperLeague(int32_t points, bool me) {
  // In the paper league everybody who reached the minimum is a winner.
  const GameConfig* config = TheConfig();
  const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
  if (OwnLeagueId() != 1 || !current) return;
  Shown(_firstPlaceIcon, false);
  Shown(_secondPlaceIcon, false);
  Shown(_thirdPlaceIcon, false);
  // With a minimum of 20, a player with 20 points at place 7 gets the first medal, while one with
  // 19 points at place 2 loses the second medal and shows the number instead.
  if (points < current->minPoints) {
    if (_placeCaption) _placeCaption->SetColor(me ? _myPlaceColor : _regularPlaceColor);
    return;
  }
  if (_placeCaption) _placeCaption->SetColor(_prizePlaceColor);
  Shown(_firstPlaceIcon, true);
}

// A hidden player's row still holds the profile, so without the first check a press would open the
// very profile the list conceals.
void LeaguePlayerSlot::OnPressed() {
  if (_hideUsers && !isMe()) return;
  if (!_user) return;
  Statistic::Send("profile_open", "", "fromLeagueStars");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(std::any(_user), _user->userId);
}

// ---- Group widget

void LeaguePlacesGroup::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // InitializePlayersList copies these two when its pools run out. Without a template only the
  // children already in the container can be used.
  _slotTemplate = parts.GetTemplate("_playerSlotTemplate");
  _separatorTemplate = parts.GetTemplate("_separatorTemplate");
  if (_petBox) _petBoxImage = _petBox->FindComponentInChildren<RemoteRawImage>(true);
  if (auto* petBoxButton = _petBox ? _petBox->FindComponent<engine::Button>() : nullptr)
    petBoxButton->onClick.AddListener([self = weak<LeaguePlacesGroup>()] {
      if (auto* group = self.get()) group->OnPetBoxPressed();
    });
  if (_prizesButton) _prizesButton->onClick.AddListener([self = weak<LeaguePlacesGroup>()] {
    if (auto* group = self.get()) group->OnPrizesPressed();
  });
  if (_lootBoxButton) _lootBoxButton->onClick.AddListener([self = weak<LeaguePlacesGroup>()] {
    if (auto* group = self.get()) group->OnLootBoxPressed();
  });
}

bool LeaguePlacesGroup::lootBoxShown() const { return _lootBoxButton && _lootBoxButton->sceneObject()->isActive(); }

// The popup keeps the chest above its shade, and a second press of the chest closes it (the popup
// listens to the chest itself; the request for a popup already up is dropped).
void LeaguePlacesGroup::OnLootBoxPressed() {
  if (!_lootPrizes || !_lootProfile || !_lootBoxButton || !UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowDialogImmediately<UI::LootPrizesDialogKey>(
      std::any(LootDataForPopup(_levelPlaceId, _lootPrizes, _lootBoxButton, _lootProfile)));
}

bool LeaguePlacesGroup::noLeadersShown() const { return _noLeadersYetSlot && _noLeadersYetSlot->isActive(); }
bool LeaguePlacesGroup::prizesButtonShown() const { return _prizesButton && _prizesButton->sceneObject()->isActive(); }
bool LeaguePlacesGroup::coinsShown() const { return _coinsReward && _coinsReward->isActive() && _rightRow && _rightRow->isActive(); }
bool LeaguePlacesGroup::rewardsShown() const { return _rewards && _rewards->isActive(); }
bool LeaguePlacesGroup::nextCupShown() const { return _nextCup && _nextCup->isActive(); }
bool LeaguePlacesGroup::previousCupShown() const {
  return (_prevCupLeft && _prevCupLeft->isActive()) || (_prevCupCenter && _prevCupCenter->isActive());
}

// May be called again for another group on the same widget, so the optional parts are switched
// both on and off instead of only on. The player rows are filled even when the group leads to no
// reward.
void LeaguePlacesGroup::Initialize(const LeagueSubgroup& group, bool isLessMinPoints, std::shared_ptr<Basic::Prizes> prizes,
                                   int32_t petBoxType, CupType cupType, LeaguesScreenView* screenView, bool hideUsers) {
  if (Widgets::PopupWithText* hint = screenView ? screenView->textHintPopup() : nullptr) BindCupHints(hint);
  _screenView = screenView;
  _prizes = std::move(prizes);
  _petBoxType = petBoxType;
  _cupType = cupType;
  InitializePlayersList(group, isLessMinPoints, hideUsers);
  const bool hasPrizes = _prizes && !_prizes->isEmpty();
  // The cup for the previous league has two positions: on the left when prizes share the row, in
  // the center without them. Both are hidden first, since the earlier group may have used the
  // other one.
  engine::SceneObject* previous = hasPrizes ? _prevCupLeft : _prevCupCenter;
  Shown(_prevCupLeft, false);
  Shown(_prevCupCenter, false);
  Shown(_nextCup, cupType == CupType::Next);
  Shown(previous, cupType == CupType::Previous);
  const uint32_t own = OwnLeagueId();
  if (cupType == CupType::Next && own != 0 && HighestLeagueId() >= own + 1) LeaguePlacesGroupLoadCup(_nextCup, own + 1);
  // The value is unsigned, so own >= 1 is tested before own - 1 is formed; 0 would wrap to
  // 4294967295. From league 1 the result is 0, which the last test refuses, so no image is loaded.
  // From league 3 with leagues 1 to 5, this loads cup 2 and the line above loads cup 4.
  if (cupType == CupType::Previous && own >= 1 && LowestLeagueId() <= own - 1 && own - 1 >= 1) LeaguePlacesGroupLoadCup(previous, own - 1);
  // A level with a loot box shows its chest; a press lists what the box may hold, with the player
  // of the group's first row (a frame among its goods shows on that player's photo).
  _levelPlaceId = group.levelPlaceId;
  _lootPrizes = group.isLootBoxEnabled() ? group.lootPrizes : nullptr;
  _lootProfile = group.list.empty() ? nullptr : group.list.front().profile;
  // The same three things OnLootBoxPressed needs, so a chest that shows can answer a press. A
  // group without players has no profile and therefore no chest.
  const bool loot = _lootPrizes && _lootProfile && _lootBoxButton;
  if (_lootBoxButton) Shown(_lootBoxButton->sceneObject(), loot);
  Shown(_rightRow, hasPrizes);
  Shown(_coinsReward, false);
  if (hasPrizes) {
    // The -1 stands for no coins among the prizes, so a coin product with a count of 0 still shows
    // its 0. If several products are coins, the last one counts.
    int64_t coins = -1;
    for (const auto& product : _prizes->products)
      if (product.productId == ProductType::Coins) coins = static_cast<int64_t>(product.count);
    Shown(_coinsReward, coins >= 0);
    if (_coinsAmount && coins >= 0) _coinsAmount->SetText(std::to_string(coins));
  }
  const bool coinsOnly = hasPrizes && IsCoinsOnly(*_prizes);
  // Coins alone do not open this block, because they have their own part in the right row. For a
  // group with CupType::Nothing, 100 coins and no chest, the row shows 100 while the block and the
  // prizes button stay hidden.
  Shown(_rewards, cupType != CupType::Nothing || (hasPrizes && !coinsOnly) || loot);
  if (_prizesButton) Shown(_prizesButton->sceneObject(), hasPrizes && !_prizes->products.empty() && !coinsOnly);
  const GameConfig* config = TheConfig();
  // A type of 0 means the group has no pet box, and the box also needs pets enabled in the
  // configuration.
  const bool petBox = petBoxType != 0 && config && config->petsEnabled();
  Shown(_petBox, petBox);
  if (petBox && _petBoxImage) _petBoxImage->Load(PetsResourcesProvider::GetPetBoxIconUrl(petBoxType, PetBoxIconSize::small), 0.3f);
}

void LeaguePlacesGroup::BindCupHints(Widgets::PopupWithText* hint) {
  const std::pair<engine::SceneObject*, engine::Markup> cups[] = {
      {_prevCupLeft, engine::Markup::Plain(Localized("hint_prev_league", "Going to the previous league"))},
      {_prevCupCenter, engine::Markup::Plain(Localized("hint_prev_league", "Going to the previous league"))},
      {_nextCup, engine::Markup::Plain(Localized("hint_next_league", "Going to the next league"))}};
  for (const auto& [cup, text] : cups) {
    auto* button = cup ? cup->FindComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // Initialize binds the same cups again on each call; without this a press would ask for the
    // hint once per earlier call. It also drops listeners added elsewhere, so the cups' buttons
    // belong to this method.
    button->onClick.RemoveAllListeners();
    // The popup and the cup are held weakly, as either may be gone by the time of the press. The
    // rectangle is measured at the press, so the hint points to where the cup is then and not to
    // where it was at binding.
    button->onClick.AddListener([weakHint = hint->weak<Widgets::PopupWithText>(), weakCup = cup->weak(), text = text] {
      auto* popup = weakHint.get();
      engine::SceneObject* at = weakCup.get();
      auto* rect = at ? engine::RectTransform::Of(at) : nullptr;
      if (popup && rect) popup->Show(Utils::Extensions::GetScreenRect(rect), text, true, false, nullptr);
    });
  }
}

void LeaguePlacesGroup::InitializePlayersList(const LeagueSubgroup& group, bool isLessMinPoints, bool hideUsers) {
  if (!_slotsContainer) return;
  // The pools are rebuilt from the container's children on each call. A child without a
  // LeaguePlayerSlot is taken for a separator, so no other kind of object may be put in the
  // container besides _noLeadersYetSlot. Gathering the children first also keeps the reordering
  // done by take out of this loop.
  _slotPool.clear();
  _separatorPool.clear();
  for (engine::SceneObject* child : _slotsContainer->children()) {
    if (child == _noLeadersYetSlot) continue;
    child->SetActive(false);
    if (child->FindComponent<LeaguePlayerSlot>()) _slotPool.push_back(child);
    else _separatorPool.push_back(child);
  }
  Shown(_noLeadersYetSlot, false);
  _shownSlots.clear();
  // Hidden users are listed only together with isLessMinPoints. In the other case the widget is
  // left with no rows and no notice, and _shownSlots stays empty.
  if (hideUsers && !isLessMinPoints) return;
  Shown(_noLeadersYetSlot, group.list.empty());
  size_t slotAt = 0;
  size_t separatorAt = 0;
  // Gives the next unused object of the pool, or a new copy once the pool is used up. Each taken
  // object goes behind its siblings, so the order of the calls becomes the order on the screen,
  // whatever order the pool had.
  auto take = [this](std::vector<engine::SceneObject*>& pool, size_t& at, engine::SceneObject* tpl) -> engine::SceneObject* {
    engine::SceneObject* o = at < pool.size() ? pool[at++] : (tpl ? engine::Instantiate(tpl, _slotsContainer) : nullptr);
    if (!o) return nullptr;
    o->SetActive(true);
    o->MoveToFront();
    return o;
  };
  // The separator is taken before the row so that it lands between two rows, and the first row
  // gets none. LeaguePlayerSlot::Initialize relies on this neighborhood when it moves the own row
  // to the head.
  auto addRow = [&](std::shared_ptr<ShortProfile> profile, int32_t place, int32_t points) {
    if (!_shownSlots.empty()) take(_separatorPool, separatorAt, _separatorTemplate);
    engine::SceneObject* row = take(_slotPool, slotAt, _slotTemplate);
    auto* slot = row ? row->FindComponent<LeaguePlayerSlot>() : nullptr;
    if (!slot) return;
    slot->Initialize(std::move(profile), place, points, hideUsers);
    _shownSlots.push_back(slot);
  };
  for (const auto& user : group.list)
    addRow(user.profile, isLessMinPoints ? -1 : user.placeId, user.extraPoints);
  if (hideUsers && group.list.size() <= 4)
    while (_shownSlots.size() < 5) addRow(nullptr, -1, 0);
}

void LeaguePlacesGroup::OnPrizesPressed() {
  if (_screenView && _prizes && _prizesButton)
    _screenView->ShowRewardsInfoPopup(*_prizes, "", _prizesButton->sceneObject(), nullptr, false);
}

// The popup is placed by the box's rectangle on the screen, so a box without a RectTransform opens
// nothing.
void LeaguePlacesGroup::OnPetBoxPressed() {
  auto* rect = _petBox ? engine::RectTransform::Of(_petBox) : nullptr;
  if (_screenView && rect) _screenView->ShowPetProbabilityPopup(_petBoxType, Utils::Extensions::GetScreenRect(rect));
}

}  // namespace Vorl

namespace {
// Nothing reads the value: its initializer registers both components under their names while
// static objects are set up, before any layout can ask for them.
[[maybe_unused]] const bool kLeaguePlacesGroupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LeaguePlayerSlot>("LeaguePlayerSlot");
  engine::ComponentRegistry::Register<Vorl::LeaguePlacesGroup>("LeaguePlacesGroup");
  return true;
}();
}  // namespace
