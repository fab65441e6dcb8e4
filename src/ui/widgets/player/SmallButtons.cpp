/*
 * Holds the behaviour of small buttons and indicators: count badges, buttons that wait for a
 * request, swapped pictures, place lines and progress bars. Most widgets bind their parts in
 * OnCreated and then change only when a caller sets something; missing parts are skipped.
 * ButtonWithSpinner moves between loading, complete and default states as its request is answered,
 * and its callbacks check that the widget is still alive before touching it. ProgressBar is the
 * one driven per frame, by Update, from values that SetProgress stored.
 */
#include "ui/widgets/player/SmallButtons.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Spinners.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/DisableButtonComponent.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Animator);

namespace Vorl::Widgets {

void ButtonWithCount::Initialize(std::function<void()> onPressed, int count, const std::string& prefix) {
  // Replaces the earlier handler; an empty one makes presses do nothing.
  _onPressed = std::move(onPressed);
  UpdateCount(count, prefix);
}

void ButtonWithCount::UpdateCount(int count, const std::string& prefix) {
  if (_counter) _counter->UpdateCount(count, prefix, "");
}

void ButtonWithCount::SetDisabledState(bool isDisabled) {
  if (_disableButtonComponent) _disableButtonComponent->SetButtonDisabled(isDisabled);
}

void ButtonWithCount::OnButtonPressed() {
  if (_onPressed) _onPressed();
}

engine::RectTransform* ButtonWithCount::rt() {
  // Looked up on first use and kept for later calls.
  if (!_rt) _rt = engine::RectTransform::Of(sceneObject());
  return _rt;
}

// ---- ButtonWithSpinner

void ButtonWithSpinner::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A list filled beforehand wins over the root's children. The children are taken once, here, so
  // ones added under the root later are not hidden while loading.
  if (_disableOnLoadItems.empty() && _disableOnLoadItemsRoot)
    for (engine::SceneObject* child : _disableOnLoadItemsRoot->children()) _disableOnLoadItems.push_back(child);
}

void ButtonWithSpinner::Start() {
  // The spinner's component is made after this one's.
  if (!_spinner) _spinner = sceneObject()->FindComponentInChildren<Vorl::UI::LoadingSpinner>(true);
}

// An empty request is refused before the button is touched. Otherwise the press goes through
// _presses, and the loading state is set only when it actually runs the request.
bool ButtonWithSpinner::Send(Vorl::UI::CallbackRequest send) {
  if (!send) return false;
  auto life = lifeToken();
  return _presses.StartCallback(
      _button,
      [this, life, send = std::move(send)](std::function<void()> done, std::function<void(const std::string&)> failed) {
        SetToLoadingState();
        send(
            [this, life, done] {
              // Called even when the widget is gone, since only the state change uses it. The life
              // check comes after, so it also covers a widget that goes away during this call; the
              // failure path keeps the same order.
              done();
              if (!life.expired()) SetToCompleteState();
            },
            [this, life, failed](const std::string& error) {
              failed(error);
              if (!life.expired()) SetToDefaultState(error);
            });
      },
      Vorl::UI::RequestControls::Holder{nullptr, [life] { return !life.expired(); }});
}

void ButtonWithSpinner::SetToLoadingState() {
  // The state setters can be called before the engine has run Start, so they run it themselves; it
  // only searches while the spinner is unknown.
  Start();
  for (engine::SceneObject* item : _disableOnLoadItems)
    if (item) item->SetActive(false);
  if (_spinner) _spinner->Show();
}

void ButtonWithSpinner::SetToCompleteState() {
  Start();
  if (_spinner) _spinner->Hide();
  // The hidden items stay hidden behind the done mark; only SetToDefaultState brings them back.
  if (_completePanel) _completePanel->SetActive(true);
}

void ButtonWithSpinner::SetToDefaultState(const std::string&) {
  Start();
  if (_spinner) _spinner->Hide();
  // Makes the button pressable again for a retry, and takes away a done mark left from an earlier
  // success.
  if (_button) _button->SetInteractable(true);
  if (_completePanel) _completePanel->SetActive(false);
  for (engine::SceneObject* item : _disableOnLoadItems)
    if (item) item->SetActive(true);
}

void ButtonWithSpinner::SetActive(bool active) { sceneObject()->SetActive(active); }

// ---- ButtonWithEventChangeableImageAndText

void ButtonWithEventChangeableImageAndText::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ButtonWithEventChangeableImageAndText::Initialize() {
  if (_button) {
    // Keeps repeated calls from stacking up handlers, which would report and run one click several
    // times. Listeners added by others are dropped as well.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener([this] { OnClick(); });
  }
  if (_image) _image->sceneObject()->SetActive(true);
  if (_text) _text->sceneObject()->SetActive(false);
}

void ButtonWithEventChangeableImageAndText::Initialize(const std::string& url, const std::string& clanName) {
  // Restores the built-in picture first, so it shows until the new one replaces it. The caption
  // gets its text below but stays hidden.
  Initialize();
  UpdateImage(url);
  // A clan's name is player text.
  if (_text) _text->SetText(clanName);
}

void ButtonWithEventChangeableImageAndText::UpdateImage(const std::string& url) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));  // its component is made after the button's
  if (!_imageRaw) return;
  // No address is no picture: the built-in one stays.
  if (url.empty()) {
    _imageRaw->Reset();
    if (_image) _image->sceneObject()->SetActive(true);
    return;
  }
  auto self = weak<ButtonWithEventChangeableImageAndText>();
  // The built-in picture is hidden only in this callback, so there is no empty gap while loading.
  // The weak handle covers a button destroyed in the meantime.
  _imageRaw->Load(url, 0.3f, [self] {
    if (auto* me = self.get(); me && me->_image) me->_image->sceneObject()->SetActive(false);
  }, nullptr, 1.0f);
}

