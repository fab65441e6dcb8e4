/*
 * Draws medals as pooled views in a row, with an optional win count and a stage name shown on
 * press. A panel takes a view from its pool or copies the template, then the view's Initialize
 * activates it and loads its picture; MoveToPool hides it for the next filling. The views'
 * OnCreated is called again from several methods, so each version must bear repeated runs.
 */
#include "progress/mentors/AchievementMedalsPanel.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace Vorl::Medals {

bool MedalsEnabled() { return Vorl::GameConfig::hasInstance() && Vorl::GameConfig::instance()->achievementMedalsEnabled(); }

void AAchievementMedalView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Looked up only while still missing, so later runs keep a picture already found.
  if (!_medalImage) _medalImage = _medalImagePart ? _medalImagePart.get() : sceneObject()->FindComponentInChildren<RemoteRawImage>(true);
}

void AAchievementMedalView::UpdateMedalImage(Vorl::MedalTypes type, uint32_t medalStage, Vorl::MedalSize size) {
  OnCreated();  // the picture's component is made after the view's
  if (!_medalImage || !Vorl::GameConfig::hasInstance()) return;
  // The stage goes before the type here, the reverse of this method's own parameters; both are
  // cast to int, so the compiler would not notice a swap.
  const std::string url =
      Vorl::GameConfig::instance()->GetAchievementMedalsImageUrl(static_cast<int>(medalStage), static_cast<int>(type), size);
  _medalImage->Load(url, 0.3f);
}

void AchievementMedalView::Initialize(const Vorl::AchievementMedalShort& medalData) {
  sceneObject()->SetActive(true);
  UpdateMedalImage(medalData.medalType, medalData.currentStage, _medalSize);
}

// Not virtual: the panel calls it through its own view type, which picks the version with or
// without the counter.
void AchievementMedalView::MoveToPool() {
  sceneObject()->SetActive(false);
  OnCreated();
  if (_medalImage) _medalImage->Reset();
}

void AchievementMedalCountView::OnCreated() {
  AchievementMedalView::OnCreated();  // the counter is one of the view's parts
}

// A count of 2 gives "×2"; 1, 0 or less gives an empty text, which also wipes the number a reused
// view showed before.
void AchievementMedalCountView::ShowCount(int32_t count) {
  OnCreated();
  if (_counter) _counter->SetText(count > 1 ? "×" + std::to_string(count) : std::string());
}

void AchievementMedalCountView::Initialize(Vorl::MedalTypes type, uint32_t medalStage, int32_t count) {
  sceneObject()->SetActive(true);
  UpdateMedalImage(type, medalStage, _medalSize);
  ShowCount(count);
}

void AchievementMedalCountView::Initialize(const Vorl::AchievementMedalShort& medalData) {
  Initialize(medalData.medalType, medalData.currentStage, medalData.count);
}

void AchievementMedalCountView::MoveToPool() {
  AchievementMedalView::MoveToPool();
  ShowCount(0);
}

void AchievementMedalViewWithHint::OnCreated() {
  AchievementMedalCountView::OnCreated();
  // Keeps the press listener single: every later OnCreated run would otherwise add another, and
  // one press would then show the bubble several times.
  if (_button) return;
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<AchievementMedalViewWithHint>()] {
      // The listener holds only a weak reference, so a press after the view is gone does nothing.
      if (auto* view = self.get()) view->OnMedalPressed();
    });
}

void AchievementMedalViewWithHint::Initialize(const Vorl::AchievementMedalShort& medalData, Widgets::PopupColorWithText* hint) {
  OnCreated();
  AchievementMedalCountView::Initialize(medalData);
  // The bubble belongs to the panel and may be null, in which case a press does nothing. Both
  // fields are set on each filling, so a reused view does not keep the previous medal's text.
  _hint = hint;
  _hintText = medalData.currentStageName;
}

void AchievementMedalViewWithHint::OnMedalPressed() {
  if (!_hint) return;
  OnCreated();
  // The bubble is placed by the picture's rectangle, or by the whole view's when there is no
  // picture.
  engine::SceneObject* at = _medalImage ? _medalImage->sceneObject() : sceneObject();
  _hint->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(at)), engine::Markup::Plain(_hintText),
              Widgets::PopupColor::black, false, {});
}

// Replaces the base filling because that one calls Initialize without a bubble, which would leave
// `_hint` unset. A medal for which no view can be made is skipped. Views are appended, so a second
// filling without Clear lengthens the row.
void AchievementMedalsPanelWithHint::InitializeMedals(const std::vector<Vorl::AchievementMedalShort>& medalsData) {
  for (const auto& medal : medalsData)
    if (AchievementMedalViewWithHint* view = GetMedalItem()) {
      view->Initialize(medal, _hint);
      _medalViews.push_back(view->weak<AchievementMedalViewWithHint>());
    }
}

}  // namespace Vorl::Medals

namespace {
// The constant exists only so that the lambda runs while statics are initialized, registering each
// component under its name.
[[maybe_unused]] const bool kAchievementMedalsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalView>("AchievementMedalView");
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalsPanel>("AchievementMedalsPanel");
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalCountView>("AchievementMedalCountView");
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalViewWithHint>("AchievementMedalViewWithHint");
  engine::ComponentRegistry::Register<Vorl::Medals::AchievementMedalsPanelWithHint>("AchievementMedalsPanelWithHint");
  return true;
}();
}  // namespace
