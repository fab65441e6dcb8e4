/*
 * Fills and runs two widgets: a row button with caption, counter and countdown, and a game banner.
 * CreateWith hands the parts of the data record to child components found by name, HandleStart
 * then connects live input (the timer source or the press), and Reset undoes both so that the
 * object can be filled again. Children are looked up afresh at each use instead of being stored,
 * so nearly every step allows for one that is missing. Timer expiry and presses both end in Raise
 * with a call line from the static data.
 */
#include "ui/procedural/ProceduralRowWidgets.h"

#include "analytics/Statistic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::Procedural {

// ---- The navigation row's button

PText* PNavigationRowButton::text() const { return ProceduralPartComponent<PText>(sceneObject(), "_text"); }

PTextWithBack* PNavigationRowButton::counter() const {
  return ProceduralPartComponent<PTextWithBack>(sceneObject(), "_counter");
}

Widgets::TimerBase* PNavigationRowButton::timer() const {
  engine::SceneObject* object = sceneObject()->FindChild("_timer", true);
  return object ? object->FindComponent<Widgets::TimerBase>() : nullptr;
}

// False both when there is no "_timer" child and when it is inactive, so callers need no separate
// check.
bool PNavigationRowButton::timerShown() const {
  engine::SceneObject* object = sceneObject()->FindChild("_timer", true);
  return object && object->isActive();
}

// The base is created first, then the two parts this button adds. A part absent from the record
// arrives as a null pointer, and the child lookup itself can also give null.
void PNavigationRowButton::CreateWith(const PRichButtonData& data, AProceduralComponent* parent,
                                      const ProceduralStylesDictionary* styles) {
  AProceduralButton::CreateWith(data, parent, styles);
  InitializeOrResetChild(text(), data.text.get());
  InitializeOrResetChild(counter(), data.counter.get());
}

void PNavigationRowButton::HandleStart() {
  AProceduralButton::HandleStart();
  // With a source, visibility is left to InitializeTimer, which runs for each end time delivered.
  // Without one nothing would ever decide it, so the timer is hidden here.
  if (_staticData && !_staticData->timerDataSource.empty())
    SubscribeToData<Vorl::Utils::DateTime>(_staticData->timerDataSource,
                                           [this](const Vorl::Utils::DateTime& end) { InitializeTimer(end); });
  else if (engine::SceneObject* object = sceneObject()->FindChild("_timer", true))
    object->SetActive(false);
  ResizeTextContainer();
}

void PNavigationRowButton::InitializeTimer(Vorl::Utils::DateTime endTime) {
  engine::SceneObject* object = sceneObject()->FindChild("_timer", true);
  Widgets::TimerBase* countdown = timer();
  // The comparison is strict: an end time equal to the present counts as run out and hides the
  // timer.
  const bool ahead = endTime > Widgets::TimerBase::Now();
  if (object) object->SetActive(ahead);
  if (!ahead || !countdown) return;
  // Every delivery of a time ahead re-arms the one handler: the line is raised once per end.
  DetachTimer();
  _timerEndedRegistration = countdown->onTimerEnded.Add([this] { OnTimerEnded(); });
  // The handler is added before the end time is set, so an end raised from this call on finds it
  // in place.
  countdown->SetEndTime(endTime);
}

void PNavigationRowButton::OnTimerEnded() {
  if (_staticData) Raise(_staticData->timerEndedCallLine);
}

// Gives the caption an equal share of the row's width and keeps its height: a row 900 wide with 3
// children gives 300. Every child of the row counts as a button, and the share is not recomputed
// when children are added later; that takes another call.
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

// A registration of 0 means that no handler is attached, so repeated calls do nothing more. The
// handler captures this button, which is why Reset has to remove it before the object is used for
// another record.
void PNavigationRowButton::DetachTimer() {
  if (Widgets::TimerBase* countdown = timer(); countdown && _timerEndedRegistration)
    countdown->onTimerEnded.RemoveRegistration(_timerEndedRegistration);
  _timerEndedRegistration = 0;
}

void PNavigationRowButton::Reset() {
  AProceduralButton::Reset();
  DetachTimer();
  if (engine::SceneObject* object = sceneObject()->FindChild("_timer", true)) object->SetActive(false);
  // The caption's text is blanked as well as reset, so the previous record's words cannot show on
  // the next use.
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

PBackground* PGameBanner::background() const { return ProceduralPartComponent<PBackground>(sceneObject(), "_background"); }
PImage* PGameBanner::mainImage() const { return ProceduralPartComponent<PImage>(sceneObject(), "_mainImage"); }
PImage* PGameBanner::logoImage() const { return ProceduralPartComponent<PImage>(sceneObject(), "_logoImage"); }
PImage* PGameBanner::playArrowImage() const { return ProceduralPartComponent<PImage>(sceneObject(), "_playArrowImage"); }

bool PGameBanner::playButtonShown() const {
  engine::SceneObject* object = sceneObject()->FindChild("_playButtonParent", true);
  return object && object->isActive();
}

bool PGameBanner::comingSoonShown() const {
  engine::SceneObject* object = sceneObject()->FindChild("_comingSoonCaption", true);
  return object && object->isActive();
}

// Parts the record lacks are passed on as null pointers. The play button's visibility follows from
// whether the record has an arrow image, while the caption follows its own flag, so the data
// decides whether both, one or neither appear.
void PGameBanner::CreateWith(const PGameBannerData& data, AProceduralComponent*, const ProceduralStylesDictionary*) {
  InitializeOrResetChild(background(), data.background.get());
  InitializeOrResetChild(mainImage(), data.mainImage.get());
  InitializeOrResetChild(logoImage(), data.logoImage.get());
  InitializeOrResetChild(playArrowImage(), data.playArrowImage.get());
  if (engine::SceneObject* play = sceneObject()->FindChild("_playButtonParent", true))
    play->SetActive(static_cast<bool>(data.playArrowImage));
  if (engine::SceneObject* soon = sceneObject()->FindChild("_comingSoonCaption", true)) soon->SetActive(data.isComingSoon);
}

void PGameBanner::HandleStart() {
  AProceduralCollectionElement::HandleStart();
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnBannerPressed(); });
}

void PGameBanner::OnBannerPressed() {
  // A press can arrive while no record is set; it is then ignored.
  if (!_staticData) return;
  // An empty event name means the banner sends no statistic, but its call line is still raised.
  // The current place is read before the call line, whose handling may move the player to another
  // screen.
  if (!_staticData->analyticsEvent.empty())
    Statistic::Send(_staticData->analyticsEvent, _staticData->analyticsVal, UI::UIManager::currentPlc());
  Raise(_staticData->bannerCallLine);
}

void PGameBanner::Reset() {
  AProceduralCollectionElement::Reset();
  // The explicit element type lets pointers to different component classes share one list; each
  // may be null when its child is missing.
  for (AProceduralComponent* part : std::initializer_list<AProceduralComponent*>{background(), mainImage(), logoImage(),
                                                                                 playArrowImage()})
    if (part) part->Reset();
  if (engine::SceneObject* soon = sceneObject()->FindChild("_comingSoonCaption", true)) soon->SetActive(false);
}

}  // namespace Vorl::Procedural
