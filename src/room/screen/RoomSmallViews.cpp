/*
 * Shows, hides and re-layers small pieces of the room screen. The two hints keep state between
 * their show and hide calls: the hall-of-fame hint remembers the seat it lifted so that hiding can
 * lower it, and the free-gift hint remembers its pending switch-off so that a new show can cancel
 * it. Components with template parts bind them in OnCreated, before their other methods can use
 * them. A static initialiser at the end registers the components by name.
 */
#include "room/screen/RoomSmallViews.h"

#include "ui/dialogs/common/DialogSupport.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "room/screen/PlayerSlot.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::PopupWithButton);
VORL_PART_BINDING(engine::Animator);

namespace Vorl::Room {

// ---- The hall-of-fame hint

void RoomHallOfFameTutorial::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

std::string RoomHallOfFameTutorial::Title(const std::string& firstName) {
  return UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_hall_of_fame_room_tutorial_title", "{name} best player"), "{name}", firstName);
}

// The slot is held weakly, so the hint stops counting as shown once the seat is destroyed, even if
// its own object is still active.
bool RoomHallOfFameTutorial::isShown() const { return sceneObject()->isActive() && _playerSlot.get(); }

void RoomHallOfFameTutorial::Show(PlayerSlot* playerSlot, const std::string& text, std::function<void()> onButtonPressed) {
  if (!playerSlot) return;
  // Lowers the seat of an earlier showing first. Otherwise a second Show on the same seat would
  // save the lifted layer as the original one, and a Show on another seat would leave the first
  // one lifted.
  Hide();
  _playerSlot = playerSlot->weak<PlayerSlot>();
  engine::RectTransform* seat = engine::RectTransform::Of(playerSlot->sceneObject());
  if (seat) {
    _seatLayer = seat->layer();
    // The tutorial's layer: above the dimmed table.
    const int layer = engine::Ui::NameToLayer("Tutorial");
    // A negative layer number falls back to the top UI layer, so the seat is lifted either way.
    seat->SetLayer(layer >= 0 ? layer : engine::Ui::kTopUILayer);
    seat->SetDrawOrder(kSeatDrawOrder);
  }
  sceneObject()->SetActive(true);
  if (_hallOffFameTutorialHint) {
    auto self = weak<RoomHallOfFameTutorial>();
    // The text carries a player's name: it is shown as plain text.
    _hallOffFameTutorialHint->Show(seat ? Utils::Extensions::GetScreenRect(seat) : engine::Rect{}, engine::Markup::Plain(text),
                                   std::move(onButtonPressed), [self] {
                                     if (auto* t = self.get()) t->Hide();
                                   });
  }
}

// With no slot held, this only switches the object off. A lifted seat gets its saved layer back,
// while its draw order goes to 0.
void RoomHallOfFameTutorial::Hide() {
  if (PlayerSlot* slot = _playerSlot.get()) {
    if (engine::RectTransform* seat = engine::RectTransform::Of(slot->sceneObject())) {
      seat->SetLayer(_seatLayer);
      seat->SetDrawOrder(0);
    }
  }
  _playerSlot = {};
  sceneObject()->SetActive(false);
}

// ---- The free-gift hint

void FreeGiftHint::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _popupAnimator = sceneObject()->FindComponent<engine::Animator>();
  if (!_popupAnimator) _popupAnimator = _templatePopupAnimator;
}

void FreeGiftHint::Show() {
  // A recent Hide may still have its switch-off pending: with a delay of 1 s, a Show 0.4 s after
  // Hide would otherwise vanish 0.6 s later.
  StopRoutine(_disable);
  _disable = {};
  sceneObject()->SetActive(true);
  if (_popupAnimator) _popupAnimator->SetBool("visible", true);
}

void FreeGiftHint::Hide() {
  if (!sceneObject()->isActiveInTree()) return;
  if (_popupAnimator) _popupAnimator->SetBool("visible", false);
  // The object stays active for the delay so that the animator can play the change; a repeated
  // Hide starts the wait again.
  StopRoutine(_disable);
  _disable = StartRoutine(DisableLater());
}

engine::Routine FreeGiftHint::DisableLater() {
  co_await engine::WaitSeconds(kDisableDelay);
  // The handle is cleared before the object goes inactive, so a later Show or Hide has no finished
  // routine to stop.
  _disable = {};
  sceneObject()->SetActive(false);
}

// ---- Draw order of the chat

void CanvasSortingOverrider::Setup(bool overrideSorting) {
  const int layer = engine::Ui::NameToLayer(_sortingLayerName);
  for (engine::RectTransform* canvas : _overrideCanvases) {
    if (!canvas) continue;
    // With a negative layer number the canvases go to the default layer but still take the sorting
    // order. Switching the override off sets the default layer and order 0, whatever they had
    // before.
    canvas->SetLayer(overrideSorting && layer >= 0 ? layer : engine::Ui::kDefaultLayer);
    canvas->SetDrawOrder(overrideSorting ? static_cast<float>(_sortingOrder) : 0.0f);
  }
}

// ---- The albums button

void AlbumsButton::OnCreated() { _instance = weak<AlbumsButton>(); }

void AlbumsButton::OnDestroying() {
  // If a newer button has registered itself before this one is destroyed, its entry must stay.
  if (_instance.get() == this) _instance = {};
}

// ---- The ward panel

void RoomWardPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::Button* close = _closeButton;
  if (!close) return;
  auto self = weak<RoomWardPanel>();
  close->onClick.AddListener([self] {
    if (auto* panel = self.get()) panel->OnClosePressed();
  });
}

void RoomWardPanel::OnClosePressed() {
  // The press only reports to the callback given in Init; the panel does not hide itself.
  if (_onClosePressed) _onClosePressed();
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kRoomSmallViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RoomHallOfFameTutorial>("RoomHallOfFameTutorial");
  engine::ComponentRegistry::Register<Vorl::Room::FreeGiftHint>("FreeGiftHint");
  engine::ComponentRegistry::Register<Vorl::Room::CanvasSortingOverrider>("CanvasSortingOverrider");
  engine::ComponentRegistry::Register<Vorl::Room::AlbumsButton>("AlbumsButton");
  engine::ComponentRegistry::Register<Vorl::Room::RoomWardPanel>("RoomWardPanel");
  return true;
}();
}  // namespace
