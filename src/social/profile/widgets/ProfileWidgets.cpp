#include "social/profile/widgets/ProfileWidgets.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "data/config/GiftCatalogueRecords.h"
#include "data/player/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/profile/screen/ProfileScreen.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
using Widgets::BindPart;

namespace {
// The numbered slots of a block: "<prefix>0", "<prefix>1", ... as far as the prefab has them.
template <class T>
std::vector<T*> Slots(engine::SceneObject* root, const std::string& prefix, size_t most) {
  std::vector<T*> slots;
  for (size_t i = 0; i < most; ++i) {
    T* slot = nullptr;
    BindPart(slot, root, prefix + std::to_string(i));
    if (!slot) break;
    slots.push_back(slot);
  }
  return slots;
}

void OnPress(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

std::string Short(uint64_t value) { return Utils::Extensions::ToStringShort(value, 0); }

// What is left until the Unix second `end` in the countdown's words; empty once it has passed.
std::string TimeLeft(uint64_t end) {
  const int64_t now = Widgets::TimerBase::Now().ToUniversalTime().ClockSeconds();
  return end == 0 ? std::string() : ProfileLeaguesWidget::CountdownText(static_cast<int64_t>(end) - now);
}
}  // namespace

// ---- Countdowns

void ProfileCountdownWidget::SetCountdown(engine::Text* text, uint64_t end) {
  _countdownText = text;
  _countdownEnd = end;
  Restart();
}

void ProfileCountdownWidget::OnEnable() { Restart(); }

void ProfileCountdownWidget::OnDisable() {
  StopCoroutine(_countdown);
  _countdown = {};
}

void ProfileCountdownWidget::Restart() {
  StopCoroutine(_countdown);
  _countdown = {};
  const std::string left = TimeLeft(_countdownEnd);
  SetText(_countdownText, left);
  if (!left.empty() && sceneObject()->isActiveInTree()) _countdown = StartCoroutine(Tick());
}

engine::Routine ProfileCountdownWidget::Tick() {
  for (;;) {
    co_await engine::WaitSeconds(1.0f);
    const std::string left = TimeLeft(_countdownEnd);
    SetText(_countdownText, left);
    if (left.empty()) co_return;
  }
}

// ---- Icon rows

void GiftIconRow::AddAtLeft(uint32_t id) {
  _ids.insert(_ids.begin(), id);
  if (_ids.size() > _capacity) _ids.pop_back();
}

void GiftIconRow::RemoveNewest(uint32_t id) {
  auto it = std::find(_ids.begin(), _ids.end(), id);
  if (it != _ids.end()) _ids.erase(it);
}

// ---- Gifts

void ProfileGiftsWidget::OnCreated() {
  auto* root = sceneObject();
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_giftIcon", _maxWidgets)) {
    Icon icon{slot};
    BindPart(icon.image, slot, "_image");
    _giftIcons.push_back(icon);
  }
  _collectionIcons = Slots<engine::SceneObject>(root, "_collectionIcon", _maxWidgets);
  BindPart(_emptyGiftsPlaceholder, root, "_emptyGiftsPlaceholder");
  BindPart(_emptyCollectionsPlaceholder, root, "_emptyCollectionsPlaceholder");
  BindPart(_addGiftsButton, root, "_addGiftsButton");
  OnPress(_addGiftsButton, [self = weak<ProfileGiftsWidget>()] {
    if (auto* w = self.get()) w->OnAddGiftsPressed();
  });
}

void ProfileGiftsWidget::SetProfile(const ProfileReadOnly* profile) {
  if (!profile || !profile->full()) return;
  _playerProfile = profile;
  const Profile& full = *profile->full();
  _gifts.Clear();
  const size_t n = std::min(full.gifts.size(), _maxGiftsCount);
  for (size_t i = n; i-- > 0;) _gifts.AddAtLeft(full.gifts[i].giftId);
  _collections.Clear();
  size_t added = 0;
  for (const Collection& c : full.collections) {
    if (c.count == 0) continue;
    if (added == _maxCollectionsCount) break;
    _collections.AddAtLeft(c.id);
    ++added;
  }
  ShowGifts();
  ShowCollections();
}

