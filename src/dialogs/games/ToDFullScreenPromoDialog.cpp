/*
 * Plays a three-stage animated story with timed coroutines and opens a room at its end. Each show
 * runs Setup, which resets the captions, skin and state and starts StageOne. StartAnimation
 * records the current state's name, and the button handler reads that name to decide what follows,
 * so the state must be set before the button becomes pressable. The first stage has its own handle
 * and the later two share another. StopStages ends both on hide, on destruction and before a new
 * start.
 */
#include "dialogs/games/ToDFullScreenPromoDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomShowParameter.h"

namespace Vorl::UI::Dialogs {

VORL_PART_BINDING(engine::SkeletonAnimation);
VORL_PART_BINDING(engine::OpacityGroup);

VORL_DIALOG_RESOURCE(ToDFullScreenPromoDialog, "ToDFullScreenPromoDlg", ToDFullScreenPromoDialogView)
VORL_GALLERY_SAMPLE(ToDFullScreenPromoDialog, "default", [] { return std::any(); })

namespace {
using PromoHost = Merovint::Utils::CoroutinesHost;

std::string PromoText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// The story shows a woman to a man and a man to anyone else; without a profile, a woman.
bool PromoShowsWoman() {
  const Profile* own = PlayerStats::OwnProfile();
  return !own || own->gender == Gender::Male;
}

// A text told by the player's sex; without its translation, `fallback`.
std::string PromoTextBySex(const std::string& key, const std::string& fallback) {
  return PromoText(key + (PromoShowsWoman() ? "_female" : "_male"), fallback);
}
}  // namespace

void ToDFullScreenPromoDialog::GoToRoom() {
  SendPopupButtonClick("go_to_room");
  if (!Openers::hasInstance()) return;
  Room::RoomShowParameter room;
  room.roomPlayType = RoomPlayTypeEnum::todRoom;
  room.isVoiceRoom = false;
  Openers::instance()->OpenRoomScreen(room, statsName(), "");
}

ToDFullScreenPromoDialogView::~ToDFullScreenPromoDialogView() { StopStages(); }

void ToDFullScreenPromoDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView<ToDFullScreenPromoDialog>::BindTemplateParts(parts);
  // The captions are looked up by number, _text0 to _text12, and a slot may stay null, so later
  // uses test it first.
  for (size_t i = 0; i < TEXT_COUNT; ++i) _texts[i] = parts.Find<engine::Text>("_text" + std::to_string(i));
}

void ToDFullScreenPromoDialogView::OnShow() {
  Setup();
  AnimatedAppearDialogView<ToDFullScreenPromoDialog>::OnShow();
}

void ToDFullScreenPromoDialogView::OnHide() {
  StopStages();
  AnimatedAppearDialogView<ToDFullScreenPromoDialog>::OnHide();
}

void ToDFullScreenPromoDialogView::StopStages() {
  PromoHost::StopCoroutine(_animationCoroutine);
  PromoHost::StopCoroutine(_laterStage);
  _animationCoroutine = {};
  _laterStage = {};
  // Fades run apart from the routines that started them, so stopping a routine would leave its
  // captions still changing; they are killed separately.
  for (engine::Text* t : _texts)
    if (t) engine::Tweens::Kill(t);
}

