// Gallery samples of the lobby's header: the pills as a player sees them mid-season, and the
// same bar with league results, a newcomer's greyed club league and the seasonal event.
#include "core/utils/text/DateTime.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "gallery/WidgetShowcase.h"
#include "net/backend/ServerTime.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestStatPanel.h"
#include "progress/leagues/StatPanels.h"
#include "shop/offers/SalesController.h"
#include "shop/payments/CoinsPanel.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/Gallery.h"
#include "ui/lobby/top/TopPanel.h"
#include "net/records/RelationshipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/config/ModulesConfig.h"
#include "shop/offers/SalesSliderController.h"
#include "net/records/GoodsRecords.h"
#include "net/records/ProductType.h"
#include "ui/lobby/components/BonusesStatHudPanel.h"
#include "ui/lobby/components/EffectsPanel.h"
#include "ui/lobby/widgets/LobbyButtons.h"
#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/lobby/widgets/ProfilePanel.h"
#include "ui/lobby/widgets/SaleSlides.h"
#include "ui/lobby/widgets/StoryLobbyWidgets.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/lobby/widgets/VorlPassLobbyWidget.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::UI::GallerySamples {
namespace {

// No content server in the gallery: the cups are drawn as emoji in their place.
void Cup(ValuePanelWithTimer* panel, const char* emoji) {
  // This has to be the first step: the checks below read _leftImage, which is bound by this call.
  panel->HideLeftImage(false);  // binds the picture part
  if (panel->_leftImage && panel->_leftImage->rawImage()) {
    panel->_leftImage->rawImage()->SetSprite(std::string("emoji:") + emoji);
    // The opacity is set along with the sprite, so the emoji is visible whatever opacity the
    // picture had before.
    panel->_leftImage->rawImage()->SetAlpha(1);
  }
}

// Finds a named child's component and accepts a null root. A missing root or child gives null, so
// callers test a single pointer.
template <class T>
T* Part(engine::SceneObject* root, const char* name) {
  engine::SceneObject* o = root ? root->FindChild(name) : nullptr;
  return o ? o->FindComponent<T>() : nullptr;
}

// Puts the end one second into the past, so the countdown has run out, and then hides the timer
// part if there is one.
void HideTimer(ValuePanelWithTimer* panel) {
  panel->SetEndTime(Vorl::Widgets::TimerBase::Now().AddSeconds(-1));
  if (panel->_timerComponent) panel->_timerComponent->Show(false);
}

// The panels check the sales and the event again once they start: the sample's state is theirs.
void Controllers(bool results) {
  // LobbyControllers keeps the addresses of these two, so they are static and outlive the call.
  // Both versions of the bar share them, and the version set up last decides their state.
  static Vorl::SalesController sales;
  static Vorl::EventContestController event;
  // The doubled league is active only in the ordinary version, which matches the SetShining call
  // in Fill.
  sales.x2League.isActive = !results;
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  // Six days are 518400 seconds, counted from server time. Fill gives the event panel the same six
  // days, so the panel and the module settings agree.
  const uint64_t endTime = Vorl::Network::ServerTime::time() + 6 * 86400;
  // The event module is switched on only in the results version. Its settings are JSON text, put
  // together from a raw string with the end time inserted as a number.
  modules.UpdateModules({{"event_contest", results, {R"({"name":"Sweets","type":4,"endTime":)" + std::to_string(endTime) + "}"}}});
  // The controllers are published last, once the sales flag and the event module have been set.
  LobbyControllers::Get().sales = &sales;
  LobbyControllers::Get().eventContest = &event;
}

// Sets up one bar in either of two versions. The controllers come first, because the panels
// consult them again after they start and would otherwise replace what is written here.
void Fill(engine::SceneObject* root, bool results) {
  Controllers(results);
  auto* coins = Part<Vorl::CoinsPanel>(root, "_coinsPanel");
  auto* league = Part<Vorl::LeagueStatPanelWithSuperVip>(root, "_leaguePanel");
  auto* club = Part<Vorl::ClubLeagueStatPanel>(root, "_clubLeaguePanel");
  auto* contest = Part<Vorl::ContestStatPanel>(root, "_contestPanel");
  auto* event = Part<Vorl::EventContestStatPanel>(root, "_eventcontestPanel");
  // All five panels are required. If one is missing, none of them is filled, though the
  // controllers have already been changed.
  if (!coins || !league || !club || !contest || !event) return;
  const auto now = Vorl::Widgets::TimerBase::Now();
  coins->SetValue(results ? 98'400 : 1'250);
  league->SetValue(312);
  Cup(league, results ? "🥈" : "🥇");
  league->SetDisabled(false);
  league->SetAdditionalInfo(results ? "Results" : "");
  // With results there is nothing left to count down, so the timer is hidden. Otherwise the season
  // has 172800 + 18000 = 190800 seconds left, or 2 days 5 hours.
  if (results) HideTimer(league);
  else league->SetEndTime(now.AddSeconds(2 * 86400 + 5 * 3600));
  league->SetShining(!results);
  // In the results version the club league has no score, is disabled, reads "Unavailable" and has
  // no timer. In the ordinary version it shows 1840 with 3 h 20 min left.
  club->SetValue(results ? 0 : 1'840);
  Cup(club, "🛡️");
  club->SetDisabled(results);
  club->SetAdditionalInfo(results ? "Unavailable" : "");
  if (results) HideTimer(club);
  else club->SetEndTime(now.AddSeconds(3 * 3600 + 20 * 60));
  // Contest and event take turns: the contest shows in the ordinary version, the event in the
  // results version. Both are filled either way, so the hidden one holds valid values too.
  contest->sceneObject()->SetActive(!results);
  contest->SetValue(57);
  Cup(contest, "🏅");
  contest->SetDisabled(false);
  contest->SetAdditionalInfo("");
  contest->SetEndTime(now.AddSeconds(40 * 60));
  event->SetActive(results);
  event->SetValue(36);
  Cup(event, "🍬");
  event->SetDisabled(false);
  event->SetAdditionalInfo("");
  event->SetEndTime(now.AddSeconds(6 * 86400));
}

// The flag is captured by value, because the setup function runs after this call has returned.
WidgetSample Bar(bool results) {
  return {results ? "Top panel: results and event" : "Top panel",
          {"Widgets/hdpi/TopPanel"},
          [results](const std::vector<engine::SceneObject*>& made) { Fill(made[0], results); }};
}

WidgetSample Cards() {
  return {"Lobby competition cards",
          {"Widgets/hdpi/LeagueLobbyWidget", "Widgets/hdpi/ContestLobbyWidget", "Widgets/hdpi/ClubLeagueLobbyWidget"},
          [](const std::vector<engine::SceneObject*>& made) {
            const auto now = Vorl::Widgets::TimerBase::Now();
            // Each of the three cards is tested separately, so a missing widget leaves the other
            // two in place. The league has 2 days 3 hours left, while the contest is put straight
            // into its results state with no end time.
            if (auto* league = made[0]->FindComponent<LeagueLobbyWidget>()) {
              league->Initialize("", "Silver league", now.AddSeconds(2 * 86400 + 3 * 3600));
              league->SetX2Active(true);
            }
            if (auto* contest = made[1]->FindComponent<ContestLobbyWidget>()) contest->InitializeResultsState("", "Reward");
            if (auto* club = made[2]->FindComponent<ClubLeagueLobbyWidget>()) {
              // The club card is first initialized as a running competition with five hours left,
              // then changed to the unavailable state. The later calls must stay after Initialize
              // so that it cannot undo them.
              club->Initialize("", "Club league", now.AddSeconds(5 * 3600));
              club->UpdateAdditionalInfo("Unavailable", "Join a clan to play");
              club->SetActive(false);
            }
          }};
}

WidgetSample Pass(VpWidgetState state) {
  return {state == VpWidgetState::reward ? "Season pass: reward" : "Season pass: ending soon",
          {"Widgets/hdpi/VorlPassLobbyWidget"},
          [state](const std::vector<engine::SceneObject*>& made) {
            auto* pass = made[0]->FindComponent<VorlPassLobbyWidget>();
            if (!pass) return;
            // The widget is put into the standard state first, so the wanted state is reached by a
            // change of state, whatever state the prefab was in.
            pass->SetCurrentState(VpWidgetState::standard);
            pass->SetCurrentState(state);
            // Only the warning state is given an end time, 47 minutes or 2820 seconds from now.
            // The reward state sets no timer.
            if (state == VpWidgetState::warningTimerBlink && pass->_timer)
              pass->_timer->SetEndTime(Vorl::Widgets::TimerBase::Now().AddSeconds(47 * 60));
          }};
}

WidgetSample Buttons() {
  return {"Lobby buttons", {"Widgets/hdpi/LobbyButtons"}, [](const std::vector<engine::SceneObject*>& made) {
            // Each button is looked up by name and tested separately, so the sample still works
            // with a prefab that has only some of them.
            if (auto* contacts = Part<ContactsLobbyButton>(made[0], "_contactsButton")) contacts->SetCount(3);
            if (auto* inventory = Part<InventoryLobbyButton>(made[0], "_inventoryButton")) {
              // The end, 2 h 15 min from now, is set before the timer is shown, so the timer does
              // not appear with an old value.
              inventory->SetEndTime(Vorl::Widgets::TimerBase::Now().AddSeconds(2 * 3600 + 15 * 60));
              inventory->SetShowTimer(true);
            }
            if (auto* vip = Part<VipLobbyButton>(made[0], "_vipButton")) vip->SetShowSticker(true);
            if (auto* wedding = Part<WeddingLobbyButton>(made[0], "_weddingButton"))
              wedding->SetupWeddingState(Vorl::Config::WeddingState::ProposalReceived);
          }};
}

WidgetSample Profile() {
  return {"Profile panel", {"Widgets/hdpi/ProfilePanel"}, [](const std::vector<engine::SceneObject*>& made) {
            // The panel reads the player state when it starts: the sample's player is put there.
            auto* stats = engine::Scene::FindFirstOfType<Vorl::PlayerStats>(true);
            // A player is created only when the scene has none. The bonus counts sample does the
            // same, so both can work on one player; this one writes the name and two counts, the
            // other the products.
            if (!stats) stats = engine::SceneObject::Create("SamplePlayer")->MakeComponent<Vorl::PlayerStats>();
            stats->profile().firstName = "Robin";
            stats->profile().vorlesCount = 312;
            stats->profile().giftsCount = 48;
            if (auto* panel = made[0]->FindComponent<ProfilePanel>()) panel->Initialize();
          }};
}

WidgetSample Slides() {
  return {"Sale slides", {"Widgets/hdpi/SaleSlidesScroll"}, [](const std::vector<engine::SceneObject*>& made) {
            // LobbyControllers keeps a pointer to the slider controller, so it is static. Each run
            // initializes it again with a new list of two slides.
            static Vorl::SalesSliderController slider;
            slider.Initialize(std::make_shared<Vorl::Config::SaleSlidesConfig>(
                "", std::vector<Vorl::Config::SaleSlide>{{"coins", "", "Coins x2 this weekend"}, {"vorl_pass", "", "Vorl Pass"}}));
            LobbyControllers::Get().salesSlider = &slider;
            if (auto* scroll = made[0]->FindComponent<SaleSlidesScroll>()) {
              // The stage lays the strip out after this runs: clipping now would hide every page.
              if (scroll->pager()) scroll->pager()->enableClipping = false;
              // The widget is given no slides as an argument, so the controller has to be filled
              // and published before this call.
              scroll->Initialize();
              // Only the first slide gets a timer, of 26 hours, which is more than a full day; the
              // second shows a slide without one. The test covers a strip that made no items.
              if (!scroll->items().empty()) scroll->items()[0]->SetEndTimer(Vorl::Widgets::TimerBase::Now().AddSeconds(26 * 3600));
            }
          }};
}

WidgetSample StoryCards() {
  return {"Story cards", {"Widgets/hdpi/DatingRoutesLobbyWidget", "Widgets/hdpi/SaveTheGirlLobbyWidget"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Only the first card is changed, with a title and its alert icon. The second stays as
            // its prefab made it.
            if (auto* title = made[0]->FindChild("_titleText")) title->FindComponent<engine::Text>()->SetText("Mira is waiting for you");
            if (auto* alert = made[0]->FindChild("_alertIcon")) alert->SetActive(true);
          }};
}

WidgetSample TopButtons(bool relations) {
  return {relations ? "Top buttons with relations" : "Lobby top buttons", {"Widgets/hdpi/LobbyTopPanelButtonsPanel"},
          [relations](const std::vector<engine::SceneObject*>& made) {
            auto* panel = made[0]->FindComponent<LobbyTopPanelButtonsPanel>();
            if (!panel) return;
            // The flag goes to the panel and also decides below whether the relations button gets
            // its count of 2. The callback is empty, so a press is accepted but leads nowhere in
            // the gallery.
            panel->Initialize(nullptr, [](LobbyTopPanelButtonsPanel::ButtonType) {}, relations);
            if (relations && panel->_relationsButton) panel->_relationsButton->SetCount(2);
          }};
}

WidgetSample Effects() {
  return {"Effect prizes", {"Widgets/hdpi/EffectsPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* panel = made[0]->FindComponent<EffectsPanel>();
            if (!panel) return;
            Vorl::EffectsList list;
            // Each list starts with one default item whose fields are then set by name. The first
            // effect lasts three days, 259200 seconds; the second keeps its default duration.
            list.roomEnterEffects = {Vorl::EffectItem{}};
            list.roomEnterEffects[0].effectId = 3;
            list.roomEnterEffects[0].duration = 3 * 86400;
            list.moveToCenterEffects = {Vorl::EffectItem{}};
            list.moveToCenterEffects[0].effectId = 5;
            // Runs after both lists are filled and before the panel reads them, so it sees the
            // final items.
            list.CheckTypes();
            panel->InitializeEffects(list);
          }};
}

WidgetSample Bonuses() {
  return {"Room bonus counts", {"Widgets/hdpi/BonusesStatHudPanel"}, [](const std::vector<engine::SceneObject*>& made) {
            auto* stats = engine::Scene::FindFirstOfType<Vorl::PlayerStats>(true);
            if (!stats) stats = engine::SceneObject::Create("SamplePlayer")->MakeComponent<Vorl::PlayerStats>();
            // Replaces the whole product list, so no products from an earlier state remain. The
            // counts have one, two and four digits, which shows how the labels cope with different
            // widths.
            stats->profile().products = {{Vorl::ProductType::Chance, 12}, {Vorl::ProductType::Kick, 3}, {Vorl::ProductType::WheelOfFortune, 1500}};
            // The counts are read when the panel is enabled.
            made[0]->SetActive(false);
            // The object is switched off first because enabling one that is already on would
            // change nothing, and the new counts would not be read.
            made[0]->SetActive(true);
          }};
}

}  // namespace

// TopButtons, Pass and Bar are each registered twice with a different argument, and each variant
// has its own key. The argument is fixed here, so a further variant needs another line.
VORL_WIDGET_SAMPLE("LobbyButtons", Buttons())
VORL_WIDGET_SAMPLE("LobbyTopButtons", TopButtons(false))
VORL_WIDGET_SAMPLE("LobbyTopButtonsRelations", TopButtons(true))
VORL_WIDGET_SAMPLE("EffectPrizes", Effects())
VORL_WIDGET_SAMPLE("RoomBonusCounts", Bonuses())
VORL_WIDGET_SAMPLE("ProfilePanel", Profile())
VORL_WIDGET_SAMPLE("SaleSlides", Slides())
VORL_WIDGET_SAMPLE("StoryLobbyCards", StoryCards())
VORL_WIDGET_SAMPLE("LobbyCompetitionWidgets", Cards())
VORL_WIDGET_SAMPLE("VorlPassLobbyWidgetReward", Pass(VpWidgetState::reward))
VORL_WIDGET_SAMPLE("VorlPassLobbyWidgetWarning", Pass(VpWidgetState::warningTimerBlink))
VORL_WIDGET_SAMPLE("TopPanel", Bar(false))
VORL_WIDGET_SAMPLE("TopPanelResults", Bar(true))

}  // namespace Vorl::UI::GallerySamples
