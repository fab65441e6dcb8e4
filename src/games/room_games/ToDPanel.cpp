/*
 * Runs the panel on which a player does a truth or dare task: a header with a countdown, and
 * pickers for a player, a look-alike, a picture or a ready text. The panel binds its parts once,
 * and SetupActivityDoingPhase clears everything and shows the header, so a picker has to be set up
 * after it. A picker fills its items with an id and a callback, and a tap sends that id back to
 * the caller. The look-alike picker works in two steps, selecting and then confirming, and also
 * starts a delayed selection that must be stopped when it is hidden or destroyed.
 */
#include "games/room_games/ToDPanel.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerAvatar);

namespace {
constexpr float kToDPanelImageFade = 0.3f;

// Binds a part's tap for the life of the part; a part without a button takes none.
void BindToDPanelTap(engine::SceneObject* object, std::function<void()> action) {
  // The listener is added and not removed here, so a part must be bound once only; a second
  // binding would run the action twice for each tap. The actions in this file capture their item's
  // `this`, so a bound item must also stay at its address.
  if (auto* button = object ? object->FindComponent<engine::Button>() : nullptr) button->onClick.AddListener(std::move(action));
}

// The first key sits at 0 and the last at 1, so evaluating at 0.5, as the header does, lands
// halfway between top and bottom.
engine::Gradient ToDPanelGradient(engine::Color top, engine::Color bottom) {
  engine::Gradient g;
  g.colorKeys = {{top, 0}, {bottom, 1}};
  return g;
}

// The items of a fixed list are named by their place: "_item0", "_item1", ...
std::vector<engine::SceneObject*> ToDPanelItems(const engine::TemplateParts& parts, const std::string& prefix) {
  std::vector<engine::SceneObject*> items;
  // Counting ends at the first missing number: with places 0, 1 and 3 in the template the list
  // holds two items, and without place 0 it is empty.
  for (int i = 0;; ++i) {
    engine::SceneObject* item = parts.FindObject(prefix + std::to_string(i));
    if (!item) break;
    items.push_back(item);
  }
  return items;
}
}  // namespace

// ---- ToDChoiceData

const engine::Gradient* ToDChoiceData::GetGradient(ToDTypeEnum type) const {
  // A type with no entry of its own gets the first entry's gradient, so the result is null only
  // for an empty list. The pointer leads into `entries` and is good only while that list is
  // unchanged.
  for (const auto& entry : entries)
    if (entry.type == type) return &entry.gradient;
  return entries.empty() ? nullptr : &entries.front().gradient;
}

const ToDChoiceData& ToDChoiceData::Default() {
  // Built at the first call and kept until the program ends, so the returned reference can be
  // held.
  static const ToDChoiceData kData{{
      {ToDTypeEnum::Truth, ToDPanelGradient(engine::Color::FromBytes(0x3d, 0xb8, 0x6b), engine::Color::FromBytes(0x1f, 0x7a, 0x45))},
      {ToDTypeEnum::Dare, ToDPanelGradient(engine::Color::FromBytes(0xe0, 0x43, 0x4f), engine::Color::FromBytes(0x9c, 0x1f, 0x33))},
  }};
  return kData;
}

// ---- ToDHeaderPanel

void ToDHeaderPanel::Bind(const engine::TemplateParts& parts) {
  // The declared parts come first, because the timer is handed the countdown and info texts they
  // fill in.
  BindDeclaredParts(parts);
  _timer.Bind(_headerCountdown, _headerInfoText, nullptr);
}

