/*
 * Plays the relations introduction: an optional welcome page, then one skeleton animation a scene
 * with timed texts, and a room opened at the end. The template supplies the scenes' texts and the
 * skeleton asset the order of the scenes; an animation's name doubles as its scene's name. Prepare
 * resets the state and either shows the welcome page or starts scene 0; the button then moves one
 * scene on, or leaves after the last. KillSequence has to finish the old fades before a new scene
 * starts its own.
 */
#include "dialogs/social/RelationsOnboardingDialog.h"

#include <algorithm>
#include <cctype>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/ShowParameter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::SkeletonAnimation);
VORL_PART_BINDING(engine::OpacityGroup);

VORL_DIALOG_RESOURCE(RelationsOnboardingDialog, "RelationsOnboardingDlg", RelationsOnboardingDialogView)
VORL_GALLERY_SAMPLE(RelationsOnboardingDialog, "welcome",
                    [] { return std::any(RelationsOnboardingDialog::ShowParameters{true}); })
VORL_GALLERY_SAMPLE(RelationsOnboardingDialog, "first_scene",
                    [] { return std::any(RelationsOnboardingDialog::ShowParameters{false}); })

namespace {

std::string OnboardingLocalized(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// A player with a profile whose gender is not male sees the man's story; everyone else the woman's.
bool OnboardingPlayerIsNotMale() {
  // Without a loaded profile the answer is false, the same as for a male player.
  const Profile* own = PlayerStats::OwnProfile();
  return own && own->gender != Gender::Male;
}

// Puts the lower-cased scene name in place of the first marker: "a_{scene}_b" with "Two" gives
// "a_two_b". A template without the marker comes back unchanged.
std::string OnboardingSceneKey(std::string keyTemplate, const std::string& scene) {
  std::string lower = scene;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string marker = "{scene}";
  if (auto at = keyTemplate.find(marker); at != std::string::npos) keyTemplate.replace(at, marker.size(), lower);
  return keyTemplate;
}

// Reads a time from the template. A missing, empty or unreadable value counts as 0 and a negative
// one is raised to 0: "1.5" gives 1.5, while "-2" and "abc" give 0. std::stof throws on text that
// holds no number, hence the catch.
float OnboardingNumber(const engine::SceneObject* object, const char* property) {
  auto value = engine::TemplateValue(object, property);
  if (!value || value->empty()) return 0;
  try {
    return std::max(0.0f, std::stof(*value));
  } catch (...) {
    return 0;
  }
}

bool OnboardingBlank(const std::string& text) {
  // An empty text is blank too, because all_of holds over an empty range. The unsigned char
  // parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text can
  // be.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void OnboardingSetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void OnboardingSetAlpha(engine::Text* text, float alpha) {
  if (!text) return;
  // A fade still running would write its own alpha over the one set here.
  engine::Tweens::Kill(text);
  text->SetAlpha(alpha);
}

}  // namespace

engine::Routine RelationsOnboardingDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) {
  // Only the dialog's own parameter can ask for the welcome page.
  const bool welcome = given && given->startWithWelcome;
  // The view is prepared before the base's show runs, so the panels and texts are already set for
  // the page asked for.
  if (auto* view = _view()) view->Prepare(welcome);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void RelationsOnboardingDialog::GoToRoom() {
  // The click is reported even when there is no opener to show the room.
  SendPopupButtonClick("go_to_room");
  if (!UI::Openers::hasInstance()) return;
  Room::RoomShowParameter room;
  room.roomPlayType = RoomPlayTypeEnum::bottleRoom;
  room.isVoiceRoom = false;
  UI::Openers::instance()->OpenRoomScreen(room, statsName(), "");
}

// The button's fade carries a callback with a plain pointer to its part, so running fades are
// ended with the view.
RelationsOnboardingDialogView::~RelationsOnboardingDialogView() { KillSequence(); }

void RelationsOnboardingDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The base binds first, since ReadSceneTexts starts from a bound part.
  AnimatedAppearDialogView<RelationsOnboardingDialog>::BindTemplateParts(parts);
  ReadSceneTexts();
}

