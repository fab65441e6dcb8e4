/*
 * Fills the rows, tab buttons and points icon of the carrom ratings from data handed in by the
 * list or the screen. A row passes its entry on to the rating panel found beside it, which writes
 * the place, the points and the player card, while a press travels back out through the callback
 * given at Initialize. Parts are looked up on demand and bound again before a row, panel or tab is
 * filled, so filling does not depend on OnCreated having found them. The row and the icon learn
 * the own user and the stakes by climbing the scene parents to the ratings screen.
 */
#include "games/minigames/CarromRatingScrollItemView.h"

#include <string>

#include "core/utils/common/Extensions.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/CarromResultScreens.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGameResultWidgets.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::MiniGames {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(TextWithColor);

using Widgets::BindPart;

// Only a place above the threshold is cut: with 30, place 30 reads "30" and place 31 reads "30+".
// A threshold of 0 or less shows the exact place however large it is.
std::string PlayerRatingPanel::PlaceText(int32_t place, int32_t threshold) {
  if (threshold > 0 && place > threshold) return std::to_string(threshold) + "+";
  return std::to_string(place);
}

std::string PlayerRatingPanel::PointsText(int64_t points) { return Utils::Extensions::ToStringNumberFormat(points, " ", "N0"); }

void PlayerRatingPanel::OnCreated() { BindParts(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void PlayerRatingPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_playerPanel) _playerPanel = root->FindComponentInChildren<CarromPlayerPanel>(true);
}

void PlayerRatingPanel::Init(const RatingProfile& ratingProfile) {
  BindParts();
  if (_pointsText) _pointsText->SetText(PointsText(ratingProfile.points));
  SetPlace(ratingProfile.place);
  // A name is player text: the card shows it as typed, never as markup.
  if (_playerPanel && ratingProfile.profile)
    _playerPanel->SetInfo(ratingProfile.profile->photo, ratingProfile.profile->GetNameWithIconsData(IconSize::Small, 0), 0);
  else if (_playerPanel)
    _playerPanel->SetInfo(nullptr, NameWithIconsData{}, 0);
}

void PlayerRatingPanel::SetPlace(int32_t place) {
  BindParts();
  // Uses this panel's own threshold, not the default one, so a panel with another _placeThreshold
  // cuts its places elsewhere. Zero and negative places both give the dash.
  if (_placeText) _placeText->SetText(place > 0 ? PlaceText(place, _placeThreshold) : std::string("-"));
}

// The result refers into these settings, so it must not be kept beyond them or across a change of
// _list.
const std::string& CarromRatingSettings::GetPointsSpriteByType(RatingPointsTypes type) const {
  for (const RatingPoints& points : _list)
    if (points.type == type) return points.pointsSprite;
  return _defaultSprite;
}

void CarromRatingPointsSpriteChanger::Apply(const std::shared_ptr<BetsModel>& betsModel) {
  // The model is kept before the image is looked for, so a call that finds no image still leaves
  // it for the next OnShown.
  _betsModel = betsModel;
  if (!_targetImage) _targetImage = sceneObject()->FindComponent<engine::Image>();
  if (!_targetImage) return;
  // A model without any bets counts as no stakes and gives the arena sprite.
  const bool stakes = _betsModel && _betsModel->bets.Count() > 0;
  _targetImage->SetSprite(_ratingSettings.GetPointsSpriteByType(stakes ? RatingPointsTypes::Bets : RatingPointsTypes::Arena));
}

// Waking, the icon asks the screen it is on for the carrom stakes.
void CarromRatingPointsSpriteChanger::OnShown() {
  // A model already given through Apply wins. Otherwise the climb goes on until a ratings screen
  // returns one, and reaching the top without it still applies the arena sprite.
  std::shared_ptr<BetsModel> bets = _betsModel;
  for (engine::SceneObject* up = sceneObject(); up && !bets; up = up->parent())
    if (auto* screen = up->FindComponent<CarromRatingsScreenView>()) bets = screen->betsModel();
  Apply(bets);
}

void RatingsTabButton::BindParts() {
  engine::SceneObject* root = sceneObject();
  if (!_button) _button = root->FindComponent<engine::Button>();
  BindDeclaredParts(engine::TemplateParts(root));
}

void RatingsTabButton::OnCreated() { BindParts(); }

void RatingsTabButton::SetActive(bool isActive) {
  BindParts();
  _isActive = isActive;
  if (_button) _button->SetInteractable(!isActive);
  if (_text) _text->SetColor(isActive);
  if (_activeOutline) _activeOutline->SetActive(isActive);
  if (_inactiveOutline) _inactiveOutline->SetActive(!isActive);
}

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void CarromRatingScrollItemView::BindParts() {
  engine::SceneObject* root = sceneObject();
  if (!_playerRatingPanel) _playerRatingPanel = root->FindComponent<PlayerRatingPanel>();
  BindDeclaredParts(engine::TemplateParts(root));
  // The search for _placeBg1 to _placeBg3 is repeated only while none has been found, otherwise
  // each rebinding would add the same backgrounds again.
  if (_placeBgs.empty())
    for (int i = 1; i <= 3; ++i) {
      engine::SceneObject* bg = nullptr;
      BindPart(bg, root, "_placeBg" + std::to_string(i));
      if (bg) _placeBgs.push_back(bg);
    }
}

void CarromRatingScrollItemView::OnCreated() {
  BindParts();
  // The listener is added here and not in BindParts, which runs many times and would stack one
  // listener per run. The weak handle turns a press after the row is gone into nothing.
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    auto self = weak<CarromRatingScrollItemView>();
    button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnButtonPressed();
    });
  }
}

void CarromRatingScrollItemView::Initialize(const RatingProfile& data, std::function<void(const RatingProfile&)> itemPressed) {
  BindParts();
  // The row keeps its own copy of the entry, so a later press does not depend on the caller's data
  // still existing.
  _data = data;
  _itemPressed = std::move(itemPressed);
  if (_playerRatingPanel) _playerRatingPanel->Init(data);
  // Index 0 belongs to place 1, so place 2 lights only index 1, and place 0 or 4 lights none. Each
  // background is set on or off, which clears the badge of an entry shown here before.
  for (size_t i = 0; i < _placeBgs.size(); ++i)
    if (_placeBgs[i]) _placeBgs[i]->SetActive(static_cast<int>(i) == data.place - 1);
  if (_stroke) {
    // The list the row sits in knows whose the app is.
    uint64_t own = 0;
    for (engine::SceneObject* up = sceneObject()->parent(); up && !own; up = up->parent())
      if (auto* screen = up->FindComponent<CarromRatingsScreenView>()) own = screen->ownUserId();
    // An own id of 0 means that no signed-in player was found, and then no line is outlined.
    _stroke->SetActive(own != 0 && data.profile && data.profile->userId == own);
  }
}

void CarromRatingScrollItemView::OnButtonPressed() {
  if (_itemPressed) _itemPressed(_data);
}

}  // namespace Vorl::MiniGames

namespace {
// The constant exists for its initializer: running it during static initialization registers the
// components under these names.
[[maybe_unused]] const bool kCarromRatingScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromRatingScrollItemView>("CarromRatingScrollItemView");
  engine::ComponentRegistry::Register<Vorl::MiniGames::RatingsTabButton>("RatingsTabButton");
  engine::ComponentRegistry::Register<Vorl::MiniGames::PlayerRatingPanel>("PlayerRatingPanel");
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromRatingPointsSpriteChanger>("CarromRatingPointsSpriteChanger");
  return true;
}();
}  // namespace