void ProfileGiftsWidget::ShowGifts() {
  const auto& ids = _gifts.ids();
  SetShown(_emptyGiftsPlaceholder, ids.empty());
  for (size_t i = 0; i < _giftIcons.size(); ++i) {
    const bool used = i < ids.size();
    SetShown(_giftIcons[i].root, used);
    if (used && _giftIcons[i].image) _giftIcons[i].image->Load(Config::Gift::GetUrl(ids[i]), 0.3f);
  }
}

void ProfileGiftsWidget::ShowCollections() {
  const auto& ids = _collections.ids();
  SetShown(_emptyCollectionsPlaceholder, ids.empty());
  // A collection's picture is its reward good's, which the inventory catalogue names; the slot
  // stays a plain badge until the catalogue is there.
  for (size_t i = 0; i < _collectionIcons.size(); ++i) SetShown(_collectionIcons[i], i < ids.size());
}

void ProfileGiftsWidget::OnAddGiftsPressed() { OpenGiftShopOnShow(""); }

void ProfileGiftsWidget::OpenGiftShopOnShow(const std::string& category) {
  if (_screenViewModel) _screenViewModel->ShowGiftsAndCollectionsShop(ProfileScreen::FROM_PLACE, category);
}

void ProfileGiftsWidget::OnGiftsSent(uint64_t receiverId, const std::vector<GiftPack>& packs) {
  (void)receiverId;
  for (const GiftPack& pack : packs) _gifts.AddAtLeft(pack.giftId);
  ShowGifts();
}

void ProfileGiftsWidget::OnGiftsSendFailed(uint64_t receiverId, const std::vector<GiftPack>& packs) {
  (void)receiverId;
  // Exactly what the failed send added goes: earlier receipts of the same gift stay.
  for (const GiftPack& pack : packs) _gifts.RemoveNewest(pack.giftId);
  ShowGifts();
}

// ---- Leagues

void ProfileLeaguesWidget::OnCreated() {
  auto* root = sceneObject();
  BindPart(_countTitleText, root, "_countTitleText");
  BindPart(_leagueInfoText, root, "_leagueInfoText");
  BindPart(_timeLeftText, root, "_timeLeftText");
  _cupSlots = Slots<engine::SceneObject>(root, "_cup", 8);
}

std::string ProfileLeaguesWidget::ParticipateText(bool isMe, const std::string& leagueName) {
  const std::string lead = isMe ? Loc("you_participate_in", "You participate in")
                                : Loc("player_participate_in", "Player participate in");
  return leagueName.empty() ? lead : lead + " " + leagueName;
}

void ProfileLeaguesWidget::SetData(const Data& data, bool isMe) {
  SetText(_leagueInfoText, ParticipateText(isMe, data.currentLeagueName));
  SetLeagueInfoCount(data.leaguePoints);
  SetCountdown(_timeLeftText, data.expireTime);
  for (size_t i = 0; i < _cupSlots.size(); ++i) {
    engine::SceneObject* slot = _cupSlots[i];
    const bool used = i < data.cups.size();
    SetShown(slot, used);
    if (!used) continue;
    const Cup& cup = data.cups[i];
    engine::Text* name = nullptr;
    engine::Text* count = nullptr;
    ::RemoteRawImage* image = nullptr;
    BindPart(name, slot, "_leagueName");
    BindPart(count, slot, "_count");
    BindPart(image, slot, "_cupImage");
    SetText(name, cup.leagueName);
    SetText(count, "×" + std::to_string(cup.count));
    if (image && !cup.cupImageUrl.empty()) image->Load(cup.cupImageUrl, 0.3f);
  }
}

std::string ProfileLeaguesWidget::CountdownText(int64_t left) {
  if (left <= 0) return "";
  const int64_t days = left / 86400, hours = (left % 86400) / 3600, minutes = (left % 3600) / 60, seconds = left % 60;
  std::string text;
  auto part = [&text](int64_t value, const char* key, const char* unit) {
    if (!text.empty()) text += " ";
    text += std::to_string(value) + Loc(key, unit) + ".";
  };
  if (days >= 1) part(days, "day_short", "d");
  if (hours > 0) part(hours, "hour_short", "h");
  if (minutes > 0) part(minutes, "min_short", "m");
  if (seconds >= 1 && days == 0) part(seconds, "sec_short", "s");
  return text;
}

