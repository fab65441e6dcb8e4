/*
 * Seats a pair for an effect preview and plays the effect on them through the room's seat
 * interface. Both panels run the shared seating first, which also keeps the seats pointer that
 * playing and hiding use later. The choice panel then starts a routine on the shared host that
 * plays, waits and resets, while the mutual panel makes one call and keeps its answer.
 */
#include "dialogs/shop/RichEffectPanels.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/SeatPreviews.h"

namespace Vorl::FeatureDialogs {

bool RichEffectSeatsPanel::SeatThePair(const UI::ISeatPreviews* seats, const Profile* playerProfile) {
  // Bound at each use: a panel that starts hidden wakes only when first shown.
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _seats = seats;
  if (!seats || !_player || !seats->SeatPlayer(_player, playerProfile)) {
    Logg::LogError("The effect preview has no seat for the player");
    return false;
  }
  const bool male = playerProfile && playerProfile->gender == Gender::Male;
  // A missing profile, or a gender other than Male, gets the man as the partner.
  _partner = male ? _fakeWoman : _fakeMan;
  engine::SceneObject* other = male ? _fakeMan : _fakeWoman;
  if (other) other->SetActive(false);
  if (_partner) {
    _partner->SetActive(true);
    seats->SeatPlayer(_partner, nullptr);
    engine::RectTransform* partnerRect = engine::RectTransform::Of(_partner);
    engine::RectTransform* placeRect = _fakePlace ? engine::RectTransform::Of(_fakePlace) : nullptr;
    if (partnerRect && placeRect) partnerRect->SetLocalPosition(placeRect->localPosition());
  }
  return true;
}

// ---- The partner-choice panel

void PlayerChooseRichEffectPanel::Init(const UI::ISeatPreviews* seats, const Profile* playerProfile, int32_t effectId) {
  // Ends an earlier loop and resets its place while the old seats pointer is still held; otherwise
  // two loops could play on the same seats.
  OnHide();
  _playedTimes = 0;
  if (!SeatThePair(seats, playerProfile) || !_answerPlace) return;
  // On the shared host: the dialog's show stops the routines of its own objects.
  _loop = Merovint::Utils::CoroutinesHost::StartCoroutine(PlayLoop(effectId));
}

engine::Routine PlayerChooseRichEffectPanel::PlayLoop(int32_t effectId) {
  // The shared host can run this routine longer than the panel lives, so the panel is fetched
  // again after each wait. One round takes 3.4 seconds: 1.7 with the effect, 1.7 after the reset.
  auto self = weak<PlayerChooseRichEffectPanel>();
  while (PlayerChooseRichEffectPanel* panel = self.get()) {
    if (!panel->_seats || !panel->_seats->PreviewChoiceEffect(panel->_answerPlace, panel->_player, effectId)) co_return;
    ++panel->_playedTimes;
    co_await engine::WaitSeconds(kShowSeconds);
    panel = self.get();
    if (!panel) co_return;
    panel->_seats->ResetChoicePlace(panel->_answerPlace);
    co_await engine::WaitSeconds(kShowSeconds);
  }
}

void PlayerChooseRichEffectPanel::OnHide() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_loop);
  _loop = {};
  if (_seats && _answerPlace) _seats->ResetChoicePlace(_answerPlace);
}

// ---- The mutual animation panel

void MutualVorlAnimatedPanel::Initialize(const UI::ISeatPreviews* seats, const Profile* playerProfile, int32_t effectId) {
  // The order matters: a true answer from SeatThePair rules out null seats, which the last call
  // dereferences.
  _playing = SeatThePair(seats, playerProfile) && _animationPlayer && seats->PlayMutualAnimation(_animationPlayer, effectId);
}

void MutualVorlAnimatedPanel::OnHide() {
  if (_seats && _animationPlayer) _seats->StopMutualAnimation(_animationPlayer);
  _playing = false;
}

}  // namespace Vorl::FeatureDialogs

namespace {
[[maybe_unused]] const bool kRichEffectPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::PlayerChooseRichEffectPanel>("PlayerChooseRichEffectPanel");
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::MutualVorlAnimatedPanel>("MutualVorlAnimatedPanel");
  return true;
}();
}  // namespace
