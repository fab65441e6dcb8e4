#pragma once
// The centre place of the pair's seats that shows a player's bought choice effect with a yes: a
// yes arrow of the effect's own, and, for a full effect, its animation over the place.

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "room/screen/CentralZone.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}
namespace Vorl {
class RichEffectView;
}

namespace Vorl::Room {

struct ArrowForRichEffect {
  int id = 0;
  std::string arrowSprite;
  bool isOnlyArrowChange = false;
};

// The yes arrows by choice effect, as a prefab writes them: "default=<sprite>;<id>=<sprite>;..."
// with a trailing "!" on an effect that only changes the arrow.
struct RichEffectPlayerSelectionArrows {
  std::string defaultArrow;
  std::vector<ArrowForRichEffect> arrows;
  const ArrowForRichEffect* Find(int id) const;
  static RichEffectPlayerSelectionArrows Parse(const std::string& text);
};

class PlayerAnswerPlaceRich : public PlayerAnswerPlace {
 public:
  static constexpr const char* kAddressPrefix = "rich_effect_";
  bool _needFlip = false;

  void PlayerAnswered(PlayerAnswer answer) override;
  // The choice panel's preview of an effect.
  void ShowPreviewRichEffect(int effectId);
  void PlayFullAnimation(int effectId);

  std::string yesArrowSprite() const;
  RichEffectView* currentEffect() const { return _currentEffect.get(); }

 protected:
  void OnCreated() override;

 private:
  void PlayChoiceEffect(int effectId);
  engine::Routine CreateEffect(std::string address);
  void OnEffectEnded();

  VORL_OPTIONAL_PART(engine::RectTransform, _richPlaceholder);
  VORL_OPTIONAL_PART(engine::Image, _yesArrowSprite);
  RichEffectPlayerSelectionArrows _arrowsConfig;
  engine::Weak<RichEffectView> _currentEffect;
  std::string _shownArrow;
};

}  // namespace Vorl::Room
