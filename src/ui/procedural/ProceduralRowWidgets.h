#pragma once
// A button of a navigation row (its caption, counter and countdown) and the big game banner of a
// games list.

#include <cstdint>
#include <string>

#include "core/utils/text/DateTime.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralComponents.h"

namespace Vorl::Widgets {
class TimerBase;
}

namespace Vorl::Procedural {

class PTextWithBack;

// One of a row's buttons: the row's width is shared equally by its buttons; a countdown shows
// while the timer source's time lies ahead and raises the record's "timerEndedCallLine" when it
// runs out.
class PNavigationRowButton : public AProceduralButton<PRichButtonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PNavigationRowButton)
  void InitializeTimer(Vorl::Utils::DateTime endTime);
  void ResizeTextContainer();
  void OnTimerEnded();
  PText* text() const;
  PTextWithBack* counter() const;
  Widgets::TimerBase* timer() const;
  bool timerShown() const;
  void Reset() override;

 protected:
  void CreateWith(const PRichButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  void DetachTimer();
  uint64_t _timerEndedRegistration = 0;
};

// A game's banner in a list: background, picture, logo and the play arrow (shown only where the
// record has one), or the "coming soon" caption; a press sends the record's statistic and raises
// its call line.
class PGameBanner : public AProceduralCollectionElement<PGameBannerData, ProceduralRuntimeVoid> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PGameBanner)
  void OnBannerPressed();
  PBackground* background() const;
  PImage* mainImage() const;
  PImage* logoImage() const;
  PImage* playArrowImage() const;
  bool playButtonShown() const;
  bool comingSoonShown() const;
  void Reset() override;

 protected:
  void CreateWith(const PGameBannerData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
  void OnDataElementChanged(const ProceduralRuntimeVoid&) override {}
};

}  // namespace Vorl::Procedural
