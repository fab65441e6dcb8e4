/*
 * Turns the event's top record into one flat list of entries and fills the rows that show them.
 * The panel builds the entries once, in this order: the rewarded places, a threshold line if the
 * player is not in the top, then the other users. A row has a part for each of the three kinds,
 * shows the one its entry asks for and passes the data down to the place, user and reward views.
 * Rows are reused for other entries, so what the last entry left behind has to be overwritten or
 * cleared.
 */
#include "progress/events/EventContestTopChallengersPanel.h"

#include <algorithm>
#include <memory>

#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "net/records/ShortProfile.h"
#include "progress/events/EventPrizeViews.h"
#include "progress/events/PrizeFactory.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_PART_BINDING(EventContestTopRewardView);
VORL_PART_BINDING(EventContestTopUserView);
VORL_PART_BINDING(EventContestTopPrizePlace);
VORL_PART_BINDING(EventContestTopTextPlace);
VORL_PART_BINDING(EventContestTopCommonPlace);

namespace {

// Null when there is no config, the event module is off or the event has no top; callers test for
// it.
std::shared_ptr<Config::EventContestTopChallengers> ChallengersTopRecord() {
  if (!GameConfig::hasInstance() || !GameConfig::ModuleEnabled<Config::EventContestConfig>()) return nullptr;
  auto record = GameConfig::ModuleConfig<Config::EventContestConfig>();
  return record ? record->eventTop : nullptr;
}

// 0 means that no profile is loaded, and callers must not match it against a user.
uint64_t ChallengersOwnUserId() {
  const PlayerStats* stats = PlayerStats::Current();
  return stats && stats->sharedProfile() ? stats->profile().userId : 0;
}

bool IsChallengersOwnEntry(const Config::EventContestTopUser& user) {
  const uint64_t own = ChallengersOwnUserId();
  // The test for 0 keeps an entry whose profile id is 0 from passing as the player's own while no
  // profile is loaded.
  return own != 0 && user.profile && user.profile->userId == own;
}

// "120" and the event currency's inline picture; the number is ours, never markup.
engine::Markup ChallengersPoints(int64_t points) {
  return engine::Markup::Plain(std::to_string(points)) + engine::Markup(Utils::Extensions::ProductToTextWithImages(ProductType::EventCurrency));
}

}  // namespace

// ---- EventContestTopUserView

void EventContestTopUserView::Init(const Config::EventContestTopUser& user, EventTopUserPressed onUserClick) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The user is copied, so a later press does not depend on the entry it came from.
  _user = user;
  _pressed = std::move(onUserClick);
  const ShortProfile* profile = user.profile.get();
  if (_avatar) {
    // A user without a profile clears the picture, or a reused row would keep the previous face.
    if (profile) _avatar->LoadAvatar(profile->photo, false);
    else _avatar->Reset();
  }
  // A name is player text: shown as typed.
  if (_name) _name->SetText(profile ? profile->firstName : std::string());
  if (_points) _points->SetMarkup(ChallengersPoints(user.points));
  if (_place) {
    auto top = ChallengersTopRecord();
    _place->SetText(std::to_string(user.place));
    // The place shows only from the threshold on: with a threshold of 100, a user with 99 points
    // has it hidden and one with 100 has it shown. Without a top record it is hidden as well.
    _place->sceneObject()->SetActive(top && user.points >= top->threshold);
  }
}

void EventContestTopUserView::Press() {
  // An entry without a profile has nothing to open, so its press is dropped.
  if (_pressed && _user.profile) _pressed(*_user.profile->readOnly());
}

// ---- EventContestTopRewardView

void EventContestTopRewardView::Init(const Config::EventContestTopReward* reward, EventTopPreviewEffectClick onPreviewClick) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A recycled row shows another place's prizes: the last ones go first.
  if (_prizePlaceholder) {
    // The children are copied first, so that destroying a view cannot disturb the loop that walks
    // them.
    const std::vector<engine::SceneObject*> old = _prizePlaceholder->children();
    for (engine::SceneObject* view : old) engine::SceneObject::Destroy(view);
  }
  // Only the first product's count is shown; a reward without products empties the text, so no old
  // number remains.
  if (_coinsAmount) _coinsAmount->SetText(reward && !reward->products.empty() ? std::to_string(reward->products.front().count) : std::string());
  // The old cells are gone by now, so a place without effects ends up with an empty placeholder.
  if (!reward || !reward->effects || !_prizePlaceholder) return;
  // The effects as the place tables show them: a cell an effect, a tap previews it.
  PrizesBasic effects;
  // Only the effects are copied over, so no cell is made for the products; the first of those has
  // the amount text above.
  effects.effects = *reward->effects;
  for (engine::SceneObject* view : PrizeFactory::CreatePrizeViews(effects, _prizePlaceholder, PrizePrefabType::PrizesSmallPrefabs))
    if (auto* cell = view->FindComponent<PrizeEffectCell>()) cell->SetPreviewClick(onPreviewClick);
}

