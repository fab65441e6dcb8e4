/*
 * Fills the hall of fame's rows and lists, the loading screen's strip and the tab tutorial. A list
 * panel hides its current rows and moves them to a pool, then takes or makes one object per place
 * and initializes it with a player or as a free place. Each row keeps a callback for its current
 * player, which a tap runs to report the click and open the profile. The loading strip instead
 * reuses the rows already in its scene and reads the top from the preferences. Parts are optional
 * throughout, so each use tests for null first.
 */
#include "progress/leagues/HallOfFameItems.h"

#include "analytics/Statistic.h"
#include "core/mapping/RecordReader.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/ShortProfile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/LeaguesCommon.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerIconVariants.h"
#include "ui/widgets/player/SmallButtons.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(HallOfFameItem);
VORL_PART_BINDING(Widgets::PlayerIcon);
VORL_PART_BINDING(Widgets::PlayerIconWithAvatarBorder);

VORL_PART_BINDING(Widgets::HandAnimView);
VORL_PART_BINDING(Widgets::TutorialShadowHole);

using LeaguesCommon::Localized;
using LeaguesCommon::Shown;
using LeaguesCommon::TakeOrMake;

namespace HallOfFameTexts {
// The number is followed by a space and the sprite token, so 1200 gives "1200 :heart:". ShowPoints
// wraps the result in Markup before setting it.
std::string Points(uint64_t points) { return std::to_string(points) + " :heart:"; }
}  // namespace HallOfFameTexts

namespace {

// The period and place serve the statistic alone. The click is reported even when no opener exists
// to show the profile.
void OpenProfile(const std::shared_ptr<ShortProfile>& profile, const char* period, int32_t place) {
  Statistic::Send("hall_of_fame_screen_player_click", period, std::to_string(place), std::to_string(profile->userId));
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(std::any(profile), profile->userId);
}

// Turns the text object on as well as filling it, because a month row that was a free place has
// hidden it.
void ShowPoints(engine::Text* text, uint64_t points) {
  if (!text) return;
  text->SetMarkup(engine::Markup(HallOfFameTexts::Points(points)));
  Shown(text->sceneObject(), true);
}

}  // namespace

// ---- Month place

void HallOfFameItem::OnCreated() {
  Bind();
  // The listener is added here and not in Bind, which runs again at each Initialize and would add
  // another one every time. It holds a weak handle, so a click arriving after the item is gone
  // does nothing.
  if (_profileButton)
    _profileButton->onClick.AddListener([self = weak<HallOfFameItem>()] {
      if (auto* item = self.get()) item->OnProfilePressed();
    });
}

// Parts made after this component are looked for again at each use.
void HallOfFameItem::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void HallOfFameItem::SetActive(bool active) { sceneObject()->SetActive(active); }
std::string HallOfFameItem::throneSprite() const { return _throneImage ? _throneImage->sprite() : std::string(); }
bool HallOfFameItem::infoShown() const { return _infoPanel && _infoPanel->isActive(); }

// An empty sprite name leaves the current throne as it is. The month panel's first place and the
// loading strip rely on this, since both pass an empty string.
void HallOfFameItem::SetThrone(const std::string& sprite) {
  if (_throneImage && !sprite.empty()) _throneImage->SetSprite(sprite);
}

void HallOfFameItem::OnProfilePressed() {
  if (_onProfile) _onProfile();
}

void HallOfFameItem::Initialize(const Config::HallOfFameUserTop& userTop, const std::string& throneSprite, int32_t place) {
  Bind();
  SetActive(true);
  SetThrone(throneSprite);
  const auto profile = userTop.shortProfile;
  // An entry without a profile is drawn as a free place, through the overload that takes just the
  // throne.
  if (!profile) {
    Initialize(throneSprite);
    return;
  }
  if (_playerIcon) _playerIcon->Initialize(*profile);
  // The lambda holds its own shared pointer, so the profile stays alive until the row is
  // initialized again, even if the source list is gone.
  _onProfile = [profile, place] { OpenProfile(profile, "month", place); };
  if (_playerName) _playerName->SetText(profile->firstName);
  if (_cupsAmount) _cupsAmount->SetText(std::to_string(userTop.cupsAmount));
  ShowPoints(_points, userTop.points);
  Shown(_infoPanel, true);
}