void ToDHeaderPanel::Initialize(int time, const std::string& infoText, ToDTypeEnum choice, const std::shared_ptr<ShortProfile>& profile) {
  _timer.SetShown(true);
  _timer.SetTime(time);
  _timer.SetLines(infoText, "");
  // The gradient's middle colour stands for the gradient on a plain panel.
  if (const engine::Gradient* gradient = _choiceData.GetGradient(choice); gradient && _headerBackground)
    _headerBackground->SetColor(gradient->Evaluate(0.5f));
  // The timer and the background are already set here, so a header without an avatar part still
  // works.
  if (!_headerAvatar) return;
  if (profile) {
    UI::Dialogs::SetShown(_headerAvatar->sceneObject(), true);
    _headerAvatar->LoadAvatar(profile->photo, false);
  } else {
    // With no profile the avatar is cleared before it is hidden, so the last player's picture does
    // not come back with it. The doing phase passes no profile and so takes this way.
    _headerAvatar->Reset();
    UI::Dialogs::SetShown(_headerAvatar->sceneObject(), false);
  }
}

void ToDHeaderPanel::SetShown(bool shown) {
  UI::Dialogs::SetShown(_root, shown);
  // Hiding also turns the timer off, but showing does not turn it on again: that is left to
  // Initialize, which must follow with the new time.
  if (!shown) _timer.SetShown(false);
}

bool ToDHeaderPanel::isShown() const { return _root && _root->isActive(); }
bool ToDHeaderPanel::isAvatarShown() const { return _headerAvatar && _headerAvatar->sceneObject()->isActive(); }

// ---- ToDSelectPlayerItem

void ToDSelectPlayerItem::Bind(engine::SceneObject* item) {
  _item = item;
  BindDeclaredParts(engine::TemplateParts(item));
  BindToDPanelTap(item, [this] {
    // The callback and id are read at the moment of the tap, so Initialize can refill the item
    // without binding it again. An id of 0 stands for nobody and is not reported.
    if (_onPressed && _userId) _onPressed(_userId);
  });
}

void ToDSelectPlayerItem::Initialize(const std::shared_ptr<Profile>& player, bool isInBlackList, std::function<void(uint64_t)> onPressed) {
  UI::Dialogs::SetShown(_item, true);
  _onPressed = std::move(onPressed);
  _userId = player ? player->userId : 0;
  if (_avatar && player) _avatar->LoadAvatar(player->photo, isInBlackList);
  UI::Dialogs::SetText(_name, player ? player->firstName : std::string());
  // A player whose gender is anything but Female, or no player at all, gets the male sprite, so
  // one of the two is shown in either case.
  const bool female = player && player->gender == Gender::Female;
  UI::Dialogs::SetShown(_femaleSprite, female);
  UI::Dialogs::SetShown(_maleSprite, !female);
}

void ToDSelectPlayerItem::Hide() {
  UI::Dialogs::SetShown(_item, false);
  // Without its callback and id a hidden item answers no tap, and it no longer holds on to
  // whatever the callback captured.
  _onPressed = nullptr;
  _userId = 0;
}

bool ToDSelectPlayerItem::isShown() const { return _item && _item->isActive(); }

// ---- ToDSelectPlayerPanel

void ToDSelectPlayerPanel::Bind(const engine::TemplateParts& parts) {
  BindDeclaredParts(parts);
  const auto objects = ToDPanelItems(parts, "_selectPlayerItem");
  // Each item's tap holds the item: the list is sized once, before binding.
  _items = std::vector<ToDSelectPlayerItem>(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) _items[i].Bind(objects[i]);
}

void ToDSelectPlayerPanel::Initialize(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId,
                                      std::function<void(uint64_t)> onPressed) {
  SetShown(true);
  for (size_t i = 0; i < _items.size(); ++i) {
    // Places past the end of the list give a null player. The choice between the two yields a
    // temporary, which the reference keeps alive for the rest of the loop body.
    const auto& player = i < players.size() ? players[i] : nullptr;
    // Players keep their place: if the second of three is the player's own, items 0 and 2 show and
    // item 1 stays hidden. Players beyond the number of items are not shown.
    if (player && player->userId != 0 && player->userId != ownUserId) _items[i].Initialize(player, false, onPressed);
    else _items[i].Hide();
  }
}

