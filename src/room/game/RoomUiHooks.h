#pragma once
// What the room controllers ask of the screens, dialogs, toasts, adverts and texts. The
// composition root fills it from the UI facade; an empty function does nothing (or answers the
// default text), so a controller runs headless in tests and before the screens exist.

#include <functional>
#include <memory>
#include <string>

#include "net/records/RoomStateRecords.h"

namespace Vorl {
namespace Config {
struct Module;
}

struct RoomUiHooks {
  // The localised text of a key, or `defaultText`.
  std::function<std::string(const std::string& key, const std::string& defaultText)> localize;
  std::function<void(const std::string& text)> showToast;
  std::function<void(const std::string& text)> showErrorNotice;
  // The lobby with the cannot-find-room dialog on top.
  std::function<void()> openLobbyWithCantFindRoomDialog;
  std::function<void()> openLobby;
  std::function<bool()> isRoomScreenCurrent;
  std::function<void(bool isVoiceRoom, RoomPlayTypeEnum roomPlayType, const std::string& place)> openRoomScreen;
  std::function<void()> showVipVorlLimitReachedDialog;
  // A module record pushed alone, applied as a module update.
  std::function<void(const Config::Module& module)> applyModuleUpdate;
  // A chat line went out: the interval advert of `adPoint` raises `counter`, and the line's emoji
  // join the recent ones.
  std::function<void(const std::string& adPoint, const std::string& counter, const std::string& text)> onChatMessageSent;
  // The start-up dialog check after the tutorial.
  std::function<void(bool fromTutorial)> checkStartupDialogs;

  std::string Text(const std::string& key, const std::string& defaultText) const {
    return localize ? localize(key, defaultText) : defaultText;
  }
};

}  // namespace Vorl
