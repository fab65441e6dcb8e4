#pragma once
// The tutorial overlay of the room screen: the step card, the pointing hands, the gift arrows
// over the seats, the hint bubbles, the celebration particles and the completion panel with the
// reward and the button to a real room. The tutorial room's step routines drive it through the
// room screen's tutorial side; it decides nothing itself.

#include <string>
#include <vector>

#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/popups/PopupWithArrow.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Room {

class RoomTutorialPanel : public Widgets::TutorialPanel, public virtual UI::DeclaredParts {
 public:
  // The hands, in the order of the tutorial's hand names.
  enum class Hand { Next, YesAnswer, IncreaseChance, Profile, ProfileSlot, Exit, Gift, MultiGift, Count };

  VORL_OPTIONAL_PART(engine::SceneObject, hintPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, hands);
  VORL_OPTIONAL_PART(engine::Button, exitButton);
  VORL_OPTIONAL_PART(engine::SceneObject, linkSocialButton);
  VORL_OPTIONAL_PART(engine::SceneObject, particlesPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, completeInfo);
  VORL_OPTIONAL_PART(engine::Text, reward);
  // One arrow per seat position.
  std::vector<engine::SceneObject*> giftArrows;

  // The chat, hidden while a card covers it.
  void SetupDependencies(engine::SceneObject* chatCanvas) { _chatCanvas = chatCanvas; }
  void ShowCard(int number, const std::string& name, const std::string& description, const std::string& nextButtonCaption,
                std::function<void()> nextButtonAction);
  // The overlay with its card hidden.
  void ShowWithoutCard();
  void HideCard();
  void HidePanel();
  bool isCardShown() const;

  // A hand shown at `target` (none: its own place in the prefab).
  void ShowHand(Hand hand, const engine::SceneObject* target);
  void HideHand(Hand hand);
  bool isHandShown(Hand hand) const;

  // Only the arrow of seat `position` shows, with `text`; a position without an arrow hides all.
  void ShowGiftArrow(int position, const std::string& text);
  void HideGiftArrow();
  // The thank-you bubble over a seat, and the four bubbles of the many-players gift.
  void ShowSeatBubble(const engine::SceneObject* seat, const std::string& text);
  void ShowMultiGiftBubble(int index, const std::string& text);
  void HideMultiGiftBubbles();
  void SetParticlesVisible(bool visible);
  void ShowCompleteInfo(int rewardAmount);
  void HideCompleteInfo();
  std::string cardCaption() const;

 protected:
  void OnCreated() override;

 private:
  // The text of a bubble or an arrow.
  struct LabelParts : UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::Text, _text);
  };
  static void SetLabel(engine::SceneObject* object, const std::string& text);

  // The hands, by the tutorial's names for them.
  VORL_OPTIONAL_PART(engine::SceneObject, nextButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, yesAnswerButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, increaseChanceButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, profileButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, profileSlotHand);
  VORL_OPTIONAL_PART(engine::SceneObject, exitButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, giftButtonHand);
  VORL_OPTIONAL_PART(engine::SceneObject, multiGiftButtonHand);
  engine::SceneObject* _handObjects[static_cast<int>(Hand::Count)] = {};
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _seatBubble, "hintPopupWithText");
  LabelParts _seatBubbleLabel;
  std::vector<engine::SceneObject*> _multiGiftBubbles;
  engine::SceneObject* _chatCanvas = nullptr;
};

}  // namespace Vorl::Room
