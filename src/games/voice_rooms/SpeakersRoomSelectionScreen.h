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

#include "games/voice_rooms/CreateEditSpeakersRoomData.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

namespace Widgets {
class HorizontalPager;
}

namespace Network {
struct SpeakersRoomAddIconResponse;
struct SpeakersRoomEditResponse;
}  // namespace Network

// A row of a room list: the room's picture "_icon", "_title", "_description", its points
// "_points", its listeners "_userCount", its hashtags "_hashTagLine"; "_enterButton" enters it.
class SpeakersRoomListItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Nothing for no room.
  void Initialize(const Config::SpeakersRoomShort* room, std::function<void(int32_t)> onRoomEnter);
  int32_t roomId() const { return _roomId; }

 private:
  void Bind();
  bool _bound = false;
  int32_t _roomId = 0;
  std::function<void(int32_t)> _onRoomEnter;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _points);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userCount);
  VORL_OPTIONAL_PART(engine::Button, _enterButton);
  VORL_DECLARED_OPTIONAL_PART(HashTagLineElement, _hashTagLine);
  std::string _iconUrl;
};

// A row of a room list and the item view on it.
class SpeakersRoomSelectionViewsHolder : public Widgets::BaseItemViewsHolder {
 public:
  SpeakersRoomListItem* item = nullptr;
  void CollectViews() override { item = Widgets::FindOnRoot<SpeakersRoomListItem>(root); }
  bool HasViews() const override { return item != nullptr; }
};

// A list of speakers rooms; a row's enter button hands its room id to the owner.
class SpeakersRoomSelectionListAdapter
    : public Widgets::ListAdapterCore<Config::SpeakersRoomShort, std::function<void(int32_t)>, SpeakersRoomSelectionViewsHolder> {
 public:
  // Keeps the enter callback, with no rooms yet.
  void Initialize(std::function<void(int32_t)> onRoomEnter) { Initialization(std::move(onRoomEnter)); }
  // The list holds these rooms alone, in their order.
  void SetData(const std::vector<Config::SpeakersRoomShort>& rooms) {
    ClearData();
    InsertAtEnd(rooms);
  }

 protected:
  void BindRow(engine::SceneObject* row, int index) override;
};

// Opens the screen on its creation panel alone (`isCreateRoom`), from the place `fromPlc`.
struct SpeakersRoomSelectionShowParameters {
  bool isCreateRoom = false;
  std::string fromPlc;
};

// The place the screen was opened from (the list is loaded), a list to show as it stands, or the
// creation panel.
using SpeakersRoomSelectionParameter =
    std::variant<std::string, std::vector<Config::SpeakersRoomShort>, SpeakersRoomSelectionShowParameters>;

class SpeakersRoomController;
class VoiceGameController;
class SpeakersRoomSelectionScreenView;
class SpeakersRoomSelectionScreen : public UI::AScreenWith<SpeakersRoomSelectionParameter, SpeakersRoomSelectionScreenView> {
 public:
  VORL_UI_MODEL(SpeakersRoomSelectionScreen)
  using ShowParameters = SpeakersRoomSelectionShowParameters;
  // The statistics' value of a hashtag press.
  static constexpr const char* tagCLicked = "tag_clicked";
  // The place a room made here is opened with.
  static constexpr const char* fromRoomSelection = "fromRoomSelection";
  bool canGoBack() const override { return true; }
  // Opened on its creation panel alone, the screen has done its work once the room is made: the
  // way back from that room leads where the player came from, not to the panel again.
  bool ignoringInScreensStory() const override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void OpenRoom(int32_t roomId, const std::string& fromPlace = "fromSelection");
  void GoBack();
  // Lets the player pick a picture and uploads it as the room's icon; the answer reaches the view.
  void GetPhoto();
  // Creates the room, paid by the server; `done` or `failed` is called once.
  void CreateRoom(const CreateEditSpeakersRoomData& data, std::function<void()> done, std::function<void(const std::string&)> failed);
  // The player's coins as the server last told them.
  int64_t coins() const;
  // The shown rooms the player marked as favourites, in the list's order.
  static std::vector<Config::SpeakersRoomShort> SortRoomsByFavorite(const std::vector<Config::SpeakersRoomShort>& rooms);
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  SpeakersRoomController* controller() const;
  VoiceGameController* voiceGameController() const;
};

class SpeakersRoomSelectionScreenView : public UI::AScreenView<SpeakersRoomSelectionScreen> {
 public:
  void SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms);
  const std::vector<Config::SpeakersRoomShort>& rooms() const { return _rooms; }
  void OnShow() override;
  // `isCreateRoomNeed`: the creation panel alone, whose hiding leaves the screen.
  void Initialize(bool isCreateRoomNeed);
  void CheckCreateButton();
  void OnAddIconComplete(const Network::SpeakersRoomAddIconResponse& answer);
  void OnAddIconFailed();
  void OnCreateRoomComplete(const Network::SpeakersRoomEditResponse& answer);
  CreateSpeakersRoomView* createRoomView() const { return _createRoomView; }
  // The pager's page names: "all_rooms" on page 0, "favorite_rooms" on the other.
  std::string currentTabName() const;
  // The rooms each page shows now, narrowed to the hashtags switched on.
  const std::vector<Config::SpeakersRoomShort>& shownAllRooms() const { return _shownAll; }
  const std::vector<Config::SpeakersRoomShort>& shownFavoriteRooms() const { return _shownFavorites; }
  HashTagsGroupView* hashTags() const { return _hashTags; }
  // A tag switched on or off narrows both pages; a page's tab switches the selection off.
  void OnTagPressed(int32_t tagId);
  void ClearHashTagsSort(int pageIndex);
  void SelectPage(int page);
  // The rooms sharing at least one of the ids, in their order; all of them without ids.
  static std::vector<Config::SpeakersRoomShort> FindHashTagIdsMatch(const std::vector<Config::SpeakersRoomShort>& rooms,
                                                                    const std::vector<int32_t>& selectedIds);
  void Clear();

 private:
  void ShowPages();
  void ShowPagesNextFrame();
  std::vector<int32_t> SelectedTagIds() const;
  void CreateRoom(bool leaveWithPanel);
  void OnCreateRoomPressed();
  void OnMyRoomPressed();
  void OnConfirmCreatePressed(const CreateEditSpeakersRoomData& data);
  void OnChooseIconPressed();
  VORL_PART(SpeakersRoomSelectionListAdapter, _roomsList);
  VORL_OPTIONAL_PART(SpeakersRoomSelectionListAdapter, _favoriteRoomsList);
  VORL_OPTIONAL_PART(HashTagsGroupView, _hashTags);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  VORL_OPTIONAL_BUTTON(_allRoomsTab, SelectPage(0));
  VORL_OPTIONAL_BUTTON(_favoriteRoomsTab, SelectPage(1));
  std::vector<Config::SpeakersRoomShort> _shownAll;
  std::vector<Config::SpeakersRoomShort> _shownFavorites;
  uint64_t _pageListener = 0;
  bool _isTabPressed = false;
  bool _tagsBound = false;
  VORL_OPTIONAL_PART(engine::Text, _emptyText);
  VORL_OPTIONAL_PART(CreateSpeakersRoomView, _createRoomView);
  VORL_BUTTON(_backButton, OnBack());
  VORL_OPTIONAL_BUTTON(_createRoomButton, OnCreateRoomPressed());
  VORL_OPTIONAL_BUTTON(_myRoomButton, OnMyRoomPressed());
  void OnBack();
  std::vector<Config::SpeakersRoomShort> _rooms;
  UI::RequestControls _requests;
};

}  // namespace Vorl