void ProfileLeaguesWidget::SetLeagueInfoCount(uint64_t points) { SetText(_countTitleText, Short(points)); }

// ---- Clan league

void ProfileClanLeaguesWidget::OnCreated() {
  auto* root = sceneObject();
  BindPart(_clanTitle, root, "_clanTitle");
  BindPart(_leagueInfoText, root, "_leagueInfoText");
  BindPart(_timeLeftText, root, "_timeLeftText");
  BindPart(_playerHaventClanBlock, root, "_playerHaventClanBlock");
}

void ProfileClanLeaguesWidget::SetData(const Data& data, bool isMe) {
  SetShown(_playerHaventClanBlock, !data.inClan);
  SetShown(_clanTitle, data.inClan);
  SetShown(_leagueInfoText, data.inClan);
  SetText(_clanTitle, data.clanName);
  const std::string lead = isMe ? Loc("clan_participate_in", "Clan participate in") : Loc("clan_participate_in", "Clan participate in");
  SetText(_leagueInfoText, data.leagueName.empty() ? lead : lead + " " + data.leagueName);
  // The clan league's own end, never the personal league's.
  SetCountdown(_timeLeftText, data.inClan ? data.expireTime : 0);
}

// ---- About

void AboutWidget::OnCreated() {
  auto* root = sceneObject();
  BindPart(_text, root, "_text");
  BindPart(_showMoreButton, root, "_showMoreButton");
  BindPart(_collapseButton, root, "_collapseButton");
  BindPart(_editButton, root, "_editButton");
  auto self = weak<AboutWidget>();
  OnPress(_showMoreButton, [self] {
    if (auto* w = self.get()) {
      Statistic::Send("click_button", "Expand", "AboutWidget");
      w->UpdateState(WidgetState::Expanded);
    }
  });
  OnPress(_collapseButton, [self] {
    if (auto* w = self.get()) w->UpdateState(WidgetState::Collapsed);
  });
  OnPress(_editButton, [self] {
    if (auto* w = self.get(); w && w->_onEditPressed) w->_onEditPressed();
  });
}

void AboutWidget::Initialize(const std::string& text, bool canEdit, std::function<void()> onEditPressed,
                             std::function<void()> onHeightChanged) {
  _fullText = text;
  _onEditPressed = std::move(onEditPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetShown(_editButton, canEdit);
  UpdateState(WidgetState::Collapsed);
}

void AboutWidget::UpdateState(WidgetState state) {
  if (state != WidgetState::Collapsed && state != WidgetState::Expanded) return;
  _state = state;
  const bool overflows = _fullText.size() > kCollapsedChars;
  if (state == WidgetState::Collapsed && overflows) {
    // Cut at a character start, never inside a multi-byte letter.
    size_t cut = kCollapsedChars;
    while (cut > 0 && (static_cast<unsigned char>(_fullText[cut]) & 0xC0) == 0x80) --cut;
    SetText(_text, _fullText.substr(0, cut) + "…");
  } else {
    SetText(_text, _fullText);
  }
  SetShown(_showMoreButton, state == WidgetState::Collapsed && overflows);
  SetShown(_collapseButton, state == WidgetState::Expanded && overflows);
  if (_onHeightChanged) _onHeightChanged();
}

// ---- Facts

void FactsWidget::OnCreated() {
  auto* root = sceneObject();
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_fact", 8)) {
    Item item{slot};
    BindPart(item.topText, slot, "_topText");
    BindPart(item.bottomText, slot, "_bottomText");
    _items.push_back(item);
  }
  BindPart(_showMoreButton, root, "_showMoreButton");
  BindPart(_collapseButton, root, "_collapseButton");
  BindPart(_editButton, root, "_editButton");
  auto self = weak<FactsWidget>();
  OnPress(_showMoreButton, [self] {
    if (auto* w = self.get()) {
      Statistic::Send("click_button", "Expand", "FactsWidget");
      w->UpdateState(WidgetState::Expanded);
    }
  });
  OnPress(_collapseButton, [self] {
    if (auto* w = self.get()) w->UpdateState(WidgetState::Collapsed);
  });
  OnPress(_editButton, [self] {
    if (auto* w = self.get(); w && w->_onEditPressed) w->_onEditPressed();
  });
}

