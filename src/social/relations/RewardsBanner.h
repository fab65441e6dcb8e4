#pragma once
// The rewards banner of the relations screen's header: one button for each kind of relation
// reward, each showing a hint about its kind. A press anywhere else (the press catcher) closes the
// hint; a hint's picture plays its own looping animation.

#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SkeletonAnimation;
struct SkeletonDataAsset;
}  // namespace engine

namespace Vorl {

enum class BannerButtonType { Photo = 0, VorlAnimation = 1, VoiceMessages = 2, ChanceIncrease = 3, MoveCenterAnimation = 4, Courtship = 5, Weddings = 6 };

class RewardsBanner : public engine::Component, public virtual UI::DeclaredParts {
 public:
  struct ButtonSetting {
    BannerButtonType buttonType = BannerButtonType::Photo;
    engine::SceneObject* hint = nullptr;
  };

  // The settings in the order they are tried; the template's "<kind>Hint" objects by default (the
  // bottle animation's is "bottleAnimationHint": names starting "vorl" are the engine's own).
  std::vector<ButtonSetting> buttonSettings;

  void ShowHint(BannerButtonType type);
  // Closes the hint that shows, as a press on the catcher does.
  void HideHint();
  const ButtonSetting* currentHint() const { return _current < 0 ? nullptr : &buttonSettings[static_cast<size_t>(_current)]; }
  engine::SceneObject* pressCatcher() const { return hidePanel; }
  engine::Button* pressCatcherButton() const { return hidePanelButton; }
  // The banner's button for the kind, when the template has one.
  engine::Button* buttonFor(BannerButtonType type) const;

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  void HideAll();
  // The setting whose hint shows, by its place in the list; -1 for none.
  int _current = -1;

  VORL_OPTIONAL_PART(engine::SceneObject, hidePanel);
  VORL_OPTIONAL_BUTTON(hidePanelButton, HideHint());
  VORL_OPTIONAL_BUTTON(photoButton, ShowHint(BannerButtonType::Photo));
  VORL_OPTIONAL_BUTTON(bottleAnimationButton, ShowHint(BannerButtonType::VorlAnimation));
  VORL_OPTIONAL_BUTTON(voiceMessagesButton, ShowHint(BannerButtonType::VoiceMessages));
  VORL_OPTIONAL_BUTTON(chanceIncreaseButton, ShowHint(BannerButtonType::ChanceIncrease));
  VORL_OPTIONAL_BUTTON(moveCenterAnimationButton, ShowHint(BannerButtonType::MoveCenterAnimation));
  VORL_OPTIONAL_BUTTON(courtshipButton, ShowHint(BannerButtonType::Courtship));
  VORL_OPTIONAL_BUTTON(weddingsButton, ShowHint(BannerButtonType::Weddings));
  // The hints by kind, the default settings.
  VORL_OPTIONAL_PART(engine::SceneObject, photoHint);
  VORL_OPTIONAL_PART(engine::SceneObject, bottleAnimationHint);
  VORL_OPTIONAL_PART(engine::SceneObject, voiceMessagesHint);
  VORL_OPTIONAL_PART(engine::SceneObject, chanceIncreaseHint);
  VORL_OPTIONAL_PART(engine::SceneObject, moveCenterAnimationHint);
  VORL_OPTIONAL_PART(engine::SceneObject, courtshipHint);
  VORL_OPTIONAL_PART(engine::SceneObject, weddingsHint);
};

// A hint's picture: without its skeleton data the picture hides, else it loops "animation" in
// the chosen skin.
class HintWithGraphic : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, skeletonGraphic);
  std::shared_ptr<const engine::SkeletonDataAsset> skeletonDataAsset;
  std::string skinName;

  // Sets the picture up from the fields above (what its first showing does).
  void Wake();

 protected:
  void OnShown() override;

 private:
  bool _woke = false;
};

}  // namespace Vorl