// "_sceneTexts" holds one item a scene (its `sceneName`), each holding the scene's texts with
// their `delay`, `duration` and `textKeyTemplate`.
void RelationsOnboardingDialogView::ReadSceneTexts() {
  // Cleared first, so binding again doesn't list the scenes twice.
  _sceneTexts.clear();
  engine::SceneObject* root = _sceneTextsRoot;
  if (!root) return;
  for (engine::SceneObject* sceneObject : root->children()) {
    SceneTexts scene;
    scene.sceneName = engine::TemplateValue(sceneObject, "sceneName").value_or(std::string());
    for (engine::SceneObject* textObject : sceneObject->children()) {
      auto* text = textObject->FindComponent<engine::Text>();
      if (!text) continue;
      TextShowParameters shown;
      shown.text = text;
      shown.delay = OnboardingNumber(textObject, "delay");
      shown.duration = OnboardingNumber(textObject, "duration");
      shown.textKeyTemplate = engine::TemplateValue(textObject, "textKeyTemplate").value_or(std::string());
      scene.textShowParameters.push_back(std::move(shown));
    }
    _sceneTexts.push_back(std::move(scene));
  }
}

void RelationsOnboardingDialogView::OnHide() {
  KillSequence();
  AnimatedAppearDialogView<RelationsOnboardingDialog>::OnHide();
}

void RelationsOnboardingDialogView::Prepare(bool startWithWelcome) {
  KillSequence();
  _isStartedWithWelcome = startWithWelcome;
  _animationsQueue.clear();
  // No scene has run yet; RunAnimation sets the real index.
  _currentAnimationIndex = -1;
  if (!_skeletonGraphic || !_skeletonGraphic->skeletonDataAsset()) {
    Logg::LogWarning("[RelationsOnboardingDialogView] Skeleton graphic is not set.");
  } else {
    int index = 0;
    // Numbers the animations from 0 in the asset's order, without gaps: three of them get 0, 1 and
    // 2. OnNextButtonPressed relies on this when it looks for the current index plus one.
    for (const auto& animation : _skeletonGraphic->skeletonDataAsset()->animations) _animationsQueue[index++] = animation.name;
    if (_animationsQueue.empty()) {
      Logg::LogWarning("[RelationsOnboardingDialogView] Unable to animate skeleton graphic. No animations found.");
      return;
    }
  }
  if (_isStartedWithWelcome) {
    if (_welcomePanel) _welcomePanel->SetActive(true);
    if (_animationPanel) _animationPanel->SetActive(false);
    // No animation runs on this page, so the scene name is set by hand; the press of the button
    // reports it.
    _currentSceneName = WELCOME_SCENE;
    OnboardingSetText(_titleText, OnboardingLocalized(WELCOME_TITLE_KEY, "Relations available now!"));
    OnboardingSetText(_descriptionText, "");
    OnboardingSetText(_buttonText, OnboardingLocalized(BUTTON_NEXT_KEY, "Next"));
    return;
  }
  PrepareAnimationSequence();
}

// Reached from Prepare, or from the welcome page's button; either way it ends by starting scene 0.
void RelationsOnboardingDialogView::PrepareAnimationSequence() {
  if (_welcomePanel) _welcomePanel->SetActive(false);
  if (_animationPanel) _animationPanel->SetActive(true);
  const Profile* own = PlayerStats::OwnProfile();
  std::shared_ptr<UserPhoto> photo = own ? own->photo : nullptr;
  if (_playerAvatar) {
    _playerAvatar->LoadAvatar(photo, false);
    _playerAvatar->sceneObject()->SetActive(true);
  }
  if (_playerSmallAvatarImage) _playerSmallAvatarImage->LoadAvatar(photo, false);
  // Kept transparent until the third scene fades it in.
  if (_playerSmallAvatarCanvas) _playerSmallAvatarCanvas->SetAlpha(0);
  const bool notMale = OnboardingPlayerIsNotMale();
  if (_skeletonGraphic) {
    // The skin is the partner's side while the text suffix below is the player's own: a female
    // player gets MALE_SKIN and text keys ending in "female".
    _skeletonGraphic->SetSkin(notMale ? MALE_SKIN : FEMALE_SKIN);
    // Slots can still hold the previous skin's attachments; going back to the setup pose lets them
    // take the new skin's, and the update applies it at once.
    _skeletonGraphic->SetSlotsToSetupPose();
    _skeletonGraphic->UpdatePose();
  }
  const std::string suffix = notMale ? "female" : "male";
  for (const SceneTexts& scene : _sceneTexts) {
    for (const TextShowParameters& shown : scene.textShowParameters) {
      // The texts of all scenes are made transparent, so that only those of the running scene fade
      // in. A text with a blank key keeps the wording it already has.
      OnboardingSetAlpha(shown.text, 0);
      if (!OnboardingBlank(shown.textKeyTemplate))
        OnboardingSetText(shown.text, OnboardingLocalized(shown.textKeyTemplate + suffix, "Default gendered text"));
    }
  }
  RunAnimation(0);
}

