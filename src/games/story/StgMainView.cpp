/*
 * Draws the story lobby from the controller's services and hands its presses to the callbacks
 * given to Init. Init binds the parts, drops earlier subscriptions, stores the callbacks,
 * subscribes to quest and photo changes, then draws the two counted buttons, the title and the
 * background. Later events redraw their own button. The energy pack button is drawn by Redraw
 * alone, so Init has to be followed by Redraw for it to match the store.
 */
#include "games/story/StgMainView.h"

#include "app/shell/LocalizationData.h"
#include "core/utils/common/Resolution.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/EnergyBar.h"
#include "games/story/SaveTheGirlController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

VORL_PART_BINDING(EnergyBar);
VORL_PART_BINDING(RemoteRawImage);

namespace {

std::string LobbyText(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }

// Replaces one occurrence at most and leaves a text without the placeholder as it is: "Level {id}"
// with "{id}" and "3" gives "Level 3".
void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
  if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

void StgMainView::Init(SaveTheGirlController* stg, const Config::StgScene* currentStgScene, Callbacks callbacks) {
  // The energy bar's component sits on a child made after this one: the parts are taken here.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Must run while _stg still names the previous controller: the old registrations are removed
  // from that controller's services, not from the new one's.
  Clear();
  _stg = stg;
  _onPlayNowPressed = std::move(callbacks.onPlayNowPressed);
  _onQuestsPressed = std::move(callbacks.onQuestsPressed);
  _onPhotoGalleryPressed = std::move(callbacks.onPhotoGalleryPressed);
  _onLevelsPressed = std::move(callbacks.onLevelsPressed);
  _onExitPressed = std::move(callbacks.onExitPressed);
  _onBuyEnergyPressed = std::move(callbacks.onBuyEnergyPressed);
  ShowError("");
  if (_stg) {
    _energyBar->Init(_stg);
    _questCountSubscription = _stg->dailyTaskStgService().onChangedQuestCount.Add([self = weak<StgMainView>()] {
      if (auto* v = self.get()) v->OnChangedQuestCount();
    });
    // The gallery button follows the photos: its count drops as soon as a new one is opened.
    _photoSubscription = _stg->photoGalleryStgService().onPhotoUpdated.Add([self = weak<StgMainView>()](const Config::StgPhotoData&) {
      if (auto* v = self.get()) v->OnPhotoCountChanged();
    });
  }
  OnChangedQuestCount();
  OnPhotoCountChanged();
  UpdateMainView(currentStgScene);
}

// The id is stored first because both calls below read it. A null scene means an empty id.
void StgMainView::UpdateMainView(const Config::StgScene* scene) {
  _currentStgScene = scene ? scene->id : std::string();
  SetBackground();
  SetTitle();
}

void StgMainView::SetBackground() {
  const auto config = _stg ? _stg->config() : nullptr;
  std::string url = config ? config->sceneBgPathTemplate : std::string();
  if (!url.empty()) {
    ReplaceFirst(url, "{resolution}", Utils::Resolution::currentName());
    ReplaceFirst(url, "{id}", _currentStgScene);
  }
  _backgroundUrl = url;
  // With no address nothing is loaded and the picture part is left untouched, though
  // backgroundUrl() then tells the empty address.
  if (_bg && !url.empty()) _bg->Load(url, 0.3f);
}

void StgMainView::SetTitle() {
  const auto config = _stg ? _stg->config() : nullptr;
  std::string title;
  // The scene's own title fills "{id}", not its id. The loop runs to the end, so of two scenes
  // with the same id the later one gives the title.
  if (config)
    for (const auto& scene : config->scenes)
      if (scene.id == _currentStgScene) title = scene.title;
  std::string text = LobbyText("stg_level", "Level {id}");
  ReplaceFirst(text, "{id}", title);
  _title->SetText(text);
}

void StgMainView::Redraw() {
  OnChangedQuestCount();
  DrawBuyEnergyButton();
}

void StgMainView::OnChangedQuestCount() {
  const bool active = _stg && _stg->dailyTaskStgService().isActive();
  _dailyTaskButton->sceneObject()->SetActive(active);
  if (!active) return;
  std::string text = LobbyText("tasks", "Tasks");
  // The count is added only above zero: 2 waiting gives "Tasks (2)", none gives "Tasks".
  if (const int waiting = _stg->dailyTaskStgService().dailyTasksCompleteCount(); waiting > 0) text += " (" + std::to_string(waiting) + ")";
  _dailyTaskButtonText->SetText(text);
}

void StgMainView::OnPhotoCountChanged() {
  const bool active = _stg && _stg->photoGalleryStgService().isActive();
  _photoGalleryButton->sceneObject()->SetActive(active);
  if (!active) return;
  const size_t fresh = _stg->photoGalleryStgService().newPhotosCount();
  std::string text = LobbyText("stg_gallery", "Gallery");
  if (fresh > 0) text += " (" + std::to_string(fresh) + ")";
  _photoGalleryButtonText->SetText(text);
}

void StgMainView::DrawBuyEnergyButton() {
  const auto pack = _stg ? _stg->GetEnergyPack() : std::nullopt;
  // A pack the store cannot price yet is not offered: a press would only fail.
  const bool sold = pack && !pack->price.empty();
  _buyEnergyButton->sceneObject()->SetActive(sold);
  if (!sold) return;
  // A pack of 50 priced "$0.99" reads "+50 ⚡ · $0.99".
  _buyEnergyText->SetText("+" + std::to_string(pack->count) + " ⚡ · " + pack->price);
}

void StgMainView::ShowError(const std::string& text) {
  _error = text;
  _lobbyMessage->SetText(text);
  _lobbyMessage->sceneObject()->SetActive(!text.empty());
}

void StgMainView::Clear() {
  // The bar is checked because Clear also runs on destruction, when Init may never have bound the
  // parts. A zero id means not subscribed, so a second Clear does nothing to the services; with a
  // live id the controller must still exist.
  if (_energyBar) _energyBar->Clear();
  if (_stg && _questCountSubscription) _stg->dailyTaskStgService().onChangedQuestCount.RemoveRegistration(_questCountSubscription);
  _questCountSubscription = 0;
  if (_stg && _photoSubscription) _stg->photoGalleryStgService().onPhotoUpdated.RemoveRegistration(_photoSubscription);
  _photoSubscription = 0;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgMainViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgMainView>("StgMainView");
  return true;
}();
}  // namespace
