/*
 * Collects rectangles from three sources: named objects of the screen, looked up at creation,
 * those passed to SetupRects, and two buttons of the player card. The pointers are borrowed and
 * may be null, so whoever reads one must check it.
 */
#include "room/screen/RectTransformHelper.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "room/screen/SelectedUserHUD.h"

namespace Vorl::Room {

void RectTransformHelper::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  // A name that is not found leaves its field unchanged, which at creation means null.
  auto rect = [&](engine::RectTransform*& field, const char* name) {
    if (engine::SceneObject* o = parts.FindObject(name)) field = engine::RectTransform::Of(o);
  };
  rect(_increaseChanceButton, "_increaseChanceButton");
  rect(_bottle, "_bottle");
  // The one lookup whose object name differs from its field; renaming either to match the other
  // would break the search.
  rect(_yesButton, "_answerYesButton");
  rect(_vorlPassButton, "_vorlPassButton");
  rect(_exitButton, "_exitButton");
  rect(_multiGiftButton, "_multiGiftButton");
  rect(_leagueButton, "_leagueButton");
  rect(_sendMessageUserHudButton, "_sendMessageUserHudButton");
  rect(_todAnswerImpressRect, "_todAnswerImpressRect");
  rect(_roomChatRect, "_roomChatRect");
  rect(_todChoiceHintRect, "_todChoiceHintRect");
  rect(_todOpenInputButtonRect, "_todOpenInputButtonRect");
}

void RectTransformHelper::SetupRects(engine::RectTransform* inputRectValue, engine::RectTransform* chatRoomButtonValue,
                                     engine::RectTransform* relationsButton) {
  _inputRect = inputRectValue;
  _chatRoomButton = chatRoomButtonValue;
  _relationsButton = relationsButton;
}

// A null card clears both fields, so no button of an earlier card is kept.
void RectTransformHelper::SetupHudRects(const SelectedUserHUD* selectedUserHud) {
  _messageButtonUserHudRect = selectedUserHud ? selectedUserHud->messageButtonRect() : nullptr;
  _subscribeButtonUserHudRect = selectedUserHud ? selectedUserHud->followButtonRect() : nullptr;
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kRectTransformHelperRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RectTransformHelper>("RectTransformHelper");
  return true;
}();
}  // namespace