void ToDFullScreenPromoDialogView::Setup() {
  StopStages();
  _currentState.clear();
  if (_skeletonGraphic) {
    _skeletonGraphic->SetSkin(PromoShowsWoman() ? FEMALE_SKIN : MALE_SKIN);
    _skeletonGraphic->SetToSetupPose();
    _skeletonGraphic->UpdatePose();
  }
  if (_buttonText) _buttonText->SetText(PromoText("ostrel_next_text", "Next"));
  if (_stageText) _stageText->SetText(PromoText("ostrel_tod_full_promo_text_stage_1", "Complete assignments creatively to get good grades!"));
  // Read only once, before the first overwrite: on a second show text() would return the
  // translation set last time, not the template's words.
  if (!_templateTextsRead)
    for (size_t i = 0; i < TEXT_COUNT; ++i) _templateTexts[i] = _texts[i] ? _texts[i]->text() : std::string();
  _templateTextsRead = true;
  auto set = [this](size_t index, const std::string& value) {
    if (_texts[index]) _texts[index]->SetText(value);
  };
  // The key's ending follows the woman or man shown: for a male player, slot 1 asks for
  // ostrel_tod_full_promo_text_1_female. Slots 0, 2, 8, 9, 11 and 12 are not set here and keep the
  // template's words.
  auto setBySex = [this, &set](size_t index, const char* key) { set(index, PromoTextBySex(key, _templateTexts[index])); };
  setBySex(1, "ostrel_tod_full_promo_text_1");
  setBySex(3, "ostrel_tod_full_promo_text_1");
  setBySex(4, "ostrel_tod_full_promo_text_2");
  setBySex(5, "ostrel_tod_full_promo_text_3");
  setBySex(7, "ostrel_tod_full_promo_text_4");
  setBySex(10, "ostrel_tod_full_promo_text_5");
  set(6, PromoText("online", "Online"));
  _animationCoroutine = PromoHost::StartCoroutine(StageOne());
}

void ToDFullScreenPromoDialogView::StartAnimation(const char* name, bool loop) {
  // Recorded even without a skeleton, so the button can still move the story through its stages.
  _currentState = name;
  if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, name, loop);
}

void ToDFullScreenPromoDialogView::ShowButton(float duration) {
  if (!_buttonCanvas) return;
  engine::Tweens::Kill(_buttonCanvas);
  // It takes presses once it has faded in: a button that can be pressed never looks greyed.
  engine::OpacityGroup* canvas = _buttonCanvas;
  engine::Tweens::Fade(_buttonCanvas, 1, duration).OnComplete([canvas] { canvas->SetInteractable(true); });
}

// The fade is killed before the alpha is set, or it would go on raising it from 0.
void ToDFullScreenPromoDialogView::HideButton() {
  if (!_buttonCanvas) return;
  engine::Tweens::Kill(_buttonCanvas);
  _buttonCanvas->SetAlpha(0);
  _buttonCanvas->SetInteractable(false);
}

// Judged by whether it takes presses, not by its alpha, so a button still fading in counts as not
// shown.
bool ToDFullScreenPromoDialogView::isButtonShown() const { return _buttonCanvas && _buttonCanvas->interactable(); }

void ToDFullScreenPromoDialogView::FadeText(size_t index, float alpha, float duration) {
  if (index < TEXT_COUNT && _texts[index]) engine::Tweens::Fade(_texts[index], alpha, duration);
}

float ToDFullScreenPromoDialogView::textAlpha(size_t index) const {
  return index < TEXT_COUNT && _texts[index] ? _texts[index]->alpha() : 0.0f;
}

std::string ToDFullScreenPromoDialogView::text(size_t index) const {
  return index < TEXT_COUNT && _texts[index] ? _texts[index]->text() : std::string();
}

std::string ToDFullScreenPromoDialogView::stageText() const { return _stageText ? _stageText->text() : std::string(); }
std::string ToDFullScreenPromoDialogView::buttonText() const { return _buttonText ? _buttonText->text() : std::string(); }
std::string ToDFullScreenPromoDialogView::skin() const { return _skeletonGraphic ? _skeletonGraphic->skin() : std::string(); }

engine::Routine ToDFullScreenPromoDialogView::StageOne() {
  std::weak_ptr<char> life = _life;
  for (engine::Text* t : _texts)
    if (t) t->SetAlpha(0);
  // Hidden once, outside the loop: from the second pass on the button stays pressable while the
  // captions start over.
  HideButton();
  co_await engine::WaitSeconds(0.5f);
  // Replays until the button moves the story on.
  while (!life.expired()) {
    // Captions 2 to 4 end each pass fully visible, so a replay has to clear them.
    for (engine::Text* t : _texts)
      if (t) t->SetAlpha(0);
    StartAnimation(ANIMATION_STATE_1, false);
    co_await engine::WaitSeconds(0.1333f);
    FadeText(1, 1, 0.2667f);
    // Caption 1 stands alone until about 1.67 s into the pass, then gives way to 2, 3 and 4,
    // started 0.0667 s apart. The button starts its first fade at about 1.87 s and can be pressed
    // from about 2.07 s.
    co_await engine::WaitSeconds(1.5333f);
    FadeText(1, 0, 0.1333f);
    FadeText(2, 1, 0.2f);
    co_await engine::WaitSeconds(0.0667f);
    FadeText(3, 1, 0.2f);
    co_await engine::WaitSeconds(0.0667f);
    FadeText(4, 1, 0.2f);
    co_await engine::WaitSeconds(0.0667f);
    ShowButton(0.2f);
    co_await engine::WaitSeconds(8);
  }
}

