// Gallery samples of the effects: the seven-segment countdown, a coin flight and the safe's
// league points in the air, and the room's feature button panel.
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/Tasks.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gallery/WidgetShowcase.h"
#include "games/dating/DatingRoutesController.h"
#include "net/backend/ServerTime.h"
#include "progress/pass/VorlPassController.h"
#include "shop/payments/VipController.h"
#include "social/messages/MessagesButtonElementView.h"
#include "ui/framework/Gallery.h"
#include "room/screen/ButtonElementViewsFacade.h"
#include "ui/widgets/effects/DigitalClock.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/effects/RoomButtonPanel.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Puts moving or service-driven widgets into a state worth a picture: a clock set to 27, two prize
// flights part of the way, and the room's button panel. The flight samples call Animate, then
// Flush, and only then step the engine, so the frames that run belong to the flight. The panel
// needs player data, settings and controllers; these are kept in a static PanelState and on a
// scene object, so they outlive the callback that connects them.
WidgetSample Clock() {
  return {"Digital clock", {"Widgets/hdpi/DigitalClock"}, [](const std::vector<engine::SceneObject*>& made) {
            if (auto* clock = made[0]->FindComponent<Vorl::Widgets::DigitalClock>()) clock->SetTime(27);
          }};
}

WidgetSample Prizes() {
  return {"Flying prizes", {"Widgets/hdpi/FlyingPrizesSample"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* prizes = made[0]->FindComponentInChildren<Vorl::Widgets::FlyingPrizesAnimator>(true);
            auto* start = engine::RectTransform::Of(made[0]->FindChild("prizeStart"));
            // With no animator or no start point there is nothing to fly, so the widget is left as
            // it was made.
            if (!prizes || !start) return;
            prizes->Animate(ProductType::Coins, start, 1000, nullptr);
            prizes->Flush(nullptr, nullptr);
            // Half a second into the flight: the first pieces are on their way up.
            engine::Engine::Step(30);
          }};
}

// The pets' safe opened: its league points fly to their counter.
WidgetSample LeaguePoints() {
  return {"Flying league points", {"Widgets/hdpi/FlyingLeaguePointsSample"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* prizes = made[0]->FindComponentInChildren<Vorl::Widgets::FlyingPrizesAnimator>(true);
            auto* start = engine::RectTransform::Of(made[0]->FindChild("prizeStart"));
            if (!prizes || !start) return;
            // The same course as in Prizes, with another product type and amount.
            prizes->Animate(ProductType::LeaguePoints, start, 400, nullptr);
            prizes->Flush(nullptr, nullptr);
            // 30 steps are half a second, at 60 steps to the second, so the points are caught in
            // the air and not at their counter.
            engine::Engine::Step(30);
          }};
}

// The panel as the voice room shows it, on services of a sample player.
struct PanelState {
  // The stats and the config are components made on a scene object, so this struct only points to
  // them and does not own them.
  PlayerStats* stats = nullptr;
  GameConfig* config = nullptr;
  // The controllers are held by value, so the addresses passed on in the services stay valid as
  // long as the state does.
  VipController vip;
  VorlPassController pass;
  DatingRoutesController routes;
  // Declared before the facade, which is given a raw pointer to it. Members are destroyed in
  // reverse order, so the facade goes first and the provider after it.
  std::unique_ptr<Widgets::ButtonPanelElementDataProvider> provider;
  std::unique_ptr<Widgets::ButtonElementViewsFacade> facade;
};

WidgetSample Panel() {
  return {"Room button panel", {"Widgets/hdpi/RoomButtonPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            // Static, so the controllers, provider and facade live on after the callback. A second
            // run finds the same state and renews its parts.
            static PanelState s;
            // On a second run the old facade is dropped before the provider it points to, and both
            // before the stats and the config are replaced.
            s.facade.reset();
            s.provider.reset();
            auto* holder = engine::SceneObject::Create("SamplePanelServices");
            s.stats = holder->MakeComponent<PlayerStats>();
            // Two tasks with default contents; nothing but their number is set.
            s.stats->tasks().tasks.resize(2);
            s.config = holder->MakeComponent<GameConfig>();
            s.config->superVipEnabled = true;
            s.config->isVipPurchaseEnabled = true;
            // A super-VIP sale that runs for as long as the picture is taken.
            if (Network::ServerTime::time() == 0) Network::ServerTime::Initialize(1'700'000'000);
            auto sale = std::make_shared<Config::SuperVipSaleConfig>();
            // The sale ends an hour after the current server time. That is why the clock is
            // started above when it still reads 0.
            sale->finishTime = Network::ServerTime::time() + 3600;
            Config::ModulesConfig::instance().Setup();
            // The lookup may give null, and the panel is then built without the sale.
            if (auto* module = Config::ModulesConfig::instance().GetModule<Config::SuperVipSaleConfig>()) module->Setup(sale, true);
            // The controller gets the stats and is initialized only after the sale has been set
            // up, so the sale is already in place by then.
            s.vip.SetupDependencies(s.stats, nullptr);
            s.vip.Initialize();
            // Gathers the addresses of the parts made above. The struct itself is local, but what
            // it points to belongs to the static state or to the scene object.
            Widgets::ButtonPanelServices services;
            services.playerStats = s.stats;
            services.gameConfig = s.config;
            services.vipController = &s.vip;
            services.vorlPassController = &s.pass;
            services.datingRoutesController = &s.routes;
            auto* panel = made[0]->FindComponent<Widgets::RoomButtonPanel>();
            std::vector<Widgets::AButtonElementView*> views;
            made[0]->FindComponentsInChildren(views, true);
            // Each view is told its panel before the facade is built from the same list, so the
            // first UpdateButtons runs on views that are connected.
            for (auto* v : views) v->SetupButtonPanel(panel);
            s.provider = std::make_unique<Widgets::ButtonPanelElementDataProvider>(services);
            s.facade = std::make_unique<Widgets::ButtonElementViewsFacade>(views, s.provider.get(), services);
            s.facade->UpdateButtons();
            // Sets three messages through the provider's data and not on the button itself, after
            // the facade is in place.
            if (auto data = s.provider->GetButtonsData<MessagesButtonElementData>()) data->UpdateMessagesCount(3);
            panel->ActivateButton(Widgets::ButtonTypes::multipleGifts);
            panel->SetupVipButtonType();
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("DigitalClock", Clock())
VORL_WIDGET_SAMPLE("FlyingPrizes", Prizes())
VORL_WIDGET_SAMPLE("FlyingLeaguePoints", LeaguePoints())
VORL_WIDGET_SAMPLE("RoomButtonPanel", Panel())

}  // namespace Vorl::UI::GallerySamples
