/*
 * Runs two effect previews, each a dialog with a view that plays the effect. The rich view hands a
 * partner-choice effect to its panel, or loads an effect object after a short delay and holds it
 * by a weak handle. The classic view picks its buttons, seats the player and a partner, then
 * repeats the effect in a routine until it is stopped. Both reach the game through collaborators
 * whose lifetime token is tested before use, and both run their routines on the shared host, so
 * code after a wait checks again that the view exists.
 */
#include "dialogs/shop/RichEffectDialogs.h"

#include <string>
#include <utility>

#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/shop/RichEffectPanels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "shop/offers/RichEffectView.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/SeatPreviews.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Widgets::NameWithIcons);
VORL_PART_BINDING(PlayerChooseRichEffectPanel);
VORL_PART_BINDING(::RemoteRawImage);

VORL_DIALOG_RESOURCE(PreviewRichEffectDialog, "PreviewRichEffectDlg", PreviewRichEffectDialogView)
VORL_DIALOG_ANSWERS(UI::PreviewRichEffectDialogKey, PreviewRichEffectDialog)
VORL_DIALOG_RESOURCE(PreviewEffectDialog, "PreviewEffectDlg", PreviewEffectDialogView)
VORL_DIALOG_ANSWERS(UI::PreviewEffectDialogKey, PreviewEffectDialog)

namespace {

// Null without collaborators, after their lifetime token has expired, or without stats; the views
// treat that as a missing profile.
const Profile* PreviewOwnProfile(const DialogsCollaborators* game) {
  return game && !game->lifetime.expired() && game->playerStats ? &game->playerStats->profile() : nullptr;
}

// The effect goes a moment after its dialog: it is not cut while the dialog fades out.
engine::Routine DestroyRichPreviewLater(engine::Weak<RichEffectView> effect, float delay) {
  // The weak handle and the delay are the routine's own copies, so it needs nothing from the view.
  // If InitEffect destroys the effect during the wait, the handle gives null and nothing is
  // destroyed twice.
  co_await engine::WaitSeconds(delay);
  if (RichEffectView* view = effect.get()) engine::SceneObject::Destroy(view->sceneObject());
}

}  // namespace

// ---- The rich-effect preview

const DialogsCollaborators* PreviewRichEffectDialog::app() const { return DialogsCollaborators::Of(_links); }

void PreviewRichEffectDialogView::Fill(const UI::PreviewRichEffectParameters& parameters) {
  const PreviewRichEffectDialog* model = _model();
  InitEffect(PreviewOwnProfile(model ? model->app() : nullptr), parameters.type, parameters.id, parameters.version);
}

void PreviewRichEffectDialogView::InitEffect(const Profile* profile, EffectType type, int32_t id, EffectVersion version) {
  _version = version;
  // A refill stops the pending load before it removes the shown effect, so the old load cannot
  // attach its effect next to the new one.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_loading);
  if (RichEffectView* shown = _effectView.get()) engine::SceneObject::Destroy(shown->sceneObject());
  _effectView = {};
  const bool choose = type == EffectType::PlayerChoose;
  if (_chooseRichEffectPanel) {
    _chooseRichEffectPanel->OnHide();
    _chooseRichEffectPanel->sceneObject()->SetActive(choose);
  }
  if (_namePlayer) {
    _namePlayer->sceneObject()->SetActive(!choose);
    if (!choose && profile) {
      const NameWithIconsData name = profile->GetNameWithIconsData(IconSize::Small, 0);
      _namePlayer->SetNameWithIcons(&name, false);
    }
  }
  if (choose) {
    // The choice panel plays the effect on the player's seat, as the table does.
    const PreviewRichEffectDialog* model = _model();
    const DialogsCollaborators* app = model ? model->app() : nullptr;
    // An expired lifetime gives the panel null seats instead of a pointer read from collaborators
    // that may be gone.
    if (_chooseRichEffectPanel) _chooseRichEffectPanel->Init(app && !app->lifetime.expired() ? app->seatPreviews : nullptr, profile, id);
    return;
  }
  // Started on the shared host: the dialog's show stops the view's own routines.
  _loading = Merovint::Utils::CoroutinesHost::StartCoroutine(LoadEffect(id, _placeholderEnterExit, version));
}

