/*
 * Drives the tutorial's overlay: the step card, the pointing hands, the gift arrows, the bubbles
 * and the completion info. OnCreated collects these objects from the template into arrays, and the
 * show and hide methods then switch them by index. The card and the chat canvas take turns, so the
 * methods that hide the card or the whole panel bring the chat back. Hands and bubbles work
 * without the card, because the methods that show a hand or the seat bubble activate the panel's
 * own object themselves.
 */
#include "room/screen/RoomTutorialPanel.h"

#include <algorithm>
#include <iterator>

#include "core/utils/ui/FollowTransform.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Room {

namespace {
constexpr int kSeats = 12;
constexpr int kMultiGiftBubbles = 4;

// Lets callers pass optional parts straight in; a part the template lacks is skipped.
void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// The label is looked up anew on each call, so this works for any object with a matching text
// part. An object without one keeps its look.
void RoomTutorialPanel::SetLabel(engine::SceneObject* object, const std::string& text) {
  if (!object) return;
  LabelParts label;
  label.BindDeclaredParts(engine::TemplateParts(object));
  if (label._text) label._text->SetText(text);
}

void RoomTutorialPanel::OnCreated() {
  Widgets::TutorialPanel::OnCreated();
  engine::SceneObject* root = sceneObject();
  engine::TemplateParts parts(root);
  BindDeclaredParts(parts);
  // The seat bubble's label is bound once here and reused by ShowSeatBubble.
  if (_seatBubble) _seatBubbleLabel.BindDeclaredParts(engine::TemplateParts(_seatBubble));
  // The order must match the Hand enum, because ShowHand and the other hand methods index by its
  // value. The assertion below checks only the number of entries, so swapping two would compile
  // and show the wrong hand.
  engine::SceneObject* const handObjects[] = {nextButtonHand,  yesAnswerButtonHand, increaseChanceButtonHand, profileButtonHand,
                                              profileSlotHand, exitButtonHand,      giftButtonHand,           multiGiftButtonHand};
  static_assert(std::size(handObjects) == static_cast<size_t>(Hand::Count));
  std::copy(std::begin(handObjects), std::end(handObjects), _handObjects);
  // The arrays keep a fixed size with null entries to start from, so an index stays equal to the
  // number in the part's name: giftArrows[3] is "giftArrow3".
  giftArrows.assign(kSeats, nullptr);
  for (int i = 0; i < kSeats; ++i) parts.BindOptional(giftArrows[static_cast<size_t>(i)], "giftArrow" + std::to_string(i));
  _multiGiftBubbles.assign(kMultiGiftBubbles, nullptr);
  // The first bubble's name has no suffix: index 0 gives "hintMultiGiftPopupWithText", index 1
  // gives "hintMultiGiftPopupWithTextMSG1", and so on up to MSG3.
  for (int i = 0; i < kMultiGiftBubbles; ++i)
    parts.BindOptional(_multiGiftBubbles[static_cast<size_t>(i)], "hintMultiGiftPopupWithText" + (i ? "MSG" + std::to_string(i) : std::string()));
}

void RoomTutorialPanel::ShowCard(int number, const std::string& name, const std::string& description,
                                 const std::string& nextButtonCaption, std::function<void()> nextButtonAction) {
  Setup(number, name, description, nextButtonCaption, std::move(nextButtonAction));
  // The card sits where the chat is.
  SetActive(_chatCanvas, false);
}

// The panel's object is active while its card is off, which leaves hands and bubbles free to show.
// The chat canvas is left as it is.
void RoomTutorialPanel::ShowWithoutCard() {
  sceneObject()->SetActive(true);
  SetActive(_panel, false);
}

// Only the card goes; the panel's own object stays active, so a hand being shown remains.
// HidePanel is the one that hides the whole panel.
void RoomTutorialPanel::HideCard() {
  SetActive(_panel, false);
  SetActive(_chatCanvas, true);
}

void RoomTutorialPanel::HidePanel() {
  Hide();
  SetActive(_chatCanvas, true);
}

bool RoomTutorialPanel::isCardShown() const { return isVisible() && _panel && _panel->isActiveInTree(); }

std::string RoomTutorialPanel::cardCaption() const { return _stepName ? _stepName->text() : std::string(); }

// The hand must be a real value below Count, since it is used directly as an array index.
void RoomTutorialPanel::ShowHand(Hand hand, const engine::SceneObject* target) {
  engine::SceneObject* object = _handObjects[static_cast<int>(hand)];
  if (!object) return;
  sceneObject()->SetActive(true);
  object->SetActive(true);
  engine::RectTransform* at = target ? engine::RectTransform::Of(target) : nullptr;
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  // A follow hand stays on its target while it moves (a seat going to the centre, a scrolled gift).
  auto* follow = object->FindComponent<Utils::FollowTransform>();
  // The follow component is added the first time a target is given and reused afterwards.
  if (at && !follow) follow = object->MakeComponent<Utils::FollowTransform>();
  // This also runs without a target: clearing the old one keeps the hand from trailing the
  // previous step's object, and it stays where it last was.
  if (follow) follow->followTransform = at;
  // Places the hand at once, without waiting for the follow component to move it.
  if (at && rect) rect->SetPosition(at->position());
}

void RoomTutorialPanel::HideHand(Hand hand) { SetActive(_handObjects[static_cast<int>(hand)], false); }

bool RoomTutorialPanel::isHandShown(Hand hand) const {
  engine::SceneObject* object = _handObjects[static_cast<int>(hand)];
  return object && object->isActiveInTree();
}

// At most one arrow is lit: position 3 shows giftArrow3 with the text and turns the others off. A
// position outside the array, such as -1, hides them all.
void RoomTutorialPanel::ShowGiftArrow(int position, const std::string& text) {
  for (size_t i = 0; i < giftArrows.size(); ++i) {
    engine::SceneObject* arrow = giftArrows[i];
    const bool shown = static_cast<int>(i) == position;
    SetActive(arrow, shown);
    if (shown) SetLabel(arrow, text);
  }
}

void RoomTutorialPanel::HideGiftArrow() {
  for (engine::SceneObject* arrow : giftArrows) SetActive(arrow, false);
}

void RoomTutorialPanel::ShowSeatBubble(const engine::SceneObject* seat, const std::string& text) {
  if (!_seatBubble) return;
  sceneObject()->SetActive(true);
  _seatBubble->SetActive(true);
  if (_seatBubbleLabel._text) _seatBubbleLabel._text->SetText(text);
  engine::RectTransform* at = seat ? engine::RectTransform::Of(seat) : nullptr;
  // Without a seat, or if it has no rect, the bubble still shows at its previous position.
  if (engine::RectTransform* rect = engine::RectTransform::Of(_seatBubble); rect && at) rect->SetPosition(at->position());
}

void RoomTutorialPanel::ShowMultiGiftBubble(int index, const std::string& text) {
  // Valid indexes are 0 to 3; others are ignored. Bubbles already shown stay, so several can be
  // visible together until HideMultiGiftBubbles.
  if (index < 0 || index >= static_cast<int>(_multiGiftBubbles.size())) return;
  engine::SceneObject* bubble = _multiGiftBubbles[static_cast<size_t>(index)];
  SetActive(bubble, true);
  SetLabel(bubble, text);
}

void RoomTutorialPanel::HideMultiGiftBubbles() {
  for (engine::SceneObject* bubble : _multiGiftBubbles) SetActive(bubble, false);
  // The seat bubble goes along with the multi-gift ones, as it has no hide method of its own here.
  SetActive(_seatBubble, false);
}

void RoomTutorialPanel::SetParticlesVisible(bool visible) { SetActive(particlesPanel, visible); }

void RoomTutorialPanel::ShowCompleteInfo(int rewardAmount) {
  // The panel's own object may have been switched off by an earlier hide, and its children cannot
  // appear until it is active again.
  sceneObject()->SetActive(true);
  SetActive(completeInfo, true);
  if (reward) reward->SetText(std::to_string(rewardAmount));
  if (exitButton) exitButton->sceneObject()->SetActive(true);
}

void RoomTutorialPanel::HideCompleteInfo() { SetActive(completeInfo, false); }

}  // namespace Vorl::Room

namespace {
// The initialiser runs during static initialisation, so the component is registered without an
// explicit call; the constant itself is never read.
[[maybe_unused]] const bool kRoomTutorialPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RoomTutorialPanel>("RoomTutorialPanel");
  return true;
}();
}  // namespace
