/*
 * Fills the lobby entry for the player's own room and passes its press on. Initialize has to come
 * first: it binds the parts, keeps the callback, and takes the texts and picture address from the
 * room, or falls back to the player's profile when the room is null. OnPressed then only runs the
 * kept callback.
 */
#include "games/voice_rooms/VoiceGameMyRoom.h"

#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/framework/DeclaredPartsBinding.h"



VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

void VoiceGameMyRoom::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VoiceGameMyRoom::Initialize(std::function<void()> onPressed, const std::shared_ptr<Config::SpeakersRoomShort>& roomShort) {
  Bind();
  _onPressed = std::move(onPressed);
  if (roomShort) {
    _pictureUrl = roomShort->iconUrl;
    if (_title) _title->SetText(roomShort->title);
    if (_usersCountText) _usersCountText->SetText(std::to_string(roomShort->userCount));
  } else {
    // The player's own photo, as large as the picture stands.
    auto player = UI::PlayerView();
    const ProfileReadOnly* own = player ? player->profile() : nullptr;
    const auto photo = own && own->isValid() ? own->photo() : nullptr;
    auto* rect = _remoteRawImage ? engine::RectTransform::Of(_remoteRawImage->sceneObject()) : nullptr;
    // The width is cut to a whole number, so 64.7 asks for 64 and 0.6 becomes 0. A size of 0 or
    // less is replaced by 100 below, the same value used when there is no rect to measure.
    const int size = rect ? static_cast<int>(rect->width()) : 100;
    _pictureUrl = photo ? photo->GetPhoto(size > 0 ? size : 100, false) : std::string();
    if (_title) _title->SetText(LocalizationData::instance().GetString("ostrel_voice_game_my_room_title", "My room"));
    if (_usersCountText) _usersCountText->SetText("0");
  }
  // An empty or refused address starts no load, yet _pictureUrl keeps it, so pictureUrl() tells
  // what was chosen and not what is on screen.
  if (_remoteRawImage && !_pictureUrl.empty() && VoiceRoomsPictureAllowed("VoiceGameMyRoom", _pictureUrl)) _remoteRawImage->Load(_pictureUrl, 0.3f);
}

void VoiceGameMyRoom::OnPressed() {
  const auto call = _onPressed;  // a copy: the press may rebuild the lobby
  if (call) call();
}

}  // namespace Vorl

namespace {
// The registration runs while this flag is initialized; nothing reads the flag itself.
[[maybe_unused]] const bool kVoiceGameMyRoomRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameMyRoom>("VoiceGameMyRoom");
  return true;
}();
}  // namespace