// Waits 0.25 s, then instantiates by address: id 5 gives "rich_effect_5". If the view or the
// resource provider is gone after the wait, it ends before an object is made.
engine::Routine PreviewRichEffectDialogView::LoadEffect(int32_t id, engine::RectTransform* placeholder, EffectVersion version) {
  auto self = weak<PreviewRichEffectDialogView>();
  co_await engine::WaitSeconds(_effectDelay);
  auto* resources = VorlAddressableResourcesProvider::instance();
  const std::string address = kAddressPrefix + std::to_string(id);
  if (!self || !resources) co_return;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<RichEffectView*>>();
  co_await resources->InstantiateEffect<RichEffectView>(state, address);
  RichEffectView* effect = state->result();
  if (state->isFailed() || !effect) {
    // Nothing to show: the dialog stays and can be closed.
    Logg::LogError("Creating RichEffectView from address " + address + " is failed with error: " + state->error());
    co_return;
  }
  // Loading is a second wait that the view may not outlast. The new effect has no owner yet, so it
  // must be destroyed here or it would be left behind.
  PreviewRichEffectDialogView* view = self.get();
  if (!view) {
    engine::SceneObject::Destroy(effect->sceneObject());
    co_return;
  }
  view->_effectView = effect->weak<RichEffectView>();
  // Without a placeholder the effect goes under the view itself. An object without a rect
  // transform is parented through its scene object and does not get the Xxl scale, which is set on
  // the rect alone.
  engine::RectTransform* rect = engine::RectTransform::Of(effect->sceneObject());
  if (rect) {
    rect->SetParent(placeholder ? placeholder->sceneObject() : view->sceneObject(), false);
  } else {
    effect->sceneObject()->SetParent(placeholder ? placeholder->sceneObject() : view->sceneObject());
  }
  effect->sceneObject()->SetActive(true);
  effect->Init(nullptr, true, false);
  // After the start, which sets the effect's own unflipped scale.
  if (rect && version == EffectVersion::Xxl) rect->SetLocalScale({_xxlEffectScale, _xxlEffectScale, 0});
}

void PreviewRichEffectDialogView::OnHide() {
  if (_chooseRichEffectPanel) _chooseRichEffectPanel->OnHide();
  // The load is stopped so that it does not attach an effect to a hidden dialog. An effect already
  // shown is destroyed 0.25 s later by a routine whose handle is not kept, so a following
  // InitEffect does not stop it.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_loading);
  if (_effectView) Merovint::Utils::CoroutinesHost::StartCoroutine(DestroyRichPreviewLater(_effectView, _effectDelay));
  AnimatedAppearDialogView::OnHide();
}

// The samples cover the branches of InitEffect: a load at the effect's own scale, a load scaled to
// 0.75, and the choice panel without a load.
VORL_GALLERY_SAMPLE(PreviewRichEffectDialog, "room_enter", [] {
  return std::any(UI::PreviewRichEffectParameters{EffectType::RoomEnter, EffectVersion::Rich, 5});
})
VORL_GALLERY_SAMPLE(PreviewRichEffectDialog, "xxl", [] {
  return std::any(UI::PreviewRichEffectParameters{EffectType::RoomExit, EffectVersion::Xxl, 6});
})
VORL_GALLERY_SAMPLE(PreviewRichEffectDialog, "player_choose", [] {
  return std::any(UI::PreviewRichEffectParameters{EffectType::PlayerChoose, EffectVersion::Rich, 2});
})

// ---- The classic-effect preview

const DialogsCollaborators* PreviewEffectDialog::app() const { return DialogsCollaborators::Of(_links); }

void PreviewEffectDialog::OnParameter(const UI::PreviewEffectParameters& parameters) {
  _onEquip = parameters.onEquip;
  _effectItem = parameters.effectItem;
}

void PreviewEffectDialog::Equip() {
  if (_onEquip) _onEquip();
}

void PreviewEffectDialog::HowToGet() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenHowToGetEffectsDialog();
}

void PreviewEffectDialogView::Fill(const UI::PreviewEffectParameters& parameters) {
  // ShowButtons(true, true) hides both buttons: equip needs true && !true, which is false, and
  // how-to-get needs !true, also false.
  if (!parameters.effectItem) {
    // Nothing to preview: only the frame, which can be closed.
    ShowButtons(true, true);
    return;
  }
  // Worn means equal effect ids, not the same object. Owned means that an inventory item was
  // passed, so an effect that is owned and worn shows neither button.
  const bool isEquipped = parameters.equippedEffect && parameters.equippedEffect->effectId == parameters.effectItem->effectId;
  ShowButtons(parameters.inventoryEffectItem != nullptr, isEquipped);
  const PreviewEffectDialog* model = _model();
  InitPlayerSlot(PreviewOwnProfile(model ? model->app() : nullptr));
  PlayEffect(*parameters.effectItem);
}

void PreviewEffectDialogView::ShowButtons(bool inInventory, bool isEquipped) {
  if (_equipButton) _equipButton->sceneObject()->SetActive(inInventory && !isEquipped);
  if (_howToGetButton) _howToGetButton->sceneObject()->SetActive(!inInventory);
}

const UI::ISeatPreviews* PreviewEffectDialogView::Seats() const {
  const PreviewEffectDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  return game && !game->lifetime.expired() ? game->seatPreviews : nullptr;
}

