#pragma once
// One button of the speakers room's menus: its kind, the look the menu's template gives each kind
// (picture, caption, the switched-off look of a muted or locked slot, caption colour, the countdown
// picture), and what one showing adds to it (hidden, a countdown, a remote picture).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/text/DateTime.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
namespace Widgets {
class Timer;
}

enum class SpeakersButtonType {
  Profile = 0, Message = 1, RoomKick = 2, SlotFree = 3, SlotLock = 4, SlotMute = 5, SlotInvite = 6,
  SlotInviteFromPlayerList = 7, Mention = 8, ProfileFromPlayerList = 9, RoomKickFromPlayerList = 10,
  MessageFromPlayerList = 11, OffersBlock = 12, Albums = 13, ClanSearch = 14, Clans = 15,
};
// "SlotLock"; "Unknown" for a value outside the list.
const char* SpeakersButtonTypeName(SpeakersButtonType type);
std::optional<SpeakersButtonType> SpeakersButtonTypeByName(std::string_view name);

// What one showing of a menu makes of a button: hidden when `needShow` is false, a countdown to
// `endTime`, a remote picture from `iconUrl`.
struct SpeakersButtonParams {
  SpeakersButtonType type = SpeakersButtonType::Profile;
  bool needShow = true;
  std::optional<Utils::DateTime> endTime;
  std::string iconUrl;
};

// The look of one kind of button, as the menu's template gives it.
struct SpeakersButtonViewData {
  SpeakersButtonType type = SpeakersButtonType::Profile;
  std::string sprite;
  std::string localeKey;
  std::string localeTextDefault;
  std::string spriteOff;
  std::string localeKeyOff;
  std::string localeTextDefaultOff;
  engine::Color textColor = engine::Color::white();
  std::string timerSprite;

  // The template's table: entries "Kind=sprite|key|text|spriteOff|keyOff|textOff|#colour|timerSprite"
  // apart by ";". Entries of a kind the code does not know are skipped with a log line; an empty
  // or unreadable colour stays white.
  static std::vector<SpeakersButtonViewData> ReadTable(const std::string& table);
};

// A menu button made from the menu's template. Parts: its Button, "_icon" (the picture), "_title",
// "_timer" (a countdown with "_timerIcon"), "_remoteIcon".
class SpeakersButtonView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using OnClick = std::function<void(SpeakersButtonType, const std::shared_ptr<Config::SpeakerPlayer>&, const std::optional<Config::VoiceSlot>&)>;
  void Setup(const SpeakersButtonViewData& data, std::shared_ptr<Config::SpeakerPlayer> player, std::optional<Config::VoiceSlot> slot,
             OnClick onClick, const SpeakersButtonParams* parameters);
  SpeakersButtonType type() const { return _type; }
  // The switched-off look shows (a muted slot's mute, a blocked slot's lock).
  bool isOff() const { return _isOff; }
  engine::Button* button() const { return _button; }
  engine::Image* icon() const { return _icon; }
  engine::Text* title() const { return _title; }
  Widgets::Timer* timer() const { return _timer; }
  engine::Image* timerIcon() const { return _timerIcon; }
  ::RemoteRawImage* remoteIcon() const { return _remoteIcon; }

 private:
  void Bind();
  bool _bound = false;
  engine::Button* _button = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _timerIcon);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _remoteIcon);
  SpeakersButtonType _type = SpeakersButtonType::Profile;
  bool _isOff = false;
};

}  // namespace Vorl