// ---- Rows

void EventContestTopPrizePlace::Init(const Config::EventContestTopReward& reward, const Config::EventContestTopUser* user,
                                     const EventContestTopRarityData* rarity, EventTopPreviewEffectClick onPreviewClick,
                                     EventTopUserPressed onUserClick) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_reward) _reward->Init(&reward, std::move(onPreviewClick));
  // A rewarded place the panel has no colour for keeps the layout's frame and shows its number.
  if (rarity && _frame) _frame->SetColor(rarity->color);
  if (rarity && _medal) _medal->SetSprite(rarity->medal);
  if (_place) _place->SetText(std::to_string(rarity ? rarity->place : reward.place));
  // The user part and the stub are opposites: a place that somebody holds shows the user, a free
  // one the stub.
  if (_user) _user->sceneObject()->SetActive(user != nullptr);
  if (_emptyUserStub) _emptyUserStub->SetActive(user == nullptr);
  if (_meUserBg) _meUserBg->SetActive(user && IsChallengersOwnEntry(*user));
  // Skipped for a free place: the user view then keeps its old data but is hidden.
  if (user && _user) _user->Init(*user, std::move(onUserClick));
}

bool EventContestTopPrizePlace::emptyStubShown() const { return _emptyUserStub && _emptyUserStub->isActive(); }
bool EventContestTopPrizePlace::meShown() const { return _meUserBg && _meUserBg->isActive(); }

void EventContestTopCommonPlace::Init(const Config::EventContestTopUser& user, EventTopUserPressed onUserPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_user) _user->Init(user, std::move(onUserPressed));
  // Set either way, so a reused row loses the player's own background when it shows somebody else.
  if (_meUserBg) _meUserBg->SetActive(IsChallengersOwnEntry(user));
}

bool EventContestTopCommonPlace::meShown() const { return _meUserBg && _meUserBg->isActive(); }

void EventContestTopTextPlace::Init(int32_t points) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_text) return;
  // The second text is the fallback wording; either may hold {product}, the spot where the points
  // go.
  const std::string text = UI::Dialogs::Loc("ostrel_event_contest_top_threshold", "Collect {product} to take part in the competition!");
  const size_t at = text.find("{product}");
  // A translation without the placeholder is shown whole, without the points.
  if (at == std::string::npos) {
    _text->SetText(text);
    return;
  }
  // The placeholder is 9 characters long. In the fallback text it starts at 8, so the head is
  // "Collect " and the tail begins at 17. Head and tail go in as plain text, so only the points
  // bring a picture.
  _text->SetMarkup(engine::Markup::Plain(text.substr(0, at)) + ChallengersPoints(points) + engine::Markup::Plain(text.substr(at + 9)));
}

// ---- EventContestTopChallengersPanel

void EventContestTopChallengerRow::Initialize(const ChallengersTopEntry& entry, std::function<void(const ChallengersTopEntry&)>) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  using Kind = ChallengersTopEntry::Kind;
  // Every part the row touches is set anew: the row showed another entry before.
  if (_prizeRow) _prizeRow->sceneObject()->SetActive(entry.kind == Kind::Prize);
  if (_thresholdRow) _thresholdRow->sceneObject()->SetActive(entry.kind == Kind::Threshold);
  if (_commonRow) _commonRow->sceneObject()->SetActive(entry.kind == Kind::Common);
  // Cleared before the switch: if the layout lacks the part for this kind, shown() gives null and
  // not the part of the entry before.
  _shown = nullptr;
  switch (entry.kind) {
    case Kind::Prize:
      if (!_prizeRow) return;
      // Each optional becomes a pointer, null when it is empty: no user means a free place, no
      // rarity a place without a colour of its own.
      _prizeRow->Init(entry.reward, entry.user ? &*entry.user : nullptr, entry.rarity ? &*entry.rarity : nullptr, entry.onPreviewEffectClick,
                      entry.onUserPressed);
      _shown = _prizeRow;
      return;
    case Kind::Threshold:
      if (!_thresholdRow) return;
      _thresholdRow->Init(entry.threshold);
      _shown = _thresholdRow;
      return;
    case Kind::Common:
      // A common row cannot be drawn without its user, so such an entry leaves nothing recorded as
      // shown.
      if (!_commonRow || !entry.user) return;
      _commonRow->Init(*entry.user, entry.onUserPressed);
      _shown = _commonRow;
      return;
  }
}

