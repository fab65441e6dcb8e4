/*
 * Runs the screen at a scene's end, from showing the outcome to choosing where the player goes
 * next. Init binds the parts and subscribes to energy and photo updates. SetWinLose then draws the
 * outcome with the button hidden, and SetAndShowButton brings the button in once the next scene is
 * settled. SetupButton picks label and colour together with the energy flag that the press later
 * reads, and runs again on energy updates. The photo preview remembers its current photo's id to
 * ignore loads and updates meant for another.
 */
#include "games/story/StgWinLoseView.h"

#include "app/shell/LocalizationData.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/EnergyBar.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/SaveTheGirlWinLoseData.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(EnergyBar);
VORL_PART_BINDING(StgPhotoPreview);
VORL_PART_BINDING(StgPhotoView);

namespace {

std::string WinLoseText(const char* key, const char* text) { return Shell::LocalizationData::instance().GetString(key, text); }

}  // namespace

// ---- SaveTheGirlWinLoseData

SaveTheGirlWinLoseData SaveTheGirlWinLoseData::FromTemplate(const engine::SceneObject* object) {
  SaveTheGirlWinLoseData data;
  if (!object) return data;
  // A field is overwritten just when the template holds the value, so defaults survive missing
  // entries. The names join prefix and suffix: "win" and "Bg" give "winBg".
  auto read = [object](const std::string& name, std::string& field) {
    if (auto value = engine::TemplateValue(object, name)) field = *value;
  };
  for (auto [prefix, info] : {std::pair{"win", &data._winInfo}, std::pair{"lose", &data._loseInfo}}) {
    const std::string p = prefix;
    read(p + "Bg", info->bg);
    read(p + "BgPart", info->bgPart);
    read(p + "CommentKey", info->commentKey);
    read(p + "CommentDefault", info->commentDefault);
  }
  return data;
}

// ---- StgPhotoPreview

void StgPhotoPreview::Bind() {
  if (_bound) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _bound = true;
}

void StgPhotoPreview::Show(const Config::StgPhotoData& photo, StgPhotoClicked onPhotoClicked) {
  Bind();
  _fadeTween.Kill();
  _id = photo.photoId;
  if (_canvas) _canvas->SetAlpha(0);
  DrawText(photo);
  // The picture may arrive after the preview was destroyed, cleared or given another photo. The
  // weak reference covers the first case and the captured id the others: when photo A loads while
  // B is shown, the ids differ and B's fade is not started.
  auto self = weak<StgPhotoPreview>();
  _previewPhoto->Init(photo, std::move(onPhotoClicked), StgPhotoSize::Small, StgPhotoShowPlaces::FromSceneEnd, [self, id = _id] {
    if (auto* p = self.get(); p && p->_id == id) p->OnPhotoLoaded();
  });
  // A photo whose picture the content host does not have still shows its frame and price.
  if (_previewPhoto->photoUrl().empty()) OnPhotoLoaded();
}

void StgPhotoPreview::OnPhotoUpdated(const Config::StgPhotoData& photo) {
  if (_id.empty() || photo.photoId != _id) return;
  DrawText(photo);
  _previewPhoto->UpdateData(photo);
}

void StgPhotoPreview::OnPhotoLoaded() {
  _fadeTween.Kill();
  if (_canvas) _fadeTween = engine::Tweens::Fade(_canvas, 1, _fadeDuration).SetLink(this);
}

void StgPhotoPreview::Clear() {
  // Emptying the id also disarms a pending load callback, whose captured id no longer matches. The
  // photo part is touched only once bound, since Clear can come before the first Show.
  _id.clear();
  _fadeTween.Kill();
  if (_bound) _previewPhoto->Clear();
}

void StgPhotoPreview::DrawText(const Config::StgPhotoData& photo) {
  const bool paid = photo.state == Config::StgPhotoState::Paid;
  _previewText->sceneObject()->SetActive(paid);
  if (paid) _previewText->SetText(WinLoseText("stg_photo_preview_paid", "Buy this photo to see it"));
}