void ToDSelectPlayerPanel::SetShown(bool shown) { UI::Dialogs::SetShown(_root, shown); }
bool ToDSelectPlayerPanel::isShown() const { return _root && _root->isActive(); }

// ---- ToDSelectablePlayerItem

void ToDSelectablePlayerItem::Bind(engine::SceneObject* item) {
  _item = item;
  BindDeclaredParts(engine::TemplateParts(item));
  BindToDPanelTap(item, [this] {
    if (!_onSelected || !_userId) return;
    // The callback comes before the mark, since the panel's OnUserSelected clears the mark of
    // every item; in the other order the tapped item would end up unmarked.
    _onSelected(_userId, index);
    SetSelected(true);
  });
}

void ToDSelectablePlayerItem::Initialize(const std::shared_ptr<Profile>& player, int itemIndex,
                                         std::function<void(uint64_t, int)> onSelected) {
  UI::Dialogs::SetShown(_item, true);
  index = itemIndex;
  _onSelected = std::move(onSelected);
  _userId = player ? player->userId : 0;
  if (_avatar && player) _avatar->LoadAvatar(player->photo, false);
  UI::Dialogs::SetText(_name, player ? player->firstName : std::string());
  // A reused item may still carry the mark of the last task.
  SetSelected(false);
}

void ToDSelectablePlayerItem::Hide() {
  UI::Dialogs::SetShown(_item, false);
  SetSelected(false);
  _onSelected = nullptr;
  _userId = 0;
  index = -1;
}

// The pager's selection: it does not move the pager again.
void ToDSelectablePlayerItem::Select() {
  if (!_onSelected || !_userId) return;
  // Works on copies, so the callback may refill or hide this item without destroying the function
  // that is running. The index -1 reaches the panel as no index, which leaves its page as
  // OnPageChanged set it.
  auto onSelected = _onSelected;
  const uint64_t userId = _userId;
  onSelected(userId, -1);
  SetSelected(true);
}

void ToDSelectablePlayerItem::SetSelected(bool selected) { UI::Dialogs::SetShown(_selectedMark, selected); }
bool ToDSelectablePlayerItem::isShown() const { return _item && _item->isActive(); }
bool ToDSelectablePlayerItem::isSelected() const { return _selectedMark && _selectedMark->isActive(); }

// ---- ToDLookLikeImagePanel

void ToDLookLikeImagePanel::Bind(const engine::TemplateParts& parts, engine::Component* owner) {
  // The owner is the component the delayed selection runs on; without one the panel works but
  // selects nobody by itself.
  _owner = owner;
  BindDeclaredParts(parts);
  const auto objects = ToDPanelItems(parts, "_lookLikePlayer");
  _items = std::vector<ToDSelectablePlayerItem>(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) _items[i].Bind(objects[i]);
}

void ToDLookLikeImagePanel::Initialize(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId,
                                       std::function<void(uint64_t)> onPressed, const std::string& url) {
  // A selection still waiting from the last task would otherwise land in the new one.
  Stop();
  // Confirming is closed until OnUserSelected has a player to confirm.
  if (_confirmButton) _confirmButton->SetInteractable(false);
  UI::Dialogs::SetShown(_confirmGlow, false);
  _currentPlayerId = 0;
  _page = -1;
  _onPressed = std::move(onPressed);
  SetShown(true);
  if (_lookLikeImage) _lookLikeImage->Load(url, kToDPanelImageFade);
  std::vector<std::shared_ptr<Profile>> kept;
  // Unlike the plain player picker, this one closes the gaps: the player's own entry and entries
  // without an id are dropped first and the rest move up, so the shown items are the first
  // `_shownCount` places and a page number is also an item index.
  for (const auto& player : players)
    if (player && player->userId != 0 && player->userId != ownUserId) kept.push_back(player);
  _shownCount = std::min(kept.size(), _items.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    if (i < _shownCount)
      _items[i].Initialize(kept[i], static_cast<int>(i), [this](uint64_t userId, int index) {
        // A tap gives its place in the list, while a negative index from Select becomes an empty
        // optional.
        OnUserSelected(userId, index >= 0 ? std::optional<int>(index) : std::nullopt);
      });
    else _items[i].Hide();
  }
  if (_owner && _shownCount > 0) _preselect = engine::Routines::Start(_owner, PreselectAfterDelay());
}