// Gives the part the row shows, not the row itself; null if the list has no view for the index or
// the row shows nothing.
engine::Component* EventContestTopChallengersPanel::RowAt(int index) const {
  engine::SceneObject* view = _topList && _topList->list() ? _topList->list()->ViewForIndex(index) : nullptr;
  auto* row = view ? view->FindComponent<EventContestTopChallengerRow>() : nullptr;
  return row ? row->shown() : nullptr;
}

void EventContestTopChallengersPanel::Init(EventTopUserPressed onUserPressed, EventTopPreviewEffectClick onPreviewEffectClick) {
  auto top = ChallengersTopRecord();
  // A missing record returns before the flag is set, so a later Init can still fill the panel;
  // after one fill, further calls do nothing.
  if (!top || _isInitialized) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _isInitialized = true;
  using Kind = ChallengersTopEntry::Kind;
  // Every entry carries its own copy of both callbacks, because the rows are filled from the
  // entries and not from this call.
  const auto entry = [&](Kind kind) {
    ChallengersTopEntry e;
    e.kind = kind;
    e.onUserPressed = onUserPressed;
    e.onPreviewEffectClick = onPreviewEffectClick;
    return e;
  };
  const std::vector<Config::EventContestTopUser>& users = top->users;
  _entries.clear();
  for (const Config::EventContestTopReward& reward : top->rewards) {
    // The holder must be marked inTop as well as have the place: a user with place 2 who is not in
    // the top leaves the second prize free. With duplicates the first match counts.
    const auto holder = std::find_if(users.begin(), users.end(),
                                     [&reward](const Config::EventContestTopUser& u) { return u.inTop && u.place == reward.place; });
    const auto rarity = std::find_if(_rarityData.begin(), _rarityData.end(),
                                     [&reward](const EventContestTopRarityData& r) { return r.place == reward.place; });
    ChallengersTopEntry prize = entry(Kind::Prize);
    prize.reward = reward;
    // Left unset when nobody holds the place, which makes the row show its stub.
    if (holder != users.end()) prize.user = *holder;
    if (rarity != _rarityData.end()) prize.rarity = *rarity;
    _entries.push_back(std::move(prize));
  }
  const uint64_t own = ChallengersOwnUserId();
  const auto me = std::find_if(users.begin(), users.end(),
                               [own](const Config::EventContestTopUser& u) { return own != 0 && u.profile && u.profile->userId == own; });
  // A player who is not among the users counts as outside the top and gets the threshold line.
  const bool inTop = me != users.end() && me->inTop;
  if (_dailyText) _dailyText->SetActive(inTop);
  if (!inTop) {
    ChallengersTopEntry threshold = entry(Kind::Threshold);
    threshold.threshold = top->threshold;
    _entries.push_back(std::move(threshold));
  }
  for (const Config::EventContestTopUser& user : users) {
    // Users in the top at places 1 to 3 get no common row. One in the top at place 4 does, and so
    // does one at place 2 who is not in the top.
    if (user.inTop && user.place <= 3) continue;
    ChallengersTopEntry common = entry(Kind::Common);
    common.user = user;
    _entries.push_back(std::move(common));
  }
  if (_topList) {
    // The adapter is set up before it receives the items.
    _topList->Initialization(nullptr);
    _topList->ResetItems(_entries);
  }
}

}  // namespace Vorl

namespace {
// The lambda runs for its effect while static data is set up; the bool only gives it a place to
// run, hence the maybe_unused.
[[maybe_unused]] const bool kTopChallengersRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestTopUserView>("EventContestTopUserView");
  engine::ComponentRegistry::Register<Vorl::EventContestTopRewardView>("EventContestTopRewardView");
  engine::ComponentRegistry::Register<Vorl::EventContestTopPrizePlace>("EventContestTopPrizePlace");
  engine::ComponentRegistry::Register<Vorl::EventContestTopCommonPlace>("EventContestTopCommonPlace");
  engine::ComponentRegistry::Register<Vorl::EventContestTopTextPlace>("EventContestTopTextPlace");
  engine::ComponentRegistry::Register<Vorl::EventContestTopChallengerRow>("EventContestTopChallengerRow");
  engine::ComponentRegistry::Register<Vorl::ChallengersTopListAdapter>("ChallengersTopListAdapter");
  engine::ComponentRegistry::Register<Vorl::EventContestTopChallengersPanel>("EventContestTopChallengersPanel");
  return true;
}();
}  // namespace