void FactsWidget::Init(const std::vector<UserFactModel>& facts, bool canEdit, std::function<void()> onEditPressed,
                       std::function<void()> onHeightChanged) {
  _onEditPressed = std::move(onEditPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetShown(_editButton, canEdit);
  _filled = 0;
  for (const UserFactModel& fact : facts) {
    if (fact.factId == EMPTY_FACT_ID || _filled == _items.size()) continue;
    SetText(_items[_filled].topText, fact.factText);
    SetText(_items[_filled].bottomText, fact.answerText);
    ++_filled;
  }
  for (size_t i = 0; i < _items.size(); ++i) SetShown(_items[i].root, i < _filled);
  UpdateState(_filled < 2 ? WidgetState::None : WidgetState::Collapsed);
}

size_t FactsWidget::shownItems() const {
  size_t n = 0;
  for (const Item& item : _items)
    if (item.root && item.root->isActive()) ++n;
  return n;
}

void FactsWidget::UpdateState(WidgetState state) {
  switch (state) {
    case WidgetState::Collapsed:
      for (size_t i = 0; i < _items.size(); ++i) SetShown(_items[i].root, i < std::min<size_t>(_filled, 1));
      SetShown(_showMoreButton, true);
      SetShown(_collapseButton, false);
      break;
    case WidgetState::Expanded:
      for (size_t i = 0; i < _items.size(); ++i) SetShown(_items[i].root, i < _filled);
      SetShown(_showMoreButton, false);
      SetShown(_collapseButton, true);
      break;
    case WidgetState::None:
      SetShown(_showMoreButton, false);
      SetShown(_collapseButton, false);
      break;
    default: return;
  }
  _currentState = state;
  if (_onHeightChanged) _onHeightChanged();
}

// ---- Completion

void ProfileCompletionWidget::OnCreated() {
  auto* root = sceneObject();
  BindPart(_fillImage, root, "_fillImage");
  BindPart(_progressText, root, "_progressText");
  BindPart(_title, root, "_title");
  BindPart(_description, root, "_description");
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_button", 4)) {
    Slot s;
    BindPart(s.button, slot, "_pressable");
    BindPart(s.text, slot, "_text");
    const size_t index = _buttons.size();
    OnPress(s.button, [self = weak<ProfileCompletionWidget>(), index] {
      auto* w = self.get();
      if (w && index < w->_buttons.size() && w->_onButtonPressed) w->_onButtonPressed(w->_buttons[index].id);
    });
    _buttons.push_back(s);
  }
}

void ProfileCompletionWidget::Init(const Network::Events::ProfileCompletionState& state,
                                   std::function<void(int32_t)> onButtonPressed) {
  _onButtonPressed = std::move(onButtonPressed);
  if (_fillImage) _fillImage->SetFillAmount(std::clamp(state.percentage, 0, 100) / 100.0f);
  SetText(_progressText, std::to_string(state.percentage) + "%");
  SetText(_title, state.title);
  SetText(_description, state.description);
  for (size_t i = 0; i < _buttons.size(); ++i) {
    const bool used = i < state.buttons.size();
    if (_buttons[i].button) SetShown(_buttons[i].button->sceneObject()->parent(), used);
    if (!used) continue;
    _buttons[i].id = static_cast<int32_t>(state.buttons[i].type);
    SetText(_buttons[i].text, state.buttons[i].text);
  }
  if (!state.color.empty()) {
    if (auto colour = engine::Color::ParseHtml(state.color)) {
      if (_fillImage) _fillImage->SetColor(*colour);
      if (_progressText) _progressText->SetColor(*colour);
    }
  }
}

// ---- Follow buttons

