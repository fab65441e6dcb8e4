/*
 * Plays a two-stage animated introduction to the leagues. Each stage is a list of steps, built by
 * FirstStage or SecondStage and run by one coroutine, which calls a step's action, starts its
 * animation and waits it out. The last step loops with the button shown, and a press then starts
 * the second stage or closes the dialog. Which of the two happens is read from _currentState, the
 * name of the animation started last. The step actions hold a pointer to the view, so the
 * coroutine is stopped on hide, on destruction and before another stage starts.
 */
#include "dialogs/progress/LeagueOnboardingDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/player/PlayerAvatar.h"

#include <algorithm>

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(engine::SkeletonAnimation);
VORL_PART_BINDING(engine::OpacityGroup);
VORL_PART_BINDING(Widgets::PlayerAvatar);

VORL_DIALOG_RESOURCE(LeagueOnboardingDialog, "LeagueOnboardingDlg", LeagueOnboardingDialogView)
VORL_DIALOG_ANSWERS(UI::LeagueOnboardingDialogKey, LeagueOnboardingDialog)
VORL_GALLERY_SAMPLE(LeagueOnboardingDialog, "default", [] { return std::any(); })

namespace {
std::string OnboardingText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// A male player, or one whose profile has not come, counts as male here.
bool OnboardingPlayerIsMale() {
  const Profile* own = PlayerStats::OwnProfile();
  return !own || own->gender == Gender::Male;
}

// Null parts are skipped, and an object already in the wanted state gets no second SetActive call.
void SetObjectShown(engine::Component* part, bool shown) {
  if (part && part->sceneObject()->isActive() != shown) part->sceneObject()->SetActive(shown);
}
}  // namespace

// ---- The model

engine::Routine LeagueOnboardingDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // The view is reset before the base show, so the dialog does not appear with the texts and
  // objects of an earlier run.
  if (auto* view = _view()) view->Initialize();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void LeagueOnboardingDialog::SendStat(const std::string& statName) const { SendPopupButtonClick(statName, ""); }

void LeagueOnboardingDialog::Hide() {
  // The stat goes out before the view hides. This is the path of the last button press; a hide
  // called on the view directly sends no "finish".
  SendStat("finish");
  if (auto* view = _view()) view->Hide();
}

// ---- The view

LeagueOnboardingDialogView::~LeagueOnboardingDialogView() { StopStage(); }

void LeagueOnboardingDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<LeagueOnboardingDialog>::BindTemplateParts(parts);
  // The texts are bound by number, "_text0" up to TEXT_COUNT - 1, and the stages address them by
  // the same index. Later uses check for null, so a template may lack some of them.
  for (size_t i = 0; i < TEXT_COUNT; ++i) _texts[i] = parts.Find<engine::Text>("_text" + std::to_string(i));
  const std::optional<std::string> tint = engine::TemplateValue(sceneObject(), "canvasGroupMaterial");
  // The tint replaces the default colour only when the template has the value and it parses as an
  // HTML colour.
  if (tint)
    if (std::optional<engine::Color> color = engine::Color::ParseHtml(*tint)) _canvasGroupMaterial = *color;
}

void LeagueOnboardingDialogView::Initialize() {
  // A stage left from an earlier show must end first, or two coroutines would drive the same texts
  // and skeletons.
  StopStage();
  // Cleared so that the state of an earlier show cannot decide what the next button press does.
  _currentState.clear();
  SetPlayerInfo();
  SetSkin();
  SetTexts();
  _stageRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(PlayStage(FirstStage()));
}

void LeagueOnboardingDialogView::OnHide() {
  StopStage();
  UI::AnimatedAppearDialogView<LeagueOnboardingDialog>::OnHide();
}

void LeagueOnboardingDialogView::StopStage() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_stageRoutine);
  // The handle is emptied after the stop, so a repeated call, such as hide followed by
  // destruction, does not stop the old routine again.
  _stageRoutine = {};
}