void HallOfFameItem::Initialize(const std::string& throneSprite) {
  Bind();
  SetActive(true);
  // Rows are reused, so without this reset a free place would still open the profile of the player
  // it showed before.
  _onProfile = nullptr;
  SetThrone(throneSprite);
  Shown(_infoPanel, false);
  if (_points) Shown(_points->sceneObject(), false);
  if (_playerName) _playerName->SetText(Localized("ostrel_hall_of_fame_month_empty_item", "Place is free"));
}

// ---- Tour row

void HallOfFameTourItem::OnCreated() { Bind(); }

void HallOfFameTourItem::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void HallOfFameTourItem::SetActive(bool active) { sceneObject()->SetActive(active); }
bool HallOfFameTourItem::emptyShown() const { return _emptyText && _emptyText->isActive(); }

void HallOfFameTourItem::OnProfilePressed() {
  if (_onProfile) _onProfile();
}

// Fills the row for one player, or falls back to the empty form when the entry has no profile.
// Both panels are set explicitly because a pooled row may last have been shown empty.
void HallOfFameTourItem::Initialize(const Config::HallOfFameUserTopShort& userTop, int32_t place) {
  Bind();
  SetActive(true);
  const auto profile = userTop.shortProfile;
  if (!profile) {
    Initialize();
    return;
  }
  if (_playerIcon) _playerIcon->Initialize(profile->photo, profile->gender, profile->GetActiveFrame(), profile->GetActiveHat());
  _onProfile = [profile, place] { OpenProfile(profile, "tour", place); };
  if (_playerName) _playerName->SetText(profile->firstName);
  if (_place) _place->SetText(std::to_string(place));
  ShowPoints(_points, userTop.points);
  Shown(_infoPanel, true);
  Shown(_emptyText, false);
}

// Swaps the info panel for the empty text. The name text keeps its old content, so readers must
// check emptyShown before using it.
void HallOfFameTourItem::Initialize() {
  Bind();
  SetActive(true);
  _onProfile = nullptr;
  Shown(_infoPanel, false);
  Shown(_emptyText, true);
}

// ---- Lists

void HallOfFameMonthPanel::OnCreated() { Bind(); }

void HallOfFameMonthPanel::Bind() {
  engine::TemplateParts parts(sceneObject());
  _prefab = parts.GetTemplate("_prefab");
  BindDeclaredParts(parts);
}

void HallOfFameMonthPanel::Initialize(const std::vector<Config::HallOfFameUserTop>& list) {
  Bind();
  // First place is a fixed part outside the pool, which is why the loop below starts at index 1.
  if (_firstPlaceItem) {
    if (list.empty()) _firstPlaceItem->Initialize(std::string());
    else _firstPlaceItem->Initialize(list.front(), std::string(), 1);
  }
  // The old rows must reach the pool before the loop below asks for objects, or it could not reuse
  // them.
  for (HallOfFameItem* item : _items) {
    item->SetActive(false);
    _pool.push_back(item->sceneObject());
  }
  _items.clear();
  // Pads the list to ten places. With 3 players, indexes 1 and 2 become places 2 and 3, and
  // indexes 3 to 9 become free places: nine rows plus the first-place item. With 12 players there
  // are eleven rows.
  const size_t count = std::max(list.size(), kLeastPlaces);
  for (size_t index = 1; index < count; ++index) {
    engine::SceneObject* object = TakeOrMake(_pool, _prefab, _content);
    auto* item = object ? object->FindComponent<HallOfFameItem>() : nullptr;
    if (!item) continue;
    // Index 1 is second place and index 2 is third; from index 3 on, every row gets the common
    // seat.
    const std::string& throne = index == 1 ? _secondPlaceSprite : index == 2 ? _thirdPlaceSprite : _otherPlaceSprite;
    if (index < list.size()) item->Initialize(list[index], throne, static_cast<int32_t>(index + 1));
    else item->Initialize(throne);
    _items.push_back(item);
  }
}

void HallOfFameTourPanel::OnCreated() { Bind(); }

void HallOfFameTourPanel::Bind() {
  engine::TemplateParts parts(sceneObject());
  _prefab = parts.GetTemplate("_prefab");
  BindDeclaredParts(parts);
}