// ---- StgWinLoseView

void StgWinLoseView::Init(SaveTheGirlController* stg, std::function<void(bool)> onContinuePlay,
                          std::function<void(bool)> onExitToLobby, std::function<void(bool)> onOpenQuests,
                          std::function<void()> onOpenLevels) {
  // The energy bar and the photo sit on children made after this one: the parts are taken here.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Runs before _stg is replaced, so old subscriptions are removed from the controller they were
  // made on.
  Clear();
  _stg = stg;
  _onContinuePlay = std::move(onContinuePlay);
  _onExitToLobby = std::move(onExitToLobby);
  _onOpenQuests = std::move(onOpenQuests);
  _onOpenLevels = std::move(onOpenLevels);
  if (!_stg) return;
  _energyBar->Init(_stg);
  if (EnergyService* energy = _stg->energy())
    _energySubscription = energy->onEnergyUpdated.AddListener([self = weak<StgWinLoseView>()] {
      if (auto* v = self.get()) v->SetupButton();
    });
  _photoSubscription = _stg->photoGalleryStgService().onPhotoUpdated.Add([self = weak<StgWinLoseView>()](const Config::StgPhotoData& photo) {
    if (auto* v = self.get()) v->_photoView->OnPhotoUpdated(photo);
  });
}

void StgWinLoseView::SetWinLose(bool isWin) {
  _isWin = isWin;
  // While this is false, an energy update cannot bring the hidden button back through SetupButton.
  _buttonReady = false;
  const SaveTheGirlWinLoseData data = SaveTheGirlWinLoseData::FromTemplate(_winLoseData);
  const SaveTheGirlWinLoseInfo& info = data.GetData(isWin);
  _bg->SetSprite(info.bg);
  _bgPart->SetSprite(info.bgPart);
  _comment->SetText(Shell::LocalizationData::instance().GetString(info.commentKey, info.commentDefault));
  // No way on until the server has ended the scene.
  _mainButton->SetInteractable(false);
  _mainButton->sceneObject()->SetActive(false);
  _buttonCanvas->SetAlpha(0);
  _photoView->Clear();
  _photoView->SetActive(false);
}

void StgWinLoseView::SetAndShowButton(const std::optional<std::string>& nextScene) {
  _nextScene = nextScene;
  _buttonReady = true;
  // SetupButton returns early unless the button is ready, interactable and in an active tree. Both
  // flags are therefore set before the call, and the view has to be shown already.
  _mainButton->SetInteractable(true);
  SetupButton();
  // With no new level the replay shows at once; the way on fades in.
  if (!_nextScene) return;
  _buttonCanvas->SetAlpha(0);
  engine::Tweens::Fade(_buttonCanvas, 1, kButtonFadeSeconds).SetLink(this);
}

void StgWinLoseView::SetupButton() {
  // Only a shown button still waiting for its press follows the energy: a press turns it off
  // until its request has been answered.
  if (!_buttonReady || !sceneObject()->isActiveInTree() || !_mainButton->interactable()) return;
  _mainButton->sceneObject()->SetActive(true);
  if (!_nextScene) return SetComingSoonState();
  const auto config = _stg ? _stg->config() : nullptr;
  const Config::StgScene* next = nullptr;
  if (config)
    for (const auto& scene : config->scenes)
      if (scene.id == *_nextScene) next = &scene;
  // A scene id missing from the config leaves next null, which makes the flag false and leads to
  // the tasks path. A true flag guarantees that next is set, and the cost branches below rely on
  // that.
  _haveEnergy = next && _stg->energy() && _stg->energy()->IsEnoughEnergyForScene(next->id);
  if (!_haveEnergy) {
    _btnText->SetText(WinLoseText("tasks", "Tasks"));
  } else if (next->energyCost < 1) {
    _btnText->SetText(WinLoseText("stg_continue", "Continue"));
  } else {
    std::string text = WinLoseText("stg_continue_for", "Continue for {amount} energy");
    // The placeholder's 8 characters give way to the cost: 3 yields "Continue for 3 energy". A
    // translation without the placeholder is shown unchanged.
    if (const size_t at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(next->energyCost));
    _btnText->SetText(text);
  }
  // A won scene's way on is the right colour; a replay after a lose and the tasks path are not.
  _btnSprite->SetColor(_haveEnergy && _isWin ? _correctColor : _incorrectColor);
}