void LeagueOnboardingDialogView::SetPlayerInfo() {
  const Profile* own = PlayerStats::OwnProfile();
  const std::shared_ptr<UserPhoto> photo = own ? own->photo : nullptr;
  Widgets::PlayerAvatar* const avatars[] = {_playerAvatar, _playerAvatar2, _playerAvatar3, _playerAvatar4};
  // Without a profile the photo is null, and the avatars are still told to load it.
  for (Widgets::PlayerAvatar* avatar : avatars)
    if (avatar) avatar->LoadAvatar(photo, false);
  const std::string name = GetUserName();
  if (_playerName) _playerName->SetText(name);
  if (_playerName2) _playerName2->SetText(name);
  // These parts belong to later steps, which switch them on: the second avatar near the end of the
  // first stage, the others during the second stage. Hiding them here also resets a repeated show.
  SetObjectShown(_playerAvatar2, false);
  SetObjectShown(_playerAvatar3, false);
  SetObjectShown(_playerAvatar4, false);
  SetObjectShown(_playerName2, false);
}

void LeagueOnboardingDialogView::SetSkin() {
  // The companion is of the other sex: a man for a woman, a girl for anyone else.
  const char* skin = OnboardingPlayerIsMale() ? FEMALE_SKIN : MALE_SKIN;
  engine::SkeletonAnimation* const graphics[] = {_skeletonGraphic, _skeletonGraphic2};
  for (engine::SkeletonAnimation* graphic : graphics) {
    if (!graphic) continue;
    graphic->SetSkin(skin);
    // The slots return to the setup pose after the skin change so that they take the new skin's
    // attachments, and the pose is then updated to match.
    graphic->SetSlotsToSetupPose();
    graphic->UpdatePose();
  }
  // The second skeleton gets its skin now but stays hidden until SecondStage swaps it in for the
  // first.
  SetObjectShown(_skeletonGraphic2, false);
}

void LeagueOnboardingDialogView::SetTexts() {
  if (_buttonText) _buttonText->SetText(OnboardingText("ostrel_next_text", "Next"));
  // Only the title and description of step 1 are set here; the step actions move them on to 2 and
  // beyond as the animations advance.
  SetupStageTexts(1);
  const std::string name = GetUserName();
  auto set = [this](size_t index, const std::string& value) {
    if (_texts[index]) _texts[index]->SetText(value);
  };
  set(0, OnboardingText("ostrel_league_onboarding_anim_text_1", "Royal League"));
  set(1, OnboardingText("your_reward", "Your rewards"));
  set(7, Utils::TextUtils::ReplaceAll(GetLocaleByGender("ostrel_league_onboarding_text_1", OnboardingPlayerIsMale()), "{name}", name));
  set(8, Utils::TextUtils::ReplaceAll(
             OnboardingText("ostrel_league_onboarding_text_2", "{name}, hello hello! Will you teach me how to win the league? 😉"),
             "{name}", name));
}

void LeagueOnboardingDialogView::SetupStageTexts(int stageId) {
  const std::string id = std::to_string(stageId);
  // Shown again each time because SetupStageDescription hides the title: descriptions 6 to 8 run
  // without one, and 9 brings it back.
  SetObjectShown(_stageText, true);
  if (_stageText) _stageText->SetText(OnboardingText("ostrel_league_onboarding_stage_title_" + id, "Win leagues"));
  if (_stageDescriptionText)
    _stageDescriptionText->SetText(
        OnboardingText("ostrel_league_onboarding_description_title_" + id, "Take first places and become the coolest player"));
}

void LeagueOnboardingDialogView::SetupStageDescription(int stageId) {
  SetObjectShown(_stageText, false);
  if (_stageDescriptionText)
    _stageDescriptionText->SetText(OnboardingText("ostrel_league_onboarding_description_title_" + std::to_string(stageId),
                                                  "Take first places and become the coolest player"));
}

void LeagueOnboardingDialogView::SetupAnimation(engine::SkeletonAnimation* graphic, const std::string& name, bool loop) {
  if (graphic) graphic->SetAnimation(0, name, loop);
  // Recorded even without a graphic, since OnNextPressed tells the stages apart by this name
  // alone.
  _currentState = name;
}

float LeagueOnboardingDialogView::GetAnimationDuration(engine::SkeletonAnimation* graphic, const std::string& name) const {
  // A missing graphic counts as 0 seconds, so PlayStage moves on at once unless the step has a
  // wait of its own.
  return graphic ? graphic->GetAnimationDuration(name) : 0.0f;
}

void LeagueOnboardingDialogView::HideAllTexts() {
  for (engine::Text* t : _texts)
    if (t) {
      // The tween is killed before the alpha is set; otherwise a running or delayed fade would
      // later write over the 0.
      engine::Tweens::Kill(t);
      t->SetAlpha(0);
    }
}

