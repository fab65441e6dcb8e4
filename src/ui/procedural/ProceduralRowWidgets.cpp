#include "ui/procedural/ProceduralRowWidgets.h"

#include "analytics/Statistic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::Procedural {

namespace {

engine::SceneObject* RowWidgetPart(const engine::SceneObject* root, const char* name) {
  return root ? root->FindChild(name, true) : nullptr;
}

template <class T>
T* RowWidgetPartComponent(const engine::SceneObject* root, const char* name) {
  return RowWidgetPart(root, name) ? ProceduralPartComponent<T>(root, name) : nullptr;
}

}  // namespace

// ---- The navigation row's button

PText* PNavigationRowButton::text() const { return RowWidgetPartComponent<PText>(sceneObject(), "_text"); }

PTextWithBack* PNavigationRowButton::counter() const {
  return RowWidgetPartComponent<PTextWithBack>(sceneObject(), "_counter");
}

Widgets::TimerBase* PNavigationRowButton::timer() const {
  engine::SceneObject* object = RowWidgetPart(sceneObject(), "_timer");
  return object ? object->FindComponent<Widgets::TimerBase>() : nullptr;
}

bool PNavigationRowButton::timerShown() const {
  engine::SceneObject* object = RowWidgetPart(sceneObject(), "_timer");
  return object && object->isActive();
}

void PNavigationRowButton::CreateWith(const PRichButtonData& data, AProceduralComponent* parent,
                                      const ProceduralStylesDictionary* styles) {
  AProceduralButton::CreateWith(data, parent, styles);
  InitializeOrResetChild(text(), data.text.get());
  InitializeOrResetChild(counter(), data.counter.get());
}

void PNavigationRowButton::HandleStart() {
  AProceduralButton::HandleStart();
  if (_staticData && !_staticData->timerDataSource.empty())
    SubscribeToData<Vorl::Utils::DateTime>(_staticData->timerDataSource,
                                           [this](const Vorl::Utils::DateTime& end) { InitializeTimer(end); });
  else if (engine::SceneObject* object = RowWidgetPart(sceneObject(), "_timer"))
    object->SetActive(false);
  ResizeTextContainer();
}

void PNavigationRowButton::InitializeTimer(Vorl::Utils::DateTime endTime) {
  engine::SceneObject* object = RowWidgetPart(sceneObject(), "_timer");
  Widgets::TimerBase* countdown = timer();
  const bool ahead = endTime > Widgets::TimerBase::Now();
  if (object) object->SetActive(ahead);
  if (!ahead || !countdown) return;
  // Every delivery of a time ahead re-arms the one handler: the line is raised once per end.
  DetachTimer();
  _timerEndedRegistration = countdown->onTimerEnded.Add([this] { OnTimerEnded(); });
  countdown->SetEndTime(endTime);
}

void PNavigationRowButton::OnTimerEnded() {
  if (_staticData) Raise(_staticData->timerEndedCallLine);
}

void PNavigationRowButton::ResizeTextContainer() {
  PText* caption = text();
  engine::SceneObject* row = sceneObject()->parent();
  if (!caption || !caption->RectT() || !row) return;
  auto* rowRect = engine::RectTransform::Of(row);
  const size_t buttons = row->children().size();
  // Before the row has its width there is nothing to share.
  if (!rowRect || buttons == 0 || rowRect->size().x <= 0) return;
  caption->RectT()->SetSize({rowRect->size().x / static_cast<float>(buttons), caption->RectT()->size().y});
}

void PNavigationRowButton::DetachTimer() {
  if (Widgets::TimerBase* countdown = timer(); countdown && _timerEndedRegistration)
    countdown->onTimerEnded.RemoveRegistration(_timerEndedRegistration);
  _timerEndedRegistration = 0;
}

void PNavigationRowButton::Reset() {
  AProceduralButton::Reset();
  DetachTimer();
  if (engine::SceneObject* object = RowWidgetPart(sceneObject(), "_timer")) object->SetActive(false);
  if (PText* caption = text()) {
    caption->Reset();
    if (engine::Text* t = caption->text()) t->SetText(std::string());
  }
  if (PTextWithBack* count = counter()) {
    count->Reset();
    count->sceneObject()->SetActive(false);
  }
}

// ---- The game banner

PBackground* PGameBanner::background() const { return RowWidgetPartComponent<PBackground>(sceneObject(), "_background"); }
PImage* PGameBanner::mainImage() const { return RowWidgetPartComponent<PImage>(sceneObject(), "_mainImage"); }
PImage* PGameBanner::logoImage() const { return RowWidgetPartComponent<PImage>(sceneObject(), "_logoImage"); }
PImage* PGameBanner::playArrowImage() const { return RowWidgetPartComponent<PImage>(sceneObject(), "_playArrowImage"); }

bool PGameBanner::playButtonShown() const {
  engine::SceneObject* object = RowWidgetPart(sceneObject(), "_playButtonParent");
  return object && object->isActive();
}

bool PGameBanner::comingSoonShown() const {
  engine::SceneObject* object = RowWidgetPart(sceneObject(), "_comingSoonCaption");
  return object && object->isActive();
}

void PGameBanner::CreateWith(const PGameBannerData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  InitializeOrResetChild(background(), data.background.get());
  InitializeOrResetChild(mainImage(), data.mainImage.get());
  InitializeOrResetChild(logoImage(), data.logoImage.get());
  InitializeOrResetChild(playArrowImage(), data.playArrowImage.get());
  if (engine::SceneObject* play = RowWidgetPart(sceneObject(), "_playButtonParent"))
    play->SetActive(static_cast<bool>(data.playArrowImage));
  if (engine::SceneObject* soon = RowWidgetPart(sceneObject(), "_comingSoonCaption")) soon->SetActive(data.isComingSoon);
}

void PGameBanner::HandleStart() {
  AProceduralCollectionElement::HandleStart();
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnBannerPressed(); });
}

void PGameBanner::OnBannerPressed() {
  if (!_staticData) return;
  if (!_staticData->analyticsEvent.empty())
    Statistic::Send(_staticData->analyticsEvent, _staticData->analyticsVal, UI::UIManager::currentPlc());
  Raise(_staticData->bannerCallLine);
}

void PGameBanner::Reset() {
  AProceduralCollectionElement::Reset();
  for (AProceduralComponent* part : std::initializer_list<AProceduralComponent*>{background(), mainImage(), logoImage(),
                                                                                 playArrowImage()})
    if (part) part->Reset();
  if (engine::SceneObject* soon = RowWidgetPart(sceneObject(), "_comingSoonCaption")) soon->SetActive(false);
}

}  // namespace Vorl::Procedural