void StgWinLoseView::SetComingSoonState() {
  _comment->SetText(WinLoseText("stg_coming_soon", "New levels \ncoming soon!"));
  _btnText->SetText(WinLoseText("stg_replay", "Replay"));
  _buttonCanvas->SetAlpha(1);
  _btnSprite->SetColor(_correctColor);
}

void StgWinLoseView::OnMainButtonPressed() {
  if (!_buttonReady) return;
  // Tested ahead of the energy flag, because SetupButton returns before refreshing that flag when
  // there is no next scene, so it may hold an older answer.
  if (!_nextScene) {
    if (_onOpenLevels) _onOpenLevels();
    return;
  }
  if (_haveEnergy) {
    if (_onContinuePlay) _onContinuePlay(_isWin);
  } else if (_onOpenQuests) {
    _onOpenQuests(_isWin);
  }
}

void StgWinLoseView::SetPhotoPreview(const std::string& photoId, StgPhotoClicked onPhotoClicked) {
  PhotoGalleryStgService* gallery = _stg ? &_stg->photoGalleryStgService() : nullptr;
  const Config::StgPhotoData* photo = gallery && gallery->isActive() ? gallery->GetPhotoById(photoId) : nullptr;
  // An unknown id and an inactive gallery end alike: the preview is hidden and its id emptied,
  // which previewPhotoId reports.
  _photoView->SetActive(photo != nullptr);
  if (photo) _photoView->Show(*photo, std::move(onPhotoClicked));
  else _photoView->Clear();
}

const std::string& StgWinLoseView::previewPhotoId() const { return _photoView->id(); }

void StgWinLoseView::SetPreviewHint(const std::string& text) {
  if (text.empty() || _photoView->id().empty()) return;
  // The hint reuses the preview's own text line, found by part name. Call this after
  // SetPhotoPreview, which sets the id checked above. A later update of the same photo redraws the
  // line and replaces or hides the hint.
  if (auto* hint = engine::TemplateParts(_photoView->sceneObject()).Find<engine::Text>("_previewText")) {
    hint->SetText(text);
    hint->sceneObject()->SetActive(true);
  }
}

void StgWinLoseView::OnExitToLobbyButtonPressed() {
  // From here energy updates and main button presses are ignored until SetAndShowButton runs
  // again.
  _buttonReady = false;
  if (_onExitToLobby) _onExitToLobby(_isWin);
}

void StgWinLoseView::SetEnergyPanelActive(bool enable) {
  _energyBar->SetActive(enable);
  _exitBtn->sceneObject()->SetActive(enable);
}

void StgWinLoseView::SetActive(bool value) {
  sceneObject()->SetActive(value);
  if (_bg) _bg->sceneObject()->SetActive(value);
}

void StgWinLoseView::Clear() {
  if (_energyBar) _energyBar->Clear();
  if (_photoView) _photoView->Clear();
  // Zero stands for no subscription, so a second Clear removes nothing. The controller must still
  // be alive here, as its services are reached through _stg.
  if (EnergyService* energy = _stg ? _stg->energy() : nullptr; energy && _energySubscription) energy->onEnergyUpdated.RemoveListener(_energySubscription);
  _energySubscription = 0;
  if (_stg && _photoSubscription) _stg->photoGalleryStgService().onPhotoUpdated.RemoveRegistration(_photoSubscription);
  _photoSubscription = 0;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kStgWinLoseViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgPhotoPreview>("StgPhotoPreview");
  engine::ComponentRegistry::Register<Vorl::StgWinLoseView>("StgWinLoseView");
  return true;
}();
}  // namespace