void LeagueOnboardingDialogView::ShowGetPrizeText() {
  if (_texts[1]) _texts[1]->SetAlpha(1);
}

// The text stays for 16/3, about 5.3 seconds, then fades out over a third of a second.
void LeagueOnboardingDialogView::HideGetPrizeText() { FadeText(1, 0, 1.0f / 3, 16.0f / 3); }

void LeagueOnboardingDialogView::ShowButton() {
  if (!_buttonCanvas) return;
  engine::Tweens::Kill(_buttonCanvas);
  engine::Tweens::Fade(_buttonCanvas, 1, 0.2f);
  // Presses are accepted from the start of the 0.2 second fade, because isButtonShown reads this
  // flag and not the alpha.
  _buttonCanvas->SetInteractable(true);
}

void LeagueOnboardingDialogView::HideButton() {
  if (!_buttonCanvas) return;
  engine::Tweens::Kill(_buttonCanvas);
  _buttonCanvas->SetAlpha(0);
  _buttonCanvas->SetInteractable(false);
}

// Without a button canvas this is false, and OnNextPressed then ignores every press.
bool LeagueOnboardingDialogView::isButtonShown() const { return _buttonCanvas && _buttonCanvas->interactable(); }

std::string LeagueOnboardingDialogView::GetUserName() const {
  const Profile* own = PlayerStats::OwnProfile();
  return own ? own->firstName : std::string();
}

std::string LeagueOnboardingDialogView::GetLocaleByGender(const std::string& key, bool male) {
  const std::string full = key + (male ? "_male" : "_female");
  // The full key serves as its own fallback, so a missing translation of "key" for a man shows as
  // "key_male".
  return OnboardingText(full, full);
}

void LeagueOnboardingDialogView::FadeText(size_t index, float alpha, float duration, float delay) {
  if (index >= TEXT_COUNT || !_texts[index]) return;
  // The fade is added to those already on the text, not put in their place, which lets a step
  // queue a fade in and a later fade out.
  engine::Tween tween = engine::Tweens::Fade(_texts[index], alpha, duration);
  if (delay > 0) tween.SetDelay(delay);
}

std::vector<AnimationStageStep> LeagueOnboardingDialogView::FirstStage() {
  engine::SkeletonAnimation* graphic = _skeletonGraphic;
  std::vector<AnimationStageStep> steps;
  // No animation here, only a pause of half a second with the texts and the button hidden.
  steps.push_back({[this] {
                     HideAllTexts();
                     HideButton();
                   },
                   nullptr, "", false, 0.5f});
  steps.push_back({[this] {
                     if (_texts[0]) _texts[0]->SetAlpha(1);
                   },
                   graphic, ANIMATION_1_STATE_1});
  steps.push_back({[this] {
                     SetupStageTexts(2);
                     ShowGetPrizeText();
                     if (_animation1CanvasGroup) engine::Tweens::Fade(_animation1CanvasGroup, 0, 0.5f);
                     HideGetPrizeText();
                   },
                   graphic, ANIMATION_1_STATE_2});
  steps.push_back({[this] {
                     SetupStageTexts(3);
                     // A fade of zero length with a delay acts as a timed switch: texts 2 to 6
                     // appear 0.1 seconds into the step.
                     for (size_t i = 2; i <= 6; ++i) FadeText(i, 1, 0, 0.1f);
                     // Text 6 has a second fade queued, which takes it away 92 frames in.
                     // FRAME_RATE is multiplied by frame counts, so it stands for the length of
                     // one frame.
                     FadeText(6, 0, 1.0f / 6, 92 * FRAME_RATE);
                   },
                   graphic, ANIMATION_1_STATE_3});
  steps.push_back({[this] {
                     for (size_t i = 2; i <= 6; ++i)
                       if (_texts[i]) {
                         // Fades queued by the step before may still be pending and would bring
                         // these texts back.
                         engine::Tweens::Kill(_texts[i]);
                         _texts[i]->SetAlpha(0);
                       }
                     SetupStageTexts(4);
                     SetObjectShown(_playerAvatar2, true);
                     // Two lines of dialogue follow the animation's frames: text 7 comes in at
                     // frame 80 and starts to leave at 164, gone by 180, while text 8 comes in at
                     // 164 and starts to leave at 243.
                     FadeText(7, 1, 0.5f, 80 * FRAME_RATE);
                     FadeText(8, 1, 1.0f / 3, 164 * FRAME_RATE);
                     FadeText(7, 0, 16 * FRAME_RATE, 164 * FRAME_RATE);
                     FadeText(8, 0, 1.0f / 3, 243 * FRAME_RATE);
                   },
                   graphic, ANIMATION_1_STATE_4});
  // The looped step has to be last, as PlayStage ends on it. It leaves ANIMATION_1_STATE_5 as the
  // current state, which OnNextPressed takes as the sign that the first stage is done.
  steps.push_back({[this] { ShowButton(); }, graphic, ANIMATION_1_STATE_5, true});
  return steps;
}

