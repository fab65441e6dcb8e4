#include "ui/lobby/LobbyNavigationWatch.h"

#include "app/Game.h"
#include "engine/loop/Scene.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/UIManager.h"

namespace vorltest::lobby {

using namespace Vorl::UI;

// Stand-ins for the screens the lobby's taps lead to: each answers to the product screen's name
// while a watch runs, so a tap is followed into the manager without building that screen.
#define VORL_LOBBY_TARGET(Name)                            \
  class Name : public framework::TestScreenBase {          \
   public:                                                 \
    VORL_UI_MODEL(Name)                                    \
  };                                                       \
  VORL_SCREEN_STAND_IN(Name, "FacadeTestOther", framework::FrameworkTestScreenView)

// A target needs two entries: its declaration here and its type in the constructor's list. The
// name must match the product screen's, as it ends up in the recorded request.
VORL_LOBBY_TARGET(LeaguesScreen)
VORL_LOBBY_TARGET(ContestScreen)
VORL_LOBBY_TARGET(ClanSearchScreen)
VORL_LOBBY_TARGET(ClanLeagueScreen)
VORL_LOBBY_TARGET(ClanScreen)
VORL_LOBBY_TARGET(DatingRoutesScreen)
VORL_LOBBY_TARGET(DialogsScreen)
VORL_LOBBY_TARGET(UserSubscriptionsScreen)
VORL_LOBBY_TARGET(ContactsScreen)
VORL_LOBBY_TARGET(WheelOfFortuneScreen)
VORL_LOBBY_TARGET(LoveHouseScreen)
VORL_LOBBY_TARGET(WeddingScreen)
VORL_LOBBY_TARGET(InventoryScreen)
VORL_LOBBY_TARGET(AlbumScreen)
VORL_LOBBY_TARGET(FreeMentorsScreen)
VORL_LOBBY_TARGET(MastersInfoScreen)
VORL_LOBBY_TARGET(ProfileSettingsScreen)
VORL_LOBBY_TARGET(RatingsScreen)
VORL_LOBBY_TARGET(PetsScreen)
VORL_LOBBY_TARGET(SpeakersRoomSelectionScreen)
VORL_LOBBY_TARGET(VorlPassScreen)
VORL_LOBBY_TARGET(VipSystemScreen)
#undef VORL_LOBBY_TARGET

LobbyNavigationWatch::LobbyNavigationWatch(Vorl::Game* game) {
  for (const UiType* standIn :
       {&UiTypes::Of<LeaguesScreen>(), &UiTypes::Of<ContestScreen>(), &UiTypes::Of<ClanSearchScreen>(),
        &UiTypes::Of<ClanLeagueScreen>(), &UiTypes::Of<ClanScreen>(), &UiTypes::Of<DatingRoutesScreen>(),
        &UiTypes::Of<DialogsScreen>(), &UiTypes::Of<UserSubscriptionsScreen>(), &UiTypes::Of<ContactsScreen>(),
        &UiTypes::Of<WheelOfFortuneScreen>(), &UiTypes::Of<LoveHouseScreen>(), &UiTypes::Of<WeddingScreen>(),
        &UiTypes::Of<InventoryScreen>(), &UiTypes::Of<AlbumScreen>(), &UiTypes::Of<FreeMentorsScreen>(),
        &UiTypes::Of<MastersInfoScreen>(), &UiTypes::Of<ProfileSettingsScreen>(), &UiTypes::Of<RatingsScreen>(),
        &UiTypes::Of<PetsScreen>(), &UiTypes::Of<SpeakersRoomSelectionScreen>(), &UiTypes::Of<VorlPassScreen>(),
        &UiTypes::Of<VipSystemScreen>()})
    _standIns.push_back(std::make_unique<UiTypes::StandInScope>(*standIn));
  manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
  // The watchers capture `this`, which is one reason the class cannot be copied.
  manager->onScreenRequested.Add([this](const UiTypePtr& type, const std::any& parameter) { Note("screen ", type, parameter); });
  manager->onDialogRequested.Add([this](const UiTypePtr& type, const std::any& parameter) { Note("dialog ", type, parameter); });
  ui = engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>();
  ui->SetupDependencies(game);
}

LobbyNavigationWatch::~LobbyNavigationWatch() = default;

void LobbyNavigationWatch::Note(const char* kind, const UiTypePtr& type, const std::any& parameter) {
  requests.push_back(kind + type->name());
  // The pointer form of any_cast gives null for another type instead of throwing, so only a real
  // std::string is recorded.
  if (const auto* text = std::any_cast<std::string>(&parameter)) texts.push_back(*text);
}

std::vector<std::string> LobbyNavigationWatch::Names() const {
  std::vector<std::string> out;
  // For "screen ClanScreen" the space is at 6, so the name starts at 7.
  for (const std::string& r : requests) out.push_back(r.substr(r.find(' ') + 1));
  return out;
}

}  // namespace vorltest::lobby
