#pragma once
// The voice rooms: the server's list of speakers rooms, a row a room with its title, description
// and listeners; a tap enters that room. Opened with the place it was opened from, or with a list
// to show as it stands.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class SpeakersRoomListItem : public engine::Component, public Widgets::IItemView<Config::SpeakersRoomShort> {
 public:
  void Initialize(const Config::SpeakersRoomShort& data, std::function<void(const Config::SpeakersRoomShort&)> itemPressed) override;

 private:
  engine::Text* _title = nullptr;
  engine::Text* _description = nullptr;
  engine::Text* _userCount = nullptr;
  engine::Button* _enterButton = nullptr;
};

class SpeakersRoomsOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<Config::SpeakersRoomShort> {};

// The place the screen was opened from (the list is loaded), or a list to show as it stands.
using SpeakersRoomSelectionParameter = std::variant<std::string, std::vector<Config::SpeakersRoomShort>>;

class SpeakersRoomSelectionScreenView;
class SpeakersRoomSelectionScreen : public UI::AScreenWith<SpeakersRoomSelectionParameter, SpeakersRoomSelectionScreenView> {
 public:
  VORL_UI_MODEL(SpeakersRoomSelectionScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void OpenRoom(int32_t roomId);
  void GoBack();
};

class SpeakersRoomSelectionScreenView : public UI::AScreenView<SpeakersRoomSelectionScreen> {
 public:
  void SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  const std::vector<Config::SpeakersRoomShort>& rooms() const { return _rooms; }

 private:
  VORL_PART(SpeakersRoomsOsaListAdapter, _roomsList);
  VORL_OPTIONAL_PART(engine::Text, _emptyText);
  VORL_BUTTON(_backButton, OnBack());
  void OnBack();
  std::vector<Config::SpeakersRoomShort> _rooms;
};

}  // namespace Vorl