engine::Routine ToDLookLikeImagePanel::PreselectAfterDelay() {
  co_await engine::WaitSeconds(PRESELECT_DELAY);
  // The pager clamps to the players listed: with fewer than four the last one is taken, never an
  // item that shows nobody.
  OnPageChanged(PRESELECTED_ELEMENT);
}

void ToDLookLikeImagePanel::OnPageChanged(int index) {
  // Must come before the clamp: with nobody shown the upper bound would be -1, below the lower
  // bound 0, which std::clamp does not allow.
  if (_shownCount == 0) return;
  // With two players shown, index 3 is clamped to 1, the last of them.
  _page = std::clamp(index, 0, static_cast<int>(_shownCount) - 1);
  _items[static_cast<size_t>(_page)].Select();
}

// Taps, page changes and the delayed selection all end here, so each of them opens the confirm
// button and sends the statistic. The chosen item sets its own mark after this returns.
void ToDLookLikeImagePanel::OnUserSelected(uint64_t userId, std::optional<int> index) {
  for (auto& item : _items) item.SetSelected(false);
  _currentPlayerId = userId;
  if (index && *index >= 0 && static_cast<size_t>(*index) < _shownCount) _page = *index;
  if (_confirmButton) _confirmButton->SetInteractable(true);
  UI::Dialogs::SetShown(_confirmGlow, true);
  Statistic::Send("tod_panel_click", "activity_doing_selected", "WhoLooksLike", std::to_string(userId));
}

void ToDLookLikeImagePanel::OnConfirmPressed() {
  if (!_onPressed || _currentPlayerId == 0) return;
  // One answer a task.
  auto onPressed = std::move(_onPressed);
  // A moved-from std::function is not certain to be empty, and the check at the top relies on it
  // being so. The callback is called last, when the panel's state is settled, so it may set the
  // panel up anew.
  _onPressed = nullptr;
  if (_confirmButton) _confirmButton->SetInteractable(false);
  onPressed(_currentPlayerId);
}

void ToDLookLikeImagePanel::Stop() {
  if (!_preselect.empty()) engine::Routines::Stop(_preselect);
  // With the handle emptied a further Stop does nothing, so hiding, setting up and destroying can
  // each call it freely.
  _preselect = {};
}

void ToDLookLikeImagePanel::SetShown(bool shown) {
  // Keeps the delayed selection from picking a player on a hidden panel.
  if (!shown) Stop();
  UI::Dialogs::SetShown(_root, shown);
}

bool ToDLookLikeImagePanel::isShown() const { return _root && _root->isActive(); }
bool ToDLookLikeImagePanel::isConfirmEnabled() const { return _confirmButton && _confirmButton->interactable(); }

// ---- ToDSelectImageItem, ToDSelectImagePanel

void ToDSelectImageItem::Bind(engine::SceneObject* item) {
  _item = item;
  BindDeclaredParts(engine::TemplateParts(item));
  BindToDPanelTap(item, [this] {
    if (!_onPressed || _imageId.empty()) return;
    // A copy runs, so the callback may replace or drop `_onPressed` while it is still being
    // called.
    auto onPressed = _onPressed;
    onPressed(_imageId);
  });
}

void ToDSelectImageItem::Initialize(const std::string& imageId, std::function<void(const std::string&)> onPressed) {
  UI::Dialogs::SetShown(_item, true);
  _imageId = imageId;
  _onPressed = std::move(onPressed);
  const std::string url = GameConfig::hasInstance() ? GameConfig::instance()->GetToDImageUrl(imageId) : std::string();
  // The id and callback are already in place, so an item without a picture part can still be
  // tapped.
  if (!_image) return;
  // Clears the picture of the last task first; without this it would stay on a reused item when no
  // address is found for the new one.
  _image->Reset();
  if (!url.empty()) _image->Load(url, kToDPanelImageFade);
}