void RelationsOnboardingDialogView::RunAnimation(int index) {
  auto found = _animationsQueue.find(index);
  // An index outside the queue leaves the current scene, its name and its texts as they are.
  if (found == _animationsQueue.end()) {
    const std::string name = "RelationsOnboardingDialogView";
    Logg::LogWarning("[" + name + "] Unable to get animation name for index: " + std::to_string(index) + ".");
    Logg::LogWarning("[" + name + "] Unable to run animation by index: " + std::to_string(index) + ".");
    return;
  }
  _currentAnimationIndex = index;
  _currentSceneName = found->second;
  // The texts are set and made transparent first; AnimateSequence then schedules the fades that
  // show them.
  SetUpSceneDataByName(_currentSceneName);
  AnimateSequence();
}

// Wording comes from the localization under keys built from the scene name; the English texts here
// are its fallbacks. A scene with another name gets the default texts and the usual button key.
void RelationsOnboardingDialogView::SetUpSceneDataByName(const std::string& scene) {
  OnboardingSetAlpha(_titleText, 0);
  OnboardingSetAlpha(_descriptionText, 0);
  std::string title = "DefaultText";
  std::string description = "DefaultDescriptionText";
  std::string buttonKey = BUTTON_NEXT_KEY;
  if (scene == ANIMATION_SCENE_1) {
    title = "Make new acquaintances!";
    description = "Vorl, give gifts and write to those you like";
  } else if (scene == ANIMATION_SCENE_2) {
    title = "Develop your relationships";
    description = "Communicate and spend time together";
    if (_playerAvatar) {
      if (auto* rect = _playerAvatar->sceneObject()->FindComponent<engine::RectTransform>())
        rect->SetSizeDelta({AVATAR_SMALL_SIZE, AVATAR_SMALL_SIZE});
    }
  } else if (scene == ANIMATION_SCENE_3) {
    title = "Get the most out of your relationship!";
    description = "The higher the relationship level, the more opportunities open up to you.";
    buttonKey = SCENE_3_BUTTON_NEXT_KEY;
  }
  OnboardingSetText(_titleText, OnboardingLocalized(OnboardingSceneKey(LOC_KEY_TITLE_TEMPLATE, scene), title));
  OnboardingSetText(_descriptionText, OnboardingLocalized(OnboardingSceneKey(LOC_KEY_DESCRIPTION_TEMPLATE, scene), description));
  OnboardingSetText(_buttonText, OnboardingLocalized(buttonKey, "Next"));
}

void RelationsOnboardingDialogView::KillSequence() {
  if (!_sequence) return;
  // Once cleared, further calls return at the check above until AnimateSequence sets the flag
  // again, so hiding and then destroying the view ends the fades once.
  _sequence = false;
  // Completed, so each part stands where its timeline would have left it.
  if (_buttonCanvas) engine::Tweens::Kill(_buttonCanvas, true);
  if (_playerSmallAvatarCanvas) engine::Tweens::Kill(_playerSmallAvatarCanvas, true);
  if (_titleText) engine::Tweens::Kill(_titleText, true);
  if (_descriptionText) engine::Tweens::Kill(_descriptionText, true);
  for (const SceneTexts& scene : _sceneTexts)
    for (const TextShowParameters& shown : scene.textShowParameters)
      if (shown.text) engine::Tweens::Kill(shown.text, true);
}

