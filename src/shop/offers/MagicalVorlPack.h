#pragma once
// A coin pack of the double-action sale: its store price, its coins with the sale's free coins
// beside the amount without them, and a buy button. The dialog that holds the tile does the
// purchase; the tile holds the coins panel meanwhile and flies the coins once it went through.

#include <functional>
#include <string>

#include "net/records/SalesConfigRecords.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Offers {

class MagicalVorlPack : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string&)>;
  // Set by the dialog: buys the sku and calls one of the two back.
  std::function<void(const std::string&, Done, Failed)> buyPack;

  void Initialize(const Config::MagicVorl::MagicVorlPackData& data);
  void OnBuyButtonPressed();
  bool isCoinsAnimationPlaying() const { return _coinsAnimation.IsRunning(); }
  void CancelCoinsAnimation();

  engine::Text* costText() const { return _costText; }
  engine::Text* coinsText() const { return _coinsText; }
  engine::Text* oldCoinsText() const { return _oldCoinsText; }
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnBought();
  void OnBuyFailed();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _costText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _coinsText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldCoinsText);
  VORL_OPTIONAL_BUTTON(_buyButton, OnBuyButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _coinsIcon);
  Config::MagicVorl::MagicVorlPackData _data;
  engine::RoutineHandle _coinsAnimation;
  UI::RequestControls _presses;
};

}  // namespace Vorl::Offers
