/*
 * Points the player at the quest they picked: it looks up the seat of the quest's user through the
 * view, then either hands that player to the view as chat target or shows a popup line made of an
 * icon, a localized text and the player's name. TryShowSelectedQuestHint drives this, taking icons
 * from the list given at construction. View and popup are held as plain pointers, so both have to
 * outlive the controller; either may be null.
 */
#include "social/messages/DialogLockQuestRoomHintController.h"

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DialogLockQuestTargets.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

DialogLockQuestRoomHintController::DialogLockQuestRoomHintController(UI::IDialogLockQuestTargets* view, Widgets::PopupWithText* popup,
                                                                     std::vector<DialogLockIconInfo> icons)
    : _view(view), _popup(popup), _icons(std::move(icons)) {}

std::vector<DialogLockIconInfo> DialogLockQuestRoomHintController::DefaultIcons() {
  return {{"🍾", DialogLockTransitionType::Vorl}, {"🎁", DialogLockTransitionType::Gift}};
}

// The first match wins. A type absent from the list, as Chat is from DefaultIcons, gives an empty
// string, which the caller takes to mean a line without a picture.
std::string DialogLockQuestRoomHintController::IconOf(DialogLockTransitionType type) const {
  for (const auto& icon : _icons)
    if (icon.type == type) return icon.sprite;
  return "";
}

void DialogLockQuestRoomHintController::TryShowSelectedQuestHint(const DialogLockedQuestInfo& questInfo) {
  // Cleared before the first check, so an attempt that ends early leaves no text of the previous
  // hint behind.
  _shownText.clear();
  if (!_view || questInfo.transitionType == DialogLockTransitionType::None) return;
  const std::optional<UI::IDialogLockQuestTargets::Seat> seat = _view->FindQuestSeat(questInfo.userId);
  if (!seat) return;
  const ShortProfileReadOnly* player = seat->player;
  const std::string name = player ? player->firstName() : "";
  auto& texts = Shell::LocalizationData::instance();
  engine::Rect anchor;
  bool showTop = false;
  std::string text;
  std::string typeName;
  switch (questInfo.transitionType) {
    case DialogLockTransitionType::Vorl:
      anchor = seat->screenRect;
      text = texts.GetString("ostrel_dialog_lock_quests_hint_vorl", "Don't miss the vorl with {userName}");
      typeName = "Vorl";
      break;
    case DialogLockTransitionType::Chat:
      // A chat quest needs no popup: it returns here, with the shown text still empty and no
      // statistic sent.
      _view->AddChatTargetPlayer(player);
      return;
    case DialogLockTransitionType::Gift: {
      auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
      // Tested before ShowPlayerCardAt, so no card is asked for when the player is blacklisted.
      if (stats && stats->blackList().IsPlayerInBlackList(questInfo.userId)) return;
      const std::optional<engine::Rect> card = _view->ShowPlayerCardAt(questInfo.userId);
      if (!card) return;
      anchor = *card;
      text = texts.GetString("ostrel_dialog_lock_quests_hint_gift", "Give gifts to {userName}");
      typeName = "Gift";
      showTop = true;
      break;
    }
    default: return;
  }
  // The player's name goes in as typed; the picture leads the line.
  const engine::Markup line = engine::Markup::Format(IconOf(questInfo.transitionType).empty() ? text : "{icon} " + text,
                                                     {{"{icon}", IconOf(questInfo.transitionType)}, {"{userName}", name}});
  // A plain copy of the markup line: for a player named Ann, the default gift text and icon give
  // "🎁 Give gifts to Ann".
  _shownText = IconOf(questInfo.transitionType).empty() ? text : IconOf(questInfo.transitionType) + " " + text;
  // 10 is the length of "{userName}".
  if (auto at = _shownText.find("{userName}"); at != std::string::npos) _shownText.replace(at, 10, name);
  if (_popup) {
    _popup->sceneObject()->SetActive(true);
    _popup->Show(anchor, line, showTop, false, nullptr);
  }
  Statistic::Send("hint_show", "dialog_locked_hint", typeName);
}

}  // namespace Vorl