void ButtonWithEventChangeableImageAndText::UpdateText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void ButtonWithEventChangeableImageAndText::OnClick() {
  // The click is reported under the object's name even when no handler is set.
  Vorl::Statistic::Send("click_button", sceneObject()->name(), "");
  if (onButtonClick) onButtonClick();
}

// ---- GenderSpriteChanger

void GenderSpriteChanger::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A prefab gives the two pictures as the item's `manSprite` and `womanSprite`.
  if (_manSprite.empty())
    if (auto sprite = engine::TemplateValue(sceneObject(), "manSprite")) _manSprite = *sprite;
  if (_womanSprite.empty())
    if (auto sprite = engine::TemplateValue(sceneObject(), "womanSprite")) _womanSprite = *sprite;
  Apply();
}

// The gender may have changed while the widget was hidden, so it is read again.
void GenderSpriteChanger::OnShown() { Apply(); }

void GenderSpriteChanger::Apply() {
  if (!_targetImage) return;
  const Vorl::Profile* own = Vorl::PlayerStats::OwnProfile();
  // With no own profile the man's picture is used; a gender other than Male gives the woman's.
  _targetImage->SetSprite(own && own->gender != Vorl::Gender::Male ? _womanSprite : _manSprite);
}

// ---- HandAnimView

void HandAnimView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The part named "_handHelp" comes first; the search below is for objects that don't name one.
  _handHelp = _handHelpPart;
  if (!_handHelp) _handHelp = sceneObject()->FindComponentInChildren<engine::Animator>(true);
}

void HandAnimView::SetActive(bool active) {
  sceneObject()->SetActive(active);
  if (_handHelp) _handHelp->SetBool(VisibleId, active);
}

void CityCountry::Setup(const std::string& city, const std::string& country, bool isMe, bool isHide) {
  // Hidden when both names are empty, or when it is the player's own line and they hide it.
  // Another player's line ignores isHide.
  sceneObject()->SetActive((!city.empty() || !country.empty()) && !(isMe && isHide));
  // "Oslo" with "Norway" gives "Oslo, " and "Norway"; the comma is left out when there is no
  // country to follow it.
  if (_city) _city->SetText(city.empty() ? std::string() : country.empty() ? city : city + ", ");
  if (_country) _country->SetText(country);
}

void ImageFillProgressBar::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ImageFillProgressBar::SetProgress(int current, int max, const std::string& delimiter) {
  // A maximum of 0 (nothing to reach yet) shows an empty bar rather than a division by zero.
  const float fill = max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
  if (_progressImage) _progressImage->SetFillAmount(fill);
  // The text is not clamped: 50 of 40 with "/" fills the bar to 1 but reads "50/40", while 30 of
  // 40 fills 0.75.
  const std::string text = std::to_string(current) + delimiter + std::to_string(max);
  if (_progressText) _progressText->SetText(text);
  if (_progressMaskText) _progressMaskText->SetText(text);
}

void ProgressBar::SetProgress(float progress, bool force) {
  if (!_back || !_progress) return;
  // The width is taken now, so a background resized later counts only from the next call.
  _sizeDelta = _back->size();
  _clampProgress = std::clamp(progress, 0.0f, 1.0f);
  if (force) {
    // Stops a running animation, which would otherwise overwrite the forced width on the next
    // frame.
    _isAnimated = false;
    _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _clampProgress * _sizeDelta.x);
    return;
  }
  // Each animated call grows the bar from zero, not from its present width.
  _animTime = 0;
  _isAnimated = true;
}

void ProgressBar::Update() {
  if (!_isAnimated || _duration <= 0 || !_progress) return;
  // Time is kept as a share of the duration. With a width of 200, a target of 0.5 and half the
  // duration gone, the bar is 200 * 0.5 * 0.5 = 50 wide, and it ends at 100.
  _animTime += engine::Time::deltaTime() / _duration;
  _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       _sizeDelta.x * std::clamp(_animTime, 0.0f, 1.0f) * _clampProgress);
  _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _sizeDelta.y);
  // Checked after the width is written with the share clamped to 1, so the last frame lands
  // exactly on the target.
  if (_animTime > 1) _isAnimated = false;
}

}  // namespace Vorl::Widgets

namespace {
// The lambda runs during static initialisation for its registrations; the constant only gives it a
// place to run.
[[maybe_unused]] const bool kSmallButtonsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<ButtonWithCount>("ButtonWithCount");
  engine::ComponentRegistry::Register<CityCountry>("CityCountry");
  engine::ComponentRegistry::Register<ImageFillProgressBar>("ImageFillProgressBar");
  engine::ComponentRegistry::Register<ProgressBar>("ProgressBar");
  engine::ComponentRegistry::Register<ButtonWithSpinner>("ButtonWithSpinner");
  engine::ComponentRegistry::Register<ButtonWithEventChangeableImageAndText>("ButtonWithEventChangeableImageAndText");
  engine::ComponentRegistry::Register<GenderSpriteChanger>("GenderSpriteChanger");
  engine::ComponentRegistry::Register<HandAnimView>("HandAnimView");
  return true;
}();
}  // namespace
