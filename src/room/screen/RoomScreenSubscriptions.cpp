/*
 * Connects the room screen to the events of many feature controllers through one fixed table. Each
 * entry pairs a lookup, which finds an event among the app's collaborators, with the handler to
 * run on the screen. MakeFeatureSubscriptions walks the table and keeps the undo function that
 * each registration returns; RemoveFeatureSubscriptions runs those undo functions. An entry whose
 * source is absent is passed over, so the others still work. A further event needs only a further
 * entry in MakeTable, since registering and removing both follow from it.
 */
#include "room/screen/RoomScreenSubscriptions.h"

#include <memory>
#include <string>

#include "room/screen/RoomCollaborators.h"
#include "data/player/PlayerStats.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/minigames/MiniGamesController.h"
#include "games/room_games/ToDController.h"
#include "games/story/SaveTheGirlController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/OffersController.h"
#include "progress/mentors/MastersController.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/WinStreakService.h"
#include "net/backend/BackendConnection.h"
#include "room/chat/TranslationService.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/framework/Openers.h"
#include "room/game/EntertainersController.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "shop/offers/SalesController.h"
#include "social/relations/RelationshipController.h"

namespace Vorl::Room {

namespace {

// Two overloads let VORL_SOURCE_EVENT treat a collaborator held as a bare pointer and one held as
// Utils::Owned alike: both come out as a plain pointer that can be tested for null.
template <class T>
T* Ptr(T* p) {
  return p;
}
// Only lends the pointer; the Owned in RoomCollaborators keeps the object.
template <class T>
T* Ptr(const Utils::Owned<T>& p) {
  return p.get();
}

// A row: `event(game)` finds the source's event (none without the source), `handler(screen, args)`
// is what the screen does with it.
template <class Find, class Handler>
RoomScreenSubscription Row(const char* name, Find find, Handler handler) {
  // Both functions below keep their own copy of `find` and run it at each call, so a table built
  // once still sees the collaborators as they are at that moment.
  RoomScreenSubscription row;
  row.name = name;
  // Tells a missing source from an idle one: nullopt means there is no event to ask, 0 means the
  // event exists but nobody listens to it.
  row.count = [find](const RoomCollaborators& game) -> std::optional<size_t> {
    auto* event = find(game);
    if (!event) return std::nullopt;
    return event->size();
  };
  row.subscribe = [find, handler](const RoomCollaborators& game, RoomScreen& screen) -> std::function<void()> {
    // The undo function returned below keeps this very pointer and does not look the event up
    // again, so it removes the id from the event that issued it.
    auto* event = find(game);
    if (!event) return {};
    // The screen is captured by reference, so the registration must be undone before the screen
    // goes away. The event's arguments are passed on behind the screen, which fixes the handler's
    // signature: an event carrying a user id needs a handler taking (RoomScreen&, uint64_t).
    const uint64_t id = event->Add([&screen, handler](const auto&... args) { handler(screen, args...); });
    // Guards the bare event pointer: once the collaborators' lifetime token has expired, the undo
    // function does nothing instead of reaching into a source that may be gone with them. The
    // sources must therefore live as long as the token.
    std::weak_ptr<char> life = game.lifetime;
    return [event, id, life] {
      if (!life.expired()) event->RemoveRegistration(id);
    };
  };
  return row;
}

// The source's event when the app holds the source.
#define VORL_SOURCE_EVENT(source, event) \
  [](const RoomCollaborators& g) { auto* s = Ptr(g.source); return s ? &s->event : nullptr; }

// This and the next three are shared handlers for events without arguments. They take the screen
// alone, so an event that carries a value cannot use them directly.
void Buttons(RoomScreen& screen) { screen.UpdateRoomButtons(); }
void Ads(RoomScreen& screen) { screen.OnDoubleRewardedChangeToDoubleDoubleRewardChange(); }
void Quests(RoomScreen& screen) { screen.OnChangedQuestCount(); }
// The view may be absent while the screen exists, so handlers that talk to the view test it first
// and drop the event otherwise.
void ActiveTask(RoomScreen& screen) {
  if (RoomScreenView* view = screen.roomScreenView()) view->OnChangeActiveTask();
}

// Builds the entries in the order in which they are later registered. Each name is the source
// followed by its event and serves as a label; the lookup does not use it.
std::vector<RoomScreenSubscription> MakeTable() {
  std::vector<RoomScreenSubscription> t;
  t.push_back(Row("player.onTotalUnreadMessagesChanged", VORL_SOURCE_EVENT(playerStats, onTotalUnreadMessagesChanged),
                  [](RoomScreen& s) { s.OnTotalUnreadMessagesChanged(); }));
  t.push_back(Row("albums.onCollectedCollectionsUpdated", VORL_SOURCE_EVENT(albumsController, onCollectedCollectionsUpdated),
                  [](RoomScreen& s) {
                    if (auto* v = s.roomScreenView()) v->UpdateAlbumsCounter();
                  }));
  // Goes to the view's albums button directly, while the entry above refreshes only the counter.
  t.push_back(Row("albums.onDisabled", VORL_SOURCE_EVENT(albumsController, onDisabled), [](RoomScreen& s) {
    if (auto* v = s.roomScreenView()) v->UpdateAlbumsButton(false, false);
  }));
  // Two different sources end in the same handler, so a change in either the doubled reward or the
  // video's availability leads to the same refresh.
  t.push_back(Row("doubleRewardedChange.onDoubleRewardChange",
                  VORL_SOURCE_EVENT(doubleRewardedChangeController, onDoubleRewardChange), Ads));
  t.push_back(Row("rewardedVideoAvailability.onRewardedVideoChange",
                  VORL_SOURCE_EVENT(rewardedVideoAvailabilityController, onRewardedVideoChange), Ads));
  // The lambda's parameters repeat the event's arguments in order; if the event's signature
  // changes, this has to change with it.
  t.push_back(Row("vorlPass.onRequestedVpByMe", VORL_SOURCE_EVENT(vorlPassController, onRequestedVpByMe),
                  [](RoomScreen& s, uint64_t userId) { s.OnRequestedVpByMe(userId); }));
  t.push_back(Row("datingRoutes.onQuestProgressChange", VORL_SOURCE_EVENT(datingRoutesController, onQuestProgressChange),
                  [](RoomScreen& s) { s.DatingRoutesOnQuestProgressChange(); }));
  t.push_back(Row("datingRoutes.onQuestCompleted", VORL_SOURCE_EVENT(datingRoutesController, onQuestCompleted),
                  [](RoomScreen& s, const std::string& photoId) { s.DatingRoutesOnQuestComplete(photoId); }));
  t.push_back(Row("entertainers.onRoomLabelUpdated", VORL_SOURCE_EVENT(entertainersController, onRoomLabelUpdated),
                  [](RoomScreen& s, const std::string& text) { s.OnRoomLabelUpdated(text); }));
  t.push_back(Row("entertainers.onDeleteChatMessage", VORL_SOURCE_EVENT(entertainersController, onDeleteChatMessage),
                  [](RoomScreen& s, uint64_t userId, const std::string& text) { s.OnDeleteChatMessage(userId, text); }));
  t.push_back(Row("fruitRoulette.onJackpotWin", VORL_SOURCE_EVENT(fruitRouletteController, onJackpotWin),
                  [](RoomScreen& s, const FruitRouletteJackpotWin& win) { s.FruitRouletteOnJackpotWin(win); }));
  t.push_back(Row("fruitRoulette.onWinNotify", VORL_SOURCE_EVENT(fruitRouletteController, onWinNotify),
                  [](RoomScreen& s, const std::shared_ptr<ShortProfile>& winner, uint64_t amount) {
                    s.FruitRouletteOnWinNotify(winner, amount);
                  }));
  // The two states are taken as `const auto&`, so their types need not be spelled out here and are
  // passed through by reference.
  t.push_back(Row("relationship.onFlirtationStateChanged", VORL_SOURCE_EVENT(relationshipController, onFlirtationStateChanged),
                  [](RoomScreen& s, uint64_t userId, const auto& loveHouse, const auto& flirtation) {
                    s.OnFlirtationStateChanged(userId, loveHouse, flirtation);
                  }));
  // The macro pastes its second argument behind `s->`, so it can be a path through a nested
  // service. Only the controller is tested for null; the service getter has to return a reference,
  // because the address of its event is taken.
  t.push_back(Row("stg.onChangedQuestCount", VORL_SOURCE_EVENT(saveTheGirlController, dailyTaskStgService().onChangedQuestCount), Quests));
  t.push_back(Row("stg.onChangeActiveTask", VORL_SOURCE_EVENT(saveTheGirlController, dailyTaskStgService().onChangeActiveTask), ActiveTask));
  // A new active task goes to the view through ActiveTask, whereas mere progress on it only
  // refreshes the room's buttons. The hidden, truth-or-dare and multi-quest entries that have
  // these events are split the same way.
  t.push_back(Row("stg.onChangeActiveTaskProgress",
                  VORL_SOURCE_EVENT(saveTheGirlController, dailyTaskStgService().onChangeActiveTaskProgress), Buttons));
  t.push_back(Row("hiddenStg.onChangeActiveTask",
                  VORL_SOURCE_EVENT(saveTheGirlController, dailyTaskHiddenStgService().onChangeActiveTask), ActiveTask));
  t.push_back(Row("hiddenStg.onChangeActiveTaskProgress",
                  VORL_SOURCE_EVENT(saveTheGirlController, dailyTaskHiddenStgService().onChangeActiveTaskProgress), Buttons));
  t.push_back(Row("todTasks.onChangeActiveTask", VORL_SOURCE_EVENT(toDController, dailyTaskService.onChangeActiveTask), ActiveTask));
  t.push_back(Row("todTasks.onChangedQuestCount", VORL_SOURCE_EVENT(toDController, dailyTaskService.onChangedQuestCount), Quests));
  // The view is the receiver here, so the update is dropped when there is none; nothing stores it
  // for later.
  t.push_back(Row("masters.onPadawanQuestRoomStateUpdated",
                  VORL_SOURCE_EVENT(mastersController, dailyTaskMastersService.onPadawanQuestRoomStateUpdated),
                  [](RoomScreen& s, uint64_t padawanId, int icon) {
                    if (auto* v = s.roomScreenView()) v->OnPadawanQuestUpdated(padawanId, icon);
                  }));
  t.push_back(Row("todCompetition.onCompetitionStatusChanged",
                  VORL_SOURCE_EVENT(toDController, toDCompetitionService.onCompetitionStatusChanged), Buttons));
  t.push_back(Row("multiQuest.onChangeActiveQuest", VORL_SOURCE_EVENT(multiQuestService, onChangeActiveQuest), ActiveTask));
  t.push_back(Row("multiQuest.onChangeActiveQuestProgress", VORL_SOURCE_EVENT(multiQuestService, onChangeActiveQuestProgress), Buttons));
  t.push_back(Row("winStreak.onUpdated", VORL_SOURCE_EVENT(winStreakService, onUpdated), Buttons));
  t.push_back(Row("multiQuest.onChangedQuestCount", VORL_SOURCE_EVENT(multiQuestService, onChangedQuestCount), Quests));
  t.push_back(Row("translation.onAutoTranslationReceived", VORL_SOURCE_EVENT(translationService, onAutoTranslationReceived),
                  [](RoomScreen& s, const std::string& messageId, const std::string& text) { s.OnAutoTranslateReceived(messageId, text); }));
  t.push_back(Row("emoticons.onEmoticonShow", VORL_SOURCE_EVENT(emoticonsService, onEmoticonShow),
                  [](RoomScreen& s, uint64_t userId, int emoticonId, int roomId) { s.OnEmoticonShow(userId, emoticonId, roomId); }));
  // Both reward track events carry an int that the buttons do not need. Buttons takes no such
  // argument, hence the small lambdas that swallow it.
  t.push_back(Row("rewardTrack.onHasRewardUpdated", VORL_SOURCE_EVENT(rewardTrackService, onHasRewardUpdated),
                  [](RoomScreen& s, int) { s.UpdateRoomButtons(); }));
  t.push_back(Row("rewardTrack.onCompleted", VORL_SOURCE_EVENT(rewardTrackService, onCompleted),
                  [](RoomScreen& s, int) { s.UpdateRoomButtons(); }));
  // Leads to RoomScreen::OnOnboardingPartnerProgressReset, which ignores a null partner and looks
  // at the reason to decide whether to offer a new choice.
  t.push_back(Row("datingOnboarding.onProgressReset", VORL_SOURCE_EVENT(datingRoutesOnboardingService, onProgressReset),
                  [](RoomScreen& s, const std::shared_ptr<ShortProfile>& partner, int reason) {
                    s.OnOnboardingPartnerProgressReset(partner, reason);
                  }));
  // This entry and the next form a pair on one button: started shows it, completed hides it.
  t.push_back(Row("magicVorl.onStarted", VORL_SOURCE_EVENT(salesController, magicVorl.onStarted), [](RoomScreen& s) {
    if (auto* v = s.roomScreenView()) v->ShowMagicVorlButton();
  }));
  t.push_back(Row("magicVorl.onCompleted", VORL_SOURCE_EVENT(salesController, magicVorl.onCompleted), [](RoomScreen& s) {
    if (auto* v = s.roomScreenView()) v->HideMagicVorlButton();
  }));
  // Becoming available refreshes all the room's buttons, while the disabled event below hides just
  // the one button.
  t.push_back(Row("magicBoxes.initialized", VORL_SOURCE_EVENT(magicBoxesController, initialized), Buttons));
  t.push_back(Row("magicBoxes.magicboxesDisabled", VORL_SOURCE_EVENT(magicBoxesController, magicboxesDisabled), [](RoomScreen& s) {
    if (auto* v = s.roomScreenView()) v->HideMagicboxButton();
  }));
  t.push_back(Row("magicBoxes.leaguepassInitialized", VORL_SOURCE_EVENT(magicBoxesController, leaguepassInitialized), [](RoomScreen& s) {
    if (auto* v = s.roomScreenView()) v->InitializeLeaguepassButton();
  }));
  t.push_back(Row("magicBoxes.leaguepassDisabled", VORL_SOURCE_EVENT(magicBoxesController, leaguepassDisabled), [](RoomScreen& s) {
    if (auto* v = s.roomScreenView()) v->HideLeaguepassButton();
  }));
  t.push_back(Row("offers.onUpdateOffer", VORL_SOURCE_EVENT(offersController, onUpdateOffer), Buttons));
  t.push_back(Row("backend.onSessionSocketStarted", VORL_SOURCE_EVENT(backendConnection, onSessionSocketStarted),
                  [](RoomScreen& s) { s.OnSessionSocketStarted(); }));
  t.push_back(Row("tod.onAutoSubmit", VORL_SOURCE_EVENT(toDController, onAutoSubmit), [](RoomScreen& s) { s.OnTodAutoSubmit(); }));
  // The shop is not a collaborator itself but is found through the openers, so the macro does not
  // fit. If no shop is found while registering, this entry stays unconnected until the next
  // MakeFeatureSubscriptions.
  t.push_back(Row("giftShop.onCloseShop",
                  [](const RoomCollaborators& g) -> Utils::Event<>* {
                    GiftsAndCollectionsShop* shop = GiftsAndCollectionsShop::Of(g.openers).get();
                    return shop ? &shop->onCloseShop : nullptr;
                  },
                  [](RoomScreen& s) { s.OnGiftShopClosed(); }));
  // Two things can be missing here, the mini games controller and its "carrom" task service;
  // either one makes the lookup return null and the entry is skipped.
  t.push_back(Row("carromTasks.onChangedQuestCount",
                  [](const RoomCollaborators& g) -> Utils::Event<>* {
                    auto* tasks = g.miniGamesController ? g.miniGamesController->GetTaskServiceByType("carrom") : nullptr;
                    return tasks ? &tasks->onChangedQuestCount : nullptr;
                  },
                  [](RoomScreen& s) { s.OnMiniGameChangeTaskCountCompleted(); }));
  t.push_back(Row("carromTasks.onChangeActiveTask",
                  [](const RoomCollaborators& g) -> Utils::Event<>* {
                    auto* tasks = g.miniGamesController ? g.miniGamesController->GetTaskServiceByType("carrom") : nullptr;
                    return tasks ? &tasks->onChangeActiveTask : nullptr;
                  },
                  [](RoomScreen& s) {
                    if (RoomScreenView* view = s.roomScreenView()) view->OnReinitHintController();
                  }));
  return t;
}

}  // namespace

const std::vector<RoomScreenSubscription>& RoomScreenSubscriptions() {
  // Built at the first call and shared from then on, so references to the table stay valid for the
  // rest of the run.
  static const std::vector<RoomScreenSubscription> table = MakeTable();
  return table;
}

void RoomScreen::MakeFeatureSubscriptions() {
  // Comes before the test for the app: a repeated call cannot register handlers twice, and old
  // ones go even when there is no app to register with.
  RemoveFeatureSubscriptions();
  const RoomCollaborators* g = app();
  if (!g) return;
  // A missing source gives an empty function, which tests as false and is not stored. Without an
  // offersController, for example, "offers.onUpdateOffer" adds nothing and the loop goes on.
  for (const RoomScreenSubscription& row : RoomScreenSubscriptions())
    if (auto undo = row.subscribe(*g, *this)) _featureSubscriptions.push_back(std::move(undo));
}

void RoomScreen::RemoveFeatureSubscriptions() {
  // The list is moved out before any undo function runs, so the member is already empty should one
  // of them lead back here. The clear() makes that certain, as a moved-from vector has no
  // guaranteed content.
  auto undo = std::move(_featureSubscriptions);
  _featureSubscriptions.clear();
  for (auto& u : undo) u();
}

}  // namespace Vorl::Room
