#pragma once
#include <string>

#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
}

namespace Vorl {

// What a hint can offer a rewarded advert for.
enum class AdsRewardType { none = 0, kick = 1, chance = 2, wheelOfFortune = 3 };

// The arrow hint with a text and, for a few bonuses, the offer of a rewarded advert. In its least
// form it shows the text and remembers the advert's point; the advert button shows only while
// that point is among the player's available ones.
class PopupWithAds : public Widgets::PopupWithText, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _adsButton);

  void Show(engine::SceneObject* point, const std::string& text, AdsRewardType rewardType);
  // "meta_hint_kick", "meta_hint_chance", "meta_hint_wheel"; empty for none.
  static std::string AdPointOf(AdsRewardType rewardType);
  const std::string& adPoint() const { return _adPoint; }

 protected:
  void OnCreated() override;

 private:
  std::string _adPoint;
};

}  // namespace Vorl