// Captions 2 to 4 stay visible from the first stage. The button is hidden for the 5 seconds the
// opening animation is given, and returns when the looping one takes over.
engine::Routine ToDFullScreenPromoDialogView::StageTwo() {
  StartAnimation(ANIMATION_STATE_2, false);
  if (_stageText) _stageText->SetText(PromoText("ostrel_tod_full_promo_text_stage_2", "Complete assignments creatively to get good grades!"));
  HideButton();
  co_await engine::WaitSeconds(5);
  StartAnimation(ANIMATION_STATE_2_LOOP, true);
  ShowButton(0.2f);
}

// Replaces captions 2 to 4 with 5 to 12 in timed steps. The waits add up to 3.8 s, so the button
// takes presses about 4 s after the start. The state is state_3 by then, which the handler treats
// as the end of the story.
engine::Routine ToDFullScreenPromoDialogView::StageThree() {
  HideButton();
  if (_stageText) _stageText->SetText(PromoText("ostrel_tod_full_promo_text_stage_3", "Complete assignments creatively to get good grades!"));
  if (_buttonText) _buttonText->SetText(PromoText("ostrel_good_text", "Next"));
  StartAnimation(ANIMATION_STATE_3, false);
  co_await engine::WaitSeconds(0.2f);
  FadeText(2, 0, 0.2f);
  FadeText(3, 0, 0.2f);
  FadeText(4, 0, 0.2f);
  co_await engine::WaitSeconds(0.4f);
  FadeText(5, 1, 0.2f);
  co_await engine::WaitSeconds(0.0667f);
  FadeText(6, 0.45f, 0.2f);
  co_await engine::WaitSeconds(0.5333f);
  FadeText(7, 1, 0.2667f);
  co_await engine::WaitSeconds(0.1333f);
  FadeText(8, 1, 0.2f);
  co_await engine::WaitSeconds(0.8667f);
  FadeText(9, 1, 0.1333f);
  FadeText(10, 1, 0.1333f);
  co_await engine::WaitSeconds(0.8667f);
  FadeText(11, 1, 0.1333f);
  co_await engine::WaitSeconds(0.7333f);
  FadeText(12, 1, 0.2f);
  ShowButton(0.2f);
}

void ToDFullScreenPromoDialogView::OnGoToRoomButtonPressed() {
  // The button takes a press only while shown.
  if (!isButtonShown()) return;
  if (_currentState == ANIMATION_STATE_1) {
    PromoHost::StopCoroutine(_animationCoroutine);
    _animationCoroutine = {};
    // A press can land in mid-replay, with caption 1 half faded and 2 to 4 still clear. Their
    // fades are killed and the final look of the stage is set at once, so the second stage starts
    // from the same picture whenever the press comes.
    for (size_t i = 1; i <= 4; ++i)
      if (_texts[i]) engine::Tweens::Kill(_texts[i]);
    if (_texts[1]) _texts[1]->SetAlpha(0);
    for (size_t i = 2; i <= 4; ++i)
      if (_texts[i]) _texts[i]->SetAlpha(1);
    PromoHost::StopCoroutine(_laterStage);
    _laterStage = PromoHost::StartCoroutine(StageTwo());
    return;
  }
  if (_currentState == ANIMATION_STATE_2 || _currentState == ANIMATION_STATE_2_LOOP) {
    PromoHost::StopCoroutine(_laterStage);
    _laterStage = PromoHost::StartCoroutine(StageThree());
    return;
  }
  // The story is over: the room opens once.
  HideButton();
  if (ToDFullScreenPromoDialog* model = _model()) model->GoToRoom();
  Hide();
}

}  // namespace Vorl::UI::Dialogs