void ToDSelectImageItem::Hide() {
  UI::Dialogs::SetShown(_item, false);
  _onPressed = nullptr;
  _imageId.clear();
}

bool ToDSelectImageItem::isShown() const { return _item && _item->isActive(); }

void ToDSelectImagePanel::Bind(const engine::TemplateParts& parts) {
  BindDeclaredParts(parts);
  const auto objects = ToDPanelItems(parts, "_selectImageItem");
  _items = std::vector<ToDSelectImageItem>(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) _items[i].Bind(objects[i]);
}

void ToDSelectImagePanel::Initialize(const std::vector<std::string>& imageIds, std::function<void(const std::string&)> onPressed) {
  SetShown(true);
  for (size_t i = 0; i < _items.size(); ++i) {
    // Each item gets its own copy of the callback. With six pictures and four items the first four
    // show and the warning below reports the rest.
    if (i < imageIds.size()) _items[i].Initialize(imageIds[i], onPressed);
    else _items[i].Hide();
  }
  if (imageIds.size() > _items.size())
    Vorl::Logg::LogWarning("The picture task has " + std::to_string(imageIds.size()) + " pictures; " + std::to_string(_items.size()) +
                           " show");
}

void ToDSelectImagePanel::SetShown(bool shown) { UI::Dialogs::SetShown(_root, shown); }
bool ToDSelectImagePanel::isShown() const { return _root && _root->isActive(); }

// ---- ToDSelectTextItem, ToDSelectTextPanel

ToDSelectTextItem::ToDSelectTextItem(engine::SceneObject* item) : _item(item) {
  // A text on the item itself is taken before a child named "_text". If neither is found the item
  // can still be tapped, and text() gives an empty string.
  _text = item ? item->FindComponent<engine::Text>() : nullptr;
  if (!_text && item) _text = engine::TemplateParts(item).Find<engine::Text>("_text");
  BindToDPanelTap(item, [this] {
    // Only the callback is checked, not the id, so a prescript with id 0 can be answered too.
    if (!_onPressed) return;
    auto onPressed = _onPressed;
    onPressed(_prescriptId);
  });
}

void ToDSelectTextItem::Initialize(const Config::ToDPrescript& prescript, std::function<void(int)> onPressed) {
  UI::Dialogs::SetShown(_item, true);
  _prescriptId = prescript.prescriptId;
  _onPressed = std::move(onPressed);
  UI::Dialogs::SetText(_text, prescript.text);
}

void ToDSelectTextItem::Hide() {
  UI::Dialogs::SetShown(_item, false);
  _onPressed = nullptr;
}

std::string ToDSelectTextItem::text() const { return _text ? _text->text() : std::string(); }

void ToDSelectTextPanel::Bind(const engine::TemplateParts& parts) {
  BindDeclaredParts(parts);
  _template = parts.GetTemplate("_selectTextItem");
}