void PreviewEffectDialogView::InitPlayerSlot(const Profile* profile) {
  // A missing profile gives Unknown, which is handled like every gender but Male: the man's seat
  // is shown. partnerSeat makes the same test, so the seat that moves is the visible one.
  _playerGender = profile ? profile->gender : Gender::Unknown;
  if (_playerName) _playerName->SetText(profile ? profile->GetNameWithIconsData(IconSize::Small, 0).name : std::string());
  const UI::ISeatPreviews* seats = Seats();
  if (!seats) return;
  seats->SeatPlayer(_player.get(), profile);
  seats->SeatPlayer(_womanAvatar.get(), nullptr);
  seats->SeatPlayer(_manAvatar.get(), nullptr);
  // One partner sits across: the other seat stays empty.
  if (_womanAvatar) _womanAvatar->SetActive(_playerGender == Gender::Male);
  if (_manAvatar) _manAvatar->SetActive(_playerGender != Gender::Male);
}

engine::SceneObject* PreviewEffectDialogView::partnerSeat() const {
  return _playerGender == Gender::Male ? _womanAvatar.get() : _manAvatar.get();
}

void PreviewEffectDialogView::PlayEffect(const EffectItem& effect, bool looped) {
  if (_effectName) _effectName->SetText(effect.effectName);
  if (_effectIcon && GameConfig::hasInstance() && GameConfig::instance()->effects)
    _effectIcon->Load(GameConfig::instance()->effects->GetEffectImgUrl(effect), 0.3f);
  // Stopped before the early return below, so two loops never move the same seats and a call
  // without seats leaves none running. The name and picture are set even then.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_preview);
  if (!_player || !Seats()) return;
  // On the shared host: the view may not be shown yet when it is filled; each step checks it.
  _preview = Merovint::Utils::CoroutinesHost::StartCoroutine(PreviewLoop(effect.effectId, effect.type, looped));
}

// One round prepares the seat, waits 1.5 s and plays the effect; for MoveToCenter both seats move
// out before the play and back after it. The condition is tested at the end, so looped = false
// still gives one full round. If the view or the seats are gone after a wait, the routine ends.
engine::Routine PreviewEffectDialogView::PreviewLoop(int32_t effectId, EffectType type, bool looped) {
  auto self = weak<PreviewEffectDialogView>();
  do {
    auto* view = self.get();
    const UI::ISeatPreviews* seats = view ? view->Seats() : nullptr;
    if (!seats) co_return;
    ++view->_previewRounds;
    seats->PrepareRoomEffect(view->_player.get(), type);
    co_await engine::WaitSeconds(kPrepositionSeconds);
    view = self.get();
    seats = view ? view->Seats() : nullptr;
    if (!seats) co_return;
    // Held across the play, so the seat moved back is the one moved out even if the gender changes
    // meanwhile.
    engine::SceneObject* partner = view->partnerSeat();
    const bool toCentre = type == EffectType::MoveToCenter;
    if (toCentre) {
      seats->MoveSeatToPlace(view->_player.get(), view->_place.get());
      seats->MoveSeatToPlace(partner, view->_avatarPlace.get());
    }
    co_await seats->PlayRoomEffect(view->_player.get(), effectId, type);
    view = self.get();
    seats = view ? view->Seats() : nullptr;
    if (!seats) co_return;
    if (toCentre) {
      seats->MoveSeatBack(view->_player.get());
      seats->MoveSeatBack(partner);
    }
  } while (looped);
}

bool PreviewEffectDialogView::isPreviewRunning() const { return !_preview.empty() && _preview.IsRunning(); }

void PreviewEffectDialogView::OnHide() {
  AnimatedAppearDialogView::OnHide();
  // A looped preview ends by itself only when the view or the seats are gone, so hiding has to
  // stop it.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_preview);
}

void PreviewEffectDialogView::OnEquipPressed() {
  PreviewEffectDialog* model = _model();
  if (!model) return;
  // The caller's action may send the equip request: one run however often it is pressed.
  RunOnce(_equipButton, [this, model] {
    model->Equip();
    Hide();
  });
}

void PreviewEffectDialogView::OnHowToGetPressed() {
  PreviewEffectDialog* model = _model();
  if (!model) return;
  RunOnce(_howToGetButton, [this, model] {
    model->HowToGet();
    Hide();
  });
}

// With no inventory item the sample shows the how-to-get button and hides equip.
VORL_GALLERY_SAMPLE(PreviewEffectDialog, "not_owned", [] {
  auto effect = std::make_shared<EffectItem>();
  effect->effectId = 12;
  effect->effectName = "Rose petals";
  effect->type = EffectType::RoomEnter;
  effect->version = EffectVersion::Classic;
  UI::PreviewEffectParameters parameters;
  parameters.effectItem = effect;
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
