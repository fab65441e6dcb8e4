// Gallery samples of the procedural edition's home as the shipped definition builds it: the top
// bar with the coins, the league banner over the player's own league ending within the half day
// (its badge with the countdown) and the game banners; the notices popup over it; the chats home;
// the carrom stakes' pager; the profile menu; the gradients' four kinds; and a home inside a
// phone's safe area.
#include <memory>
#include <string>
#include <vector>

#include "core/utils/images/SpriteRef.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "gallery/GalleryLeagues.h"
#include "gallery/WidgetShowcase.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "platform/DeviceSafeArea.h"
#include "ui/framework/Gallery.h"
#include "net/backend/ServerRecords.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralProfileMenu.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/IProceduralMiniGames.h"
#include "ui/procedural/LazyNotification.h"
#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "data/player/OnlineFriendToPlay.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl::UI::GallerySamples {
namespace {

// What the pictured home is built with; the next picture of it replaces them.
struct ProceduralHomeStage {
  Procedural::ProceduralEventRouter router;
  Procedural::ProceduralDataSourceStorage storage;
  std::unique_ptr<Procedural::ProceduralDataProvider> provider;
  std::unique_ptr<Procedural::ProfileInfoScreenDataProvider> profileRows;
  std::unique_ptr<ProceduralUIController> controller;
  RX::ReactiveCollection<LazyNotification> notices;
  RX::ReactiveCollection<Procedural::ProceduralCarromBet> bets;
  RX::ReactiveCollection<OnlineFriendToPlayPtr> friends;
  RX::ReactiveProperty<OnlineFriendToPlayPtr> joining;
};

OnlineFriendToPlayPtr ProceduralGalleryFriend(uint64_t userId, const char* name) {
  ShortProfile card;
  card.userId = userId;
  card.firstName = name;
  return std::make_shared<OnlineFriendToPlay>(card);
}

LazyNotification ProceduralGalleryNotice(const char* type, const char* header, const char* text, engine::Color back) {
  LazyNotification notice;
  notice.type = type;
  notice.sourceId = 1;
  notice.iconName = std::string(type) + ".png";
  notice.iconBgColor = back;
  notice.localizedHeader = header;
  notice.localizedText = text;
  return notice;
}

WidgetSample ProceduralHome(const char* title, const char* screenName, bool withNotices, Platform::SafeAreaInsets insets = {}) {
  return {title,
          {"Procedural/Components/PEmpty"},
          [screenName, withNotices, insets](const std::vector<engine::SceneObject*>& made) {
            static std::unique_ptr<ProceduralHomeStage> stage;
            // The device's safe area: none unless the picture shows a phone's notch and home bar.
            Platform::DeviceSafeArea::SetInsets(insets);
            // The app's own atlases are there, as once the running app has loaded its content.
            ::SpriteRef::isBundleReady = true;
            stage = std::make_unique<ProceduralHomeStage>();
            auto* player = engine::SceneObject::Create("Boot")->MakeComponent<PlayerStats>();
            player->profile().userId = 4242;
            player->profile().firstName = "Mira";
            player->profile().vorlesCount = 40;
            player->profile().tourPoints.Replace(4);
            // Seven unread private messages: the chats home's counter shows them.
            Network::ServerResponseUserStatus status;
            status.totalUnreadedMessageCount = 7;
            player->UpdateState(status);
            Vorl::GameConfig* config = vorlgallery::ConfigureLeagues(player, 3);
            // The tour's seconds count from the moment the configuration arrived: now.
            if (config) config->referenceTime = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
            // The tour ends within the half day: the badge shows its cup and countdown.
            player->league().expire = 5 * 3600;
            player->money().Replace(1234567);
            stage->controller = std::make_unique<ProceduralUIController>(ProceduralUIController::MakeBuilderObject(), true);
            stage->controller->SetupDependencies(nullptr, &stage->router, &stage->storage);
            stage->provider = std::make_unique<Procedural::ProceduralDataProvider>(&stage->storage, player);
            stage->provider->FillData();
            stage->profileRows = std::make_unique<Procedural::ProfileInfoScreenDataProvider>(&stage->storage, player);
            stage->profileRows->FillData();
            stage->notices.Add(ProceduralGalleryNotice("LazyNotificationProviderLeagueEndsSoon", "League ends today",
                                                       "Hurry up, not much time left!", engine::Color(1, 0.95f, 0.96f)));
            stage->notices.Add(ProceduralGalleryNotice("LazyNotificationProviderNewVorlPass", "New <b>VorlPass</b> has started",
                                                       "Check out the new season with great prizes", engine::Color(0.92f, 0.96f, 0.94f)));
            stage->storage.ProvideCollection("DLazyNotifications", &stage->notices);
            // Three carrom stakes, the first one current, and the player's tokens.
            stage->bets.Add({1, "", "#3a6fd8", "#9fc3ff", 1000, 500, 12, {}});
            stage->bets.Add({2, "", "#c2407a", "#ffb3d1", 12500, 2500, 1234, {}});
            stage->bets.Add({3, "", "#2f9a62", "#a8f0c8", 200000, 100000, 7, {}});
            stage->storage.ProvideCollection("DCarronBetsList", &stage->bets);
            stage->storage.SetDataValue<int>("DGetActualBetIndex", 0);
            stage->storage.SetDataValue<std::string>("DCarromBetTokens", "15 000");
            // Three online friends; the player has waited a minute and five seconds to join the second.
            stage->friends.Add(ProceduralGalleryFriend(501, "Lena"));
            stage->friends.Add(ProceduralGalleryFriend(502, "Artem"));
            stage->friends.Add(ProceduralGalleryFriend(503, "Sofia"));
            stage->friends[1]->PlayAttemptStart = std::chrono::system_clock::now() - std::chrono::seconds(65);
            stage->joining.SetValue(stage->friends[1]);
            stage->storage.ProvideCollection("DOnlineFriendsToPlay", &stage->friends);
            stage->storage.ProvideData("DLastFriendToJoin", &stage->joining);
            // The home covers the whole stage, as the hosting screen shows it.
            (void)made;
            engine::SceneObject* host = engine::SceneObject::Create("ProceduralHomeHost");
            host->SetParent(engine::Ui::canvas());
            auto* rect = host->MakeComponent<engine::RectTransform>();
            rect->FillParent();
            host->MoveToFront();
            stage->controller->BuildScreen(screenName, rect);
            if (withNotices) stage->controller->ShowPopup("LazyNotifications");
          }};
}

// The four kinds of the styles' gradients, each over the whole of a gradient component: linear
// across and down, and the radial and diamond pictures with their zoom and offset.
WidgetSample ProceduralGradients() {
  return {"Procedural gradients: horizontal, vertical, radial (zoom 1.2), diamond (offset 0.1)",
          {"Procedural/Components/PGradient", "Procedural/Components/PGradient", "Procedural/Components/PGradient",
           "Procedural/Components/PGradient"},
          [](const std::vector<engine::SceneObject*>& made) {
            static Procedural::ProceduralStylesDictionary styles;
            static const bool parsed = Procedural::ProceduralStylesDictionary::Parse(
                R"({"colors":[{"name":"whiteOpaque","color":"#ffffffff"}],"gradients":[
                {"name":"across","gradientType":0,"colorKeys":[{"color":"#7b3fe4","time":0},{"color":"#b04fd8","time":1}]},
                {"name":"down","gradientType":1,"colorKeys":[{"color":"#3a1f6b","time":0},{"color":"#15121f","time":1}]},
                {"name":"glow","gradientType":2,"zoom":1.2,"colorKeys":[{"color":"#ffe08a","time":0},{"color":"#d98a1c","time":1}]},
                {"name":"gem","gradientType":3,"offset":0.1,"colorKeys":[{"color":"#ffffff","time":0},{"color":"#9be15d","time":1}]}]})",
                styles);
            (void)parsed;
            static const char* const kNames[] = {"across", "down", "glow", "gem"};
            for (size_t i = 0; i < made.size() && i < 4; ++i) {
              auto* gradient = made[i]->FindComponent<Procedural::PGradient>();
              if (!gradient) gradient = made[i]->MakeComponent<Procedural::PGradient>();
              Procedural::AProceduralComponent* component = gradient;
              component->SetDependencies(nullptr, nullptr, nullptr, nullptr, component->MakeRuntimeData());
              Procedural::PGradientData data;
              data.componentType = "PGradient";
              data.gradientName = kNames[i];
              component->HandleCreate(&data, nullptr, &styles);
              component->HandleSetup();
            }
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("ProceduralHome", ProceduralHome("Procedural home: CarromLobby", "CarromLobby", false))
VORL_WIDGET_SAMPLE("ProceduralNotices", ProceduralHome("Procedural home: the notices popup", "CarromLobby", true))
VORL_WIDGET_SAMPLE("ProceduralChats", ProceduralHome("Procedural home: ChatLobby", "ChatLobby", false))
VORL_WIDGET_SAMPLE("ProceduralFriends", ProceduralHome("Procedural home: BottleWithFriend's online friends", "BottleWithFriend", false))
VORL_WIDGET_SAMPLE("ProceduralBets", ProceduralHome("Procedural home: CarromBetsLobby's stakes pager", "CarromBetsLobby", false))
VORL_WIDGET_SAMPLE("ProceduralProfile", ProceduralHome("Procedural home: ProfileInfo's menu with its rows", "ProfileInfo", false))
VORL_WIDGET_SAMPLE("ProceduralGradients", ProceduralGradients())
VORL_WIDGET_SAMPLE("ProceduralSafeArea", ProceduralHome("Procedural home: BottleLobby inside a phone's safe area (notch and home bar)",
                                                        "BottleLobby", false, {0, 96, 0, 64}))

}  // namespace Vorl::UI::GallerySamples