// Items are reused through a pool. After four texts, a call with two takes two items back and
// leaves two hidden in the pool; a later call with five uses all four and makes one more. Items
// are held by unique_ptr, so moving them between the lists keeps the address their tap has
// captured.
void ToDSelectTextPanel::Initialize(const std::vector<Config::ToDPrescript>& prescripts, std::function<void(int)> onPressed) {
  SetShown(true);
  for (auto& item : _shown) {
    // Hiding drops the callback, so an item waiting in the pool cannot send an answer.
    item->Hide();
    _pool.push_back(std::move(item));
  }
  // The moves above left only null pointers in the list.
  _shown.clear();
  for (const auto& prescript : prescripts) {
    std::unique_ptr<ToDSelectTextItem> item;
    if (!_pool.empty()) {
      item = std::move(_pool.front());
      _pool.erase(_pool.begin());
    } else if (_template && _content) {
      if (engine::SceneObject* made = engine::Instantiate(_template, _content)) {
        made->SetName("_selectTextItem" + std::to_string(_shown.size() + _pool.size()));
        item = std::make_unique<ToDSelectTextItem>(made);
      }
    }
    // Without a template or a content parent, or when no copy could be made, the list ends here
    // and the texts placed so far stay usable.
    if (!item) break;
    item->Initialize(prescript, onPressed);
    _shown.push_back(std::move(item));
  }
  // Named by place, so a walk through the app taps the answer it reads.
  for (size_t i = 0; i < _shown.size(); ++i) _shown[i]->sceneObject()->SetName("_selectTextItem" + std::to_string(i));
}

void ToDSelectTextPanel::SetShown(bool shown) { UI::Dialogs::SetShown(_root, shown); }
bool ToDSelectTextPanel::isShown() const { return _root && _root->isActive(); }

// ---- ToDPanel

void ToDPanel::OnCreated() { BindParts(); }

// The waiting routine would otherwise go on to touch the items of a panel that is going away.
void ToDPanel::OnDestroying() { _lookLikeImagePanel.Stop(); }

// The panel may start hidden: its parts are taken at the first use as well as at creation.
void ToDPanel::BindParts() {
  // Binding a second time would add a second listener to the items' buttons and report each tap
  // twice.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  // Comes before the background is bound, which needs the two background parts filled in by this
  // call.
  BindDeclaredParts(parts);
  _headerPanel.Bind(parts);
  _selectPlayerPanel.Bind(parts);
  _lookLikeImagePanel.Bind(parts, this);
  _selectImagePanel.Bind(parts);
  _selectTextPanel.Bind(parts);
  _background.Bind(_truthBackground, _dareBackground);
}

void ToDPanel::Update() { _headerPanel.Tick(engine::Time::deltaTime()); }

void ToDPanel::Show() {
  BindParts();
  sceneObject()->SetActive(true);
}

void ToDPanel::Hide() {
  BindParts();
  HideAll();
}

// Switches off the panel and also each part of it, so that a later Show opens an empty panel
// instead of the last task. Through their SetShown this also turns off the header's timer and
// stops the delayed selection.
void ToDPanel::HideAll() {
  BindParts();
  sceneObject()->SetActive(false);
  UI::Dialogs::SetShown(_moderationError, false);
  _headerPanel.SetShown(false);
  _selectPlayerPanel.SetShown(false);
  _lookLikeImagePanel.SetShown(false);
  _selectImagePanel.SetShown(false);
  _selectTextPanel.SetShown(false);
  UI::Dialogs::SetShown(_textMessageIcon, false);
  UI::Dialogs::SetShown(_keyboardButton, false);
  UI::Dialogs::SetShown(_playerIcon, false);
  UI::Dialogs::SetShown(_spinner, false);
}

void ToDPanel::SetupActivityDoingPhase(int time, ToDTypeEnum choice, const Config::ToDActivity* activity,
                                       const std::shared_ptr<Config::ToDActivityDataBase>& activityData) {
  // Everything is cleared before the panel is shown again; a picker set up before this call would
  // be hidden by it.
  HideAll();
  Show();
  _background.Initialize(choice);
  _headerPanel.SetShown(true);
  _headerPanel.Initialize(time, activity ? activity->text : std::string(), choice, nullptr);
  // Without an activity the type counts as Empty, and the phase shows just the header with an
  // empty line.
  const ActivityTypeEnum type = activity ? activity->type : ActivityTypeEnum::Empty;
  // The icons and the keyboard button belong to tasks answered in writing; for other types the
  // caller sets up a picker afterwards.
  if (type != ActivityTypeEnum::TextAssignments && type != ActivityTypeEnum::Text) return;
  // Missing data and data of another kind both give null here. The task is then not about a
  // certain player, and the message icon is shown in place of that player's picture and name.
  auto profileData = std::dynamic_pointer_cast<Config::ToDActivityDataProfile>(activityData);
  const auto& about = profileData ? profileData->activityProfile : nullptr;
  if (about) {
    UI::Dialogs::SetShown(_playerIcon, true);
    if (_playerIconAvatar) _playerIconAvatar->LoadAvatar(about->photo, false);
    UI::Dialogs::SetText(_playerIconName, about->firstName);
  } else {
    UI::Dialogs::SetShown(_textMessageIcon, true);
  }
  UI::Dialogs::SetShown(_keyboardButton, true);
}