void HallOfFameTourPanel::Initialize(const std::vector<Config::HallOfFameUserTopShort>& list) {
  Bind();
  for (HallOfFameTourItem* item : _items) {
    item->SetActive(false);
    _pool.push_back(item->sceneObject());
  }
  _items.clear();
  // Unlike the month list, index 0 is a pooled row too. With 4 players, indexes 0 to 3 are places
  // 1 to 4 and the other six rows are empty.
  const size_t count = std::max(list.size(), kLeastPlaces);
  for (size_t index = 0; index < count; ++index) {
    engine::SceneObject* object = TakeOrMake(_pool, _prefab, _content);
    auto* item = object ? object->FindComponent<HallOfFameTourItem>() : nullptr;
    if (!item) continue;
    if (index < list.size()) item->Initialize(list[index], static_cast<int32_t>(index + 1));
    else item->Initialize();
    _items.push_back(item);
  }
}

// ---- Loading screen

void HallOfFameLoadingScreenPanel::OnCreated() { Bind(); }

void HallOfFameLoadingScreenPanel::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Searched only while the list is empty, so repeated Initialize calls keep the rows found first.
  if (_items.empty()) sceneObject()->FindComponentsInChildren<HallOfFameItem>(_items, true);
}

bool HallOfFameLoadingScreenPanel::stripShown() const { return _strip && _strip->isActive(); }

void HallOfFameLoadingScreenPanel::Initialize() {
  Bind();
  // The flag defaults to 0, so the strip stays hidden until the controller has stored a top that
  // asks to be shown.
  const bool show = !GameConfig::IsWebGame() && engine::Preferences::GetInt(HallOfFameController::kShowInTopKey, 0) != 0;
  std::vector<Config::HallOfFameUserTop> list;
  const std::string cached = engine::Preferences::GetString(HallOfFameController::kUsersTopKey, "");
  if (!cached.empty()) {
    std::string error;
    // Text that fails to parse counts as an empty top, dropping whatever was read before the
    // error.
    if (!Records::ReadJson(cached, list, error)) list.clear();
  }
  Shown(_strip, show && !list.empty());
  if (!show || list.empty()) return;
  // No rows are made here: players beyond the scene's rows are left out, and surplus rows are
  // hidden. With 3 rows and 2 players, the third row is turned off.
  for (size_t i = 0; i < _items.size(); ++i) {
    if (i < list.size()) _items[i]->Initialize(list[i], std::string(), 1);
    else _items[i]->SetActive(false);
  }
}

// ---- Tutorial

void LeagueHallOfFameTutorial::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_buttonRect)
    _buttonRect->onClick.AddListener([self = weak<LeagueHallOfFameTutorial>()] {
      if (auto* tutorial = self.get()) tutorial->OnButtonPressed();
    });
}

// Without a target rectangle the tutorial still opens, but the hole and the button stay where they
// were.
void LeagueHallOfFameTutorial::Show(engine::SceneObject* target, std::function<void()> onPressed) {
  _onPressed = std::move(onPressed);
  sceneObject()->SetActive(true);
  auto* own = sceneObject()->FindComponent<engine::RectTransform>();
  auto* rect = target ? target->FindComponent<engine::RectTransform>() : nullptr;
  if (_shadowHole && rect && own) _shadowHole->SetRelativeRect(rect, own);
  if (_helpHand) _helpHand->SetActive(true);
  if (_buttonRect && rect)
    if (auto* button = _buttonRect->sceneObject()->FindComponent<engine::RectTransform>())
      button->SetPosition(rect->position());
}

void LeagueHallOfFameTutorial::OnButtonPressed() {
  // The callback is moved out and the tutorial hidden before the call, so the callback may call
  // Show again without its new state being overwritten. A second press finds no callback and does
  // nothing.
  auto pressed = std::move(_onPressed);
  _onPressed = nullptr;
  sceneObject()->SetActive(false);
  if (pressed) pressed();
}

}  // namespace Vorl

namespace {
// The initializer runs for its side effect, registering each component under its name during
// static initialization; the value itself is not read.
[[maybe_unused]] const bool kHallOfFameItemsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HallOfFameItem>("HallOfFameItem");
  engine::ComponentRegistry::Register<Vorl::HallOfFameTourItem>("HallOfFameTourItem");
  engine::ComponentRegistry::Register<Vorl::HallOfFameMonthPanel>("HallOfFameMonthPanel");
  engine::ComponentRegistry::Register<Vorl::HallOfFameTourPanel>("HallOfFameTourPanel");
  engine::ComponentRegistry::Register<Vorl::HallOfFameLoadingScreenPanel>("HallOfFameLoadingScreenPanel");
  engine::ComponentRegistry::Register<Vorl::LeagueHallOfFameTutorial>("LeagueHallOfFameTutorial");
  return true;
}();
}  // namespace