void SubscriptionInfoView::OnCreated() {
  auto* root = sceneObject();
  BindPart(_subscriptionInfoBlock, root, "_subscriptionInfoBlock");
  BindPart(_visitorsCount, root, "_visitorsCount");
  BindPart(_subscribesCount, root, "_subscribesCount");
  BindPart(_followersCount, root, "_followersCount");
  BindPart(_subscribeButton, root, "_subscribeButton");
  BindPart(_subscribeButtonText, root, "_subscribeButtonText");
}

void SubscriptionInfoView::UpdateInfo(bool canShowSubscriptionInfo, bool isUserInSubscribes, const UserSubscriptionInfo* info) {
  SetSubsBtnToDefaultState();
  SetShown(_subscribeButton, canShowSubscriptionInfo && !isUserInSubscribes);
  SetShown(_subscriptionInfoBlock, canShowSubscriptionInfo);
  if (canShowSubscriptionInfo && info) SetData(info->visitors, info->subscribes, info->followers);
}

void SubscriptionInfoView::SetData(uint64_t visitors, uint64_t subscribes, uint64_t followers) {
  SetText(_visitorsCount, Short(visitors));
  SetText(_subscribesCount, Short(subscribes));
  SetText(_followersCount, Short(followers));
}

void SubscriptionInfoView::SetSubsBtnToLoadingState() {
  _state = ButtonState::Loading;
  if (_subscribeButton) _subscribeButton->SetInteractable(false);
  SetText(_subscribeButtonText, "…");
}

void SubscriptionInfoView::SetSubsBtnToCompleteState() {
  _state = ButtonState::Complete;
  SetShown(_subscribeButton, false);
}

void SubscriptionInfoView::SetSubsBtnToDefaultState() {
  _state = ButtonState::Default;
  if (_subscribeButton) _subscribeButton->SetInteractable(true);
  SetText(_subscribeButtonText, Loc("ostrel_subscribe", "Follow"));
}

// ---- Photo strip

void ProfilePhotoGalleryWidget::OnCreated() {
  auto* root = sceneObject();
  for (engine::SceneObject* slot : Slots<engine::SceneObject>(root, "_photo", 8)) {
    Item item{slot};
    BindPart(item.avatar, slot, "_avatar");
    BindPart(item.button, slot, "_pressable");
    const int index = static_cast<int>(_items.size());
    OnPress(item.button, [self = weak<ProfilePhotoGalleryWidget>(), index] {
      auto* w = self.get();
      if (w && w->_onPhotoPressed && static_cast<size_t>(index) < w->_shown) w->_onPhotoPressed(index);
    });
    _items.push_back(item);
  }
}

void ProfilePhotoGalleryWidget::Initialize(const std::vector<UserPhoto>& photos, std::function<void(int)> onPhotoPressed) {
  _onPhotoPressed = std::move(onPhotoPressed);
  _shown = std::min(photos.size(), _items.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    SetShown(_items[i].root, i < _shown);
    if (i < _shown && _items[i].avatar) _items[i].avatar->LoadAvatar(std::make_shared<UserPhoto>(photos[i]), false);
  }
}

void ProfilePhotoGalleryWidget::Clear() {
  for (Item& item : _items) {
    if (item.avatar) item.avatar->Reset();
    SetShown(item.root, false);
  }
  _shown = 0;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kProfileWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ProfileGiftsWidget>("ProfileGiftsWidget");
  engine::ComponentRegistry::Register<Vorl::ProfileLeaguesWidget>("ProfileLeaguesWidget");
  engine::ComponentRegistry::Register<Vorl::ProfileClanLeaguesWidget>("ProfileClanLeaguesWidget");
  engine::ComponentRegistry::Register<Vorl::AboutWidget>("AboutWidget");
  engine::ComponentRegistry::Register<Vorl::FactsWidget>("FactsWidget");
  engine::ComponentRegistry::Register<Vorl::ProfileCompletionWidget>("ProfileCompletionWidget");
  engine::ComponentRegistry::Register<Vorl::SubscriptionInfoView>("SubscriptionInfoView");
  engine::ComponentRegistry::Register<Vorl::ProfilePhotoGalleryWidget>("ProfilePhotoGalleryWidget");
  return true;
}();
}  // namespace