void RelationsOnboardingDialogView::AnimateSequence() {
  // Must come before the button is hidden: completing the previous fade leaves the button visible.
  // The title and the last scene's texts stay transparent, because their fades were already killed
  // by then.
  KillSequence();
  _sequence = true;
  float length = 0;
  if (_buttonCanvas) {
    _buttonCanvas->SetAlpha(0);
    _buttonCanvas->SetInteractable(false);
  }
  // The length stays 0 when there is no skeleton or the animation doesn't start, and the button
  // then fades in at once.
  if (_skeletonGraphic && _skeletonGraphic->SetAnimation(0, _currentSceneName, false))
    length = _skeletonGraphic->GetAnimationDuration(_currentSceneName);
  if (_titleText) engine::Tweens::Fade(_titleText, 1, 1).SetDelay(FADE_TIME);
  if (_descriptionText) engine::Tweens::Fade(_descriptionText, 1, 1).SetDelay(FADE_TIME * 2);
  if (_buttonCanvas) {
    engine::OpacityGroup* button = _buttonCanvas;
    // The delay makes the fade end together with the animation: a length of 4 starts it at 4 minus
    // FADE_TIME. For an animation shorter than FADE_TIME it starts at 0. Presses are accepted only
    // on completion.
    engine::Tweens::Fade(button, 1, FADE_TIME).SetDelay(std::max(0.0f, length - FADE_TIME)).OnComplete([button] {
      button->SetInteractable(true);
    });
  }
  // A scene without an entry in the template simply has no extra texts. A text with delay 1 and
  // duration 0.5 is fully visible 1.5 seconds after the start.
  if (const SceneTexts* scene = FindSceneTexts(_currentSceneName)) {
    for (const TextShowParameters& shown : scene->textShowParameters)
      if (shown.text) engine::Tweens::Fade(shown.text, 1, shown.duration).SetDelay(shown.delay);
  }
  if (_currentSceneName == ANIMATION_SCENE_3 && _playerSmallAvatarCanvas) {
    // Made transparent before it is activated, so it doesn't flash at full opacity. The fade runs
    // from 3.66 to 3.86 seconds into the scene.
    _playerSmallAvatarCanvas->SetAlpha(0);
    _playerSmallAvatarCanvas->sceneObject()->SetActive(true);
    engine::Tweens::Fade(_playerSmallAvatarCanvas, 1, 0.2f).SetDelay(3.66f);
  }
}

// Compares names exactly, case included, and returns the first match. The pointer goes into
// `_sceneTexts` and is valid only until ReadSceneTexts fills that again.
const SceneTexts* RelationsOnboardingDialogView::FindSceneTexts(const std::string& scene) const {
  for (const SceneTexts& texts : _sceneTexts)
    if (texts.sceneName == scene) return &texts;
  return nullptr;
}

void RelationsOnboardingDialogView::HideSceneTexts(const std::string& scene) {
  // OnboardingSetAlpha also kills the texts' fades, so a delayed one can't bring a text back
  // during the next scene.
  if (const SceneTexts* texts = FindSceneTexts(scene))
    for (const TextShowParameters& shown : texts->textShowParameters) OnboardingSetAlpha(shown.text, 0);
}

void RelationsOnboardingDialogView::OnNextButtonPressed() {
  // The button is live only once the scene's timeline showed it (the welcome's always).
  if (!_isStartedWithWelcome && !isButtonShown()) return;
  // Sent before anything changes, so it names the scene being left.
  UI::FrameworkStatistics::Send("click_button", "Next", _currentSceneName);
  if (_isStartedWithWelcome) {
    // Cleared first, so from now on a press has to wait for the button's fade.
    _isStartedWithWelcome = false;
    PrepareAnimationSequence();
    return;
  }
  // Another scene follows: the old texts go before RunAnimation replaces the current scene's name,
  // which is what finds them.
  if (_animationsQueue.count(_currentAnimationIndex + 1)) {
    HideSceneTexts(_currentSceneName);
    RunAnimation(_currentAnimationIndex + 1);
    return;
  }
  // The last scene is over: the fades are completed, the model opens the room, and then the dialog
  // hides. Without a model it only hides.
  KillSequence();
  auto* m = _model();
  if (m) m->GoToRoom();
  Hide();
}

bool RelationsOnboardingDialogView::isWelcomeShown() const { return _welcomePanel && _welcomePanel->isActive(); }
// Goes by whether the button can be pressed, not by its alpha, so it is still false while the
// button fades in.
bool RelationsOnboardingDialogView::isButtonShown() const { return _buttonCanvas && _buttonCanvas->interactable(); }
// This getter and those below give an empty string when their part is absent from the template.
std::string RelationsOnboardingDialogView::titleText() const { return _titleText ? _titleText->text() : std::string(); }
std::string RelationsOnboardingDialogView::descriptionText() const {
  return _descriptionText ? _descriptionText->text() : std::string();
}
std::string RelationsOnboardingDialogView::buttonText() const { return _buttonText ? _buttonText->text() : std::string(); }
std::string RelationsOnboardingDialogView::skin() const { return _skeletonGraphic ? _skeletonGraphic->skin() : std::string(); }

}  // namespace Vorl::FeatureDialogs