std::vector<AnimationStageStep> LeagueOnboardingDialogView::SecondStage() {
  engine::SkeletonAnimation* graphic = _skeletonGraphic2;
  std::vector<AnimationStageStep> steps;
  steps.push_back({[this] {
                     // The button goes first, so a second press cannot restart this stage while it
                     // plays.
                     HideButton();
                     HideAllTexts();
                     SetObjectShown(_skeletonGraphic, false);
                     SetObjectShown(_skeletonGraphic2, true);
                     SetObjectShown(_playerAvatar2, false);
                     SetObjectShown(_playerAvatar3, true);
                     SetupStageTexts(5);
                   },
                   graphic, ANIMATION_2_STATE_1});
  steps.push_back({[this] {
                     SetObjectShown(_playerAvatar3, true);
                     SetupStageDescription(6);
                     SetObjectShown(_playerName2, true);
                     SetObjectShown(_playerAvatar4, true);
                     // The group appears half a second into this step and stays through
                     // descriptions 6 to 8, until the step with title 9 fades it out.
                     if (_animation2CanvasGroup) engine::Tweens::Fade(_animation2CanvasGroup, 1, 0.1f).SetDelay(0.5f);
                   },
                   graphic, ANIMATION_2_STATE_2_1});
  steps.push_back({[this] { SetupStageDescription(7); }, graphic, ANIMATION_2_STATE_2_2});
  steps.push_back({[this] { SetupStageDescription(8); }, graphic, ANIMATION_2_STATE_2_3});
  steps.push_back({[this] {
                     if (_animation2CanvasGroup) engine::Tweens::Fade(_animation2CanvasGroup, 0, 0.1f);
                     SetupStageTexts(9);
                   },
                   graphic, ANIMATION_2_STATE_3});
  steps.push_back({[this] { ShowButton(); }, graphic, ANIMATION_2_STATE_3_LOOP, true});
  return steps;
}

// The steps are taken by value so that the coroutine owns them across its waits; a reference to
// the caller's temporary list would dangle after the first one.
engine::Routine LeagueOnboardingDialogView::PlayStage(std::vector<AnimationStageStep> steps) {
  for (const AnimationStageStep& step : steps) {
    if (step.begin) step.begin();
    float wait = step.wait;
    if (!step.animation.empty()) {
      SetupAnimation(step.graphic, step.animation, step.loop);
      // The loop runs on in the skeleton with the coroutine finished, and the next move is the
      // player's.
      if (step.loop) co_return;
      // The longer of the two counts: a wait of 0.5 with an animation of 2 seconds waits 2
      // seconds.
      wait = std::max(wait, GetAnimationDuration(step.graphic, step.animation));
    }
    if (wait > 0) co_await engine::WaitSeconds(wait);
  }
}

void LeagueOnboardingDialogView::OnNextPressed() {
  // The button takes presses only between the stages.
  if (!isButtonShown()) return;
  StopStage();
  LeagueOnboardingDialog* model = _model();
  // Any other state here means the second stage has reached its loop, so the press closes the
  // dialog.
  if (_currentState == ANIMATION_1_STATE_5) {
    _stageRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(PlayStage(SecondStage()));
    if (model) model->SendStat("next");
    return;
  }
  engine::SkeletonAnimation* const graphics[] = {_skeletonGraphic, _starsGraphic, _skeletonGraphic2};
  for (engine::SkeletonAnimation* graphic : graphics)
    if (graphic) graphic->SetColor(_canvasGroupMaterial);
  // Hiding the button also blocks further presses, so "finish" is not sent again while the dialog
  // closes.
  HideButton();
  if (model) model->Hide();
}

}  // namespace Vorl::FeatureDialogs
