#pragma once
// The padawan-quest button on a room seat: its icon tells whether the quest wants attention, is
// waiting or has coins to collect, and its hint points at it.

#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}
namespace Vorl::Widgets {
class PopupWithArrow;
}

namespace Vorl {

enum class PadawanQuestIconType { None = 0, Attention = 1, Waiting = 2, Coin = 3 };

class MastersSlotButtonView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetActive(bool value);
  // The sprite of the state; `None` changes nothing.
  void SetIcon(PadawanQuestIconType iconType);
  // The hint points at the button, not from the bottom.
  void ShowHint();

  std::string iconSprite() const;
  bool isHintShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();

  VORL_OPTIONAL_PART(engine::Image, _buttonIcon);
  std::string _attentionSprite;
  std::string _waitingSprite;
  std::string _coinSprite;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithArrow, _hint);
  bool _bound = false;
};

}  // namespace Vorl