// Opens the picker but does not activate the panel object, so Show or the doing phase has to come
// first for it to be seen. The same holds for the three setups below.
void ToDPanel::SetupSelectPlayerPhase(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId,
                                      std::function<void(uint64_t)> onPlayerPressed) {
  BindParts();
  _selectPlayerPanel.Initialize(players, ownUserId, std::move(onPlayerPressed));
}

// `onPressed` is called when the choice is confirmed, not when a player is tapped, and at most
// once for each setup.
void ToDPanel::SetupLookLikeImagePanel(const std::vector<std::shared_ptr<Profile>>& players, uint64_t ownUserId,
                                       std::function<void(uint64_t)> onPressed, const std::string& url) {
  BindParts();
  _lookLikeImagePanel.Initialize(players, ownUserId, std::move(onPressed), url);
}

void ToDPanel::SetupSelectImagePanel(const std::vector<std::string>& imageIds, std::function<void(const std::string&)> onPressed) {
  BindParts();
  _selectImagePanel.Initialize(imageIds, std::move(onPressed));
}

void ToDPanel::SetupSelectTextPanel(const std::vector<Config::ToDPrescript>& prescripts, std::function<void(int)> onPressed) {
  BindParts();
  _selectTextPanel.Initialize(prescripts, std::move(onPressed));
}

void ToDPanel::OnMessageButtonPressed() {
  if (onMessageButtonPressed) onMessageButtonPressed();
}

// The spinner and the moderation error exclude each other: showing either one hides the other.
void ToDPanel::ShowSpinner() {
  BindParts();
  UI::Dialogs::SetShown(_moderationError, false);
  UI::Dialogs::SetShown(_spinner, true);
}

// Leaves the moderation error as it is.
void ToDPanel::HideSpinner() {
  BindParts();
  UI::Dialogs::SetShown(_spinner, false);
}

void ToDPanel::ShowModerationError() {
  BindParts();
  UI::Dialogs::SetShown(_moderationError, true);
  UI::Dialogs::SetShown(_spinner, false);
}

bool ToDPanel::isShown() const { return sceneObject()->isActive(); }
bool ToDPanel::isSpinnerShown() const { return _spinner && _spinner->isActive(); }
bool ToDPanel::isModerationErrorShown() const { return _moderationError && _moderationError->isActive(); }
bool ToDPanel::isKeyboardButtonShown() const { return _keyboardButton && _keyboardButton->isActive(); }
bool ToDPanel::isTextMessageIconShown() const { return _textMessageIcon && _textMessageIcon->isActive(); }
std::string ToDPanel::playerIconName() const {
  // HideAll hides the icon but leaves the name in its label, so the name counts only while the
  // icon is active.
  return _playerIcon && _playerIcon->isActive() && _playerIconName ? _playerIconName->text() : std::string();
}
bool ToDPanel::isDareBackground() const { return _dareBackground && _dareBackground->isActive(); }

}  // namespace Vorl

namespace {
// The lambda runs while the program's static objects are initialised, which registers the panel
// under its name before it is looked up from main. The constant exists only for that effect and
// nothing reads it, hence the attribute.
[[maybe_unused]] const bool kToDPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ToDPanel>("ToDPanel");
  return true;
}();
}  // namespace
