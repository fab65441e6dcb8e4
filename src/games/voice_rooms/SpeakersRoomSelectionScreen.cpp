#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(SpeakersRoomSelectionScreen, "SpeakersRoomSelectionScreen", SpeakersRoomSelectionScreenView)

namespace {
std::vector<Config::SpeakersRoomShort> SpeakersGalleryRooms() {
  std::vector<Config::SpeakersRoomShort> rooms;
  const char* titles[] = {"Evening talks", "<b>Music</b> & chill", "Поговорим 🎙️"};
  int id = 1;
  for (const char* title : titles) {
    Config::SpeakersRoomShort r;
    r.roomId = id;
    r.title = title;
    r.description = "Come in and take a slot";
    r.userCount = 3 * id++;
    rooms.push_back(r);
  }
  return rooms;
}
}  // namespace

VORL_GALLERY_SAMPLE(SpeakersRoomSelectionScreen, "default",
                    [] { return std::any(SpeakersRoomSelectionParameter{SpeakersGalleryRooms()}); })

void SpeakersRoomListItem::Initialize(const Config::SpeakersRoomShort& data,
                                      std::function<void(const Config::SpeakersRoomShort&)> itemPressed) {
  auto* root = sceneObject();
  Widgets::BindPart(_title, root, "_title");
  Widgets::BindPart(_description, root, "_description");
  Widgets::BindPart(_userCount, root, "_userCount");
  Widgets::BindPart(_enterButton, root, "_enterButton");
  if (_title) _title->SetText(data.title);
  if (_description) _description->SetText(data.description);
  if (_userCount) _userCount->SetText(std::to_string(data.userCount));
  if (!_enterButton) return;
  _enterButton->onClick.RemoveAllListeners();
  _enterButton->onClick.AddListener([data, itemPressed = std::move(itemPressed)] {
    if (itemPressed) itemPressed(data);
  });
}

engine::Routine SpeakersRoomSelectionScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  _parameter = std::string();
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  if (std::holds_alternative<std::vector<Config::SpeakersRoomShort>>(_parameter)) co_return;
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  SpeakersRoomController* controller = links ? links->speakersRoomController : nullptr;
  if (!controller) co_return;
  auto load = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  co_await controller->GetRoomList(load);
  if (self.expired()) co_return;
  if (auto* view = _view()) view->SetRooms(load->isFailed() ? std::vector<Config::SpeakersRoomShort>{}
                                                                                     : controller->roomList());
}

void SpeakersRoomSelectionScreen::OpenRoom(int32_t roomId) {
  if (!UI::Openers::hasInstance()) return;
  UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(SpeakersRoomIdData{roomId, "fromSelection"}));
}

void SpeakersRoomSelectionScreen::GoBack() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void SpeakersRoomSelectionScreenView::SetRooms(const std::vector<Config::SpeakersRoomShort>& rooms) {
  _rooms = rooms;
  if (_emptyText) _emptyText->sceneObject()->SetActive(_rooms.empty());
  if (!_roomsList) return;
  _roomsList->Initialization([self = weak<SpeakersRoomSelectionScreenView>()](const Config::SpeakersRoomShort& room) {
    if (auto* v = self.get())
      if (auto* m = v->_viewModel()) m->OpenRoom(room.roomId);
  });
  _roomsList->SetData(_rooms);
}

void SpeakersRoomSelectionScreenView::OnBack() {
  if (auto* m = _viewModel()) m->GoBack();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSpeakersSelectionViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomListItem>("SpeakersRoomListItem");
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomsOsaListAdapter>("SpeakersRoomsOsaListAdapter");
  return true;
}();
}  // namespace
