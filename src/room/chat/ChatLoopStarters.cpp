/*
 * Posts timed lines into an open room's chat: adverts, promotions and a music reminder. StartLoop
 * ends the previous routine, tests whether there is anything to show and hands a member coroutine
 * to the routine host through Run. The coroutine then alternates between waiting and calling the
 * chat view, which is held weakly and asked for again after each wait, because it may be gone by
 * then. What may be promoted is settled in the constructor; the advert and music conditions are
 * tested at StartLoop.
 */
#include "room/chat/ChatLoopStarters.h"

#include <algorithm>
#include <random>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "net/records/RoomMusicRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "net/backend/ServerTime.h"
#include "room/chat/RoomChatView.h"
#include "room/game/RoomState.h"
#include "shop/offers/Advertising.h"

namespace Vorl::Chat {

using Merovint::Utils::CoroutinesHost;

namespace {
// In seconds: advert and promotion lines come about 60, 660 and 1260 seconds after the start.
constexpr double kFirstShow = 60;
constexpr double kRepeat = 600;
GameConfig* Config() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
}  // namespace

BaseChatLoopStarter::BaseChatLoopStarter(RoomChatView* chatView) {
  if (chatView) _chatView = chatView->weak<RoomChatView>();
}

// The coroutines run on the host but use this object's members, so they have to stop before it
// goes.
BaseChatLoopStarter::~BaseChatLoopStarter() { StopLoop(); }

void BaseChatLoopStarter::StopLoop() {
  if (!_chatLoopRoutine.empty()) CoroutinesHost::StopCoroutine(_chatLoopRoutine);
  _chatLoopRoutine = {};
}

bool BaseChatLoopStarter::isRunning() const { return !_chatLoopRoutine.empty() && _chatLoopRoutine.IsRunning(); }

// Overwrites the handle, so StopLoop must come first: a loop still running under the old handle
// could no longer be stopped from here.
void BaseChatLoopStarter::Run(engine::Routine routine) { _chatLoopRoutine = CoroutinesHost::StartCoroutine(std::move(routine)); }

engine::Routine BaseChatLoopStarter::Wait(double seconds) {
  // A zero or negative wait would turn the loop into a spin within one frame.
  if (seconds <= 0) co_await engine::NextFrame();
  else co_await engine::WaitSeconds{static_cast<float>(seconds)};
}

// ---- Adverts

void ChatAdsLoopStarter::StartLoop() {
  StopLoop();
  auto* ads = engine::Scene::FindFirstOfType<Advertising>(true);
  // Tested once per start, not on later rounds.
  if (ads && ads->IsAdPointActive("room_chat")) Run(Loop());
}

engine::Routine ChatAdsLoopStarter::Loop() {
  co_await Wait(kFirstShow);
  while (true) {
    if (RoomChatView* view = chat()) view->ShowAdsChatMessage();
    co_await Wait(kRepeat);
  }
}

// ---- Promotions

MultiChatLoopStarter::MultiChatLoopStarter(RoomChatView* chatView) : BaseChatLoopStarter(chatView) {
  GameConfig* config = Config();
  if (!config) return;
  auto link = config->linkChatMessageConfig();
  isShowLinkMsgPossible = config->linkChatMessageEnabled() && link && link->isNeedShow;
  PlayerStats* stats = PlayerStats::Current();
  // Missing player stats count as not having the status, so the promotion stays possible.
  isShowSuperVipPossible = config->superVipEnabled && config->superVipConfig && !(stats && stats->profile().isSuperVip);
  // Only to a player who has not bought this season's premium pass.
  auto pass = config->vorlPassConfig();
  isShowVPPossible = config->vorlPassEnabled() && pass && !(pass->seasonInfo && pass->seasonInfo->premium);
  isShowSpeakersRoomPossible = config->speakersRoomEnabled() && config->speakersRoomConfig();
  auto vip = config->vipSystemConfig();
  isShowVipSystemMsgPossible = config->vipSystemEnabled() && vip && vip->isShowPromoMsg;
  // Each event takes the view as an argument rather than capturing it, so none can hold on to a
  // view that has gone.
  if (isShowLinkMsgPossible) _showEvents.push_back([](RoomChatView& v) { v.ShowLinkChatMessage(); });
  if (isShowSuperVipPossible) _showEvents.push_back([](RoomChatView& v) { v.ShowSVipChatMessage(); });
  if (isShowVPPossible) _showEvents.push_back([](RoomChatView& v) { v.ShowVorlPassChatMessage(); });
  if (isShowSpeakersRoomPossible) _showEvents.push_back([](RoomChatView& v) { v.ShowGoToSpeakersRoomChatMessage(); });
  if (isShowVipSystemMsgPossible) _showEvents.push_back([](RoomChatView& v) { v.ShowVipSystemChatMessage(); });
}

void MultiChatLoopStarter::StartLoop() {
  StopLoop();
  if (!_showEvents.empty()) Run(Loop());
}

void MultiChatLoopStarter::ShuffleShowMethods() {
  static std::mt19937 random{std::random_device{}()};
  std::shuffle(_showEvents.begin(), _showEvents.end(), random);
}

void MultiChatLoopStarter::ShowMethod() {
  if (_showEvents.empty()) return;
  _showIndex %= _showEvents.size();
  if (RoomChatView* view = chat()) _showEvents[_showIndex](*view);
  // Moves on even when the view is gone. With three events the index runs 0, 1, 2, 0.
  _showIndex = (_showIndex + 1) % _showEvents.size();
}

engine::Routine MultiChatLoopStarter::Loop() {
  // Every start gets a new order, but _showIndex carries on from where the last run left it.
  ShuffleShowMethods();
  co_await Wait(kFirstShow);
  // The link line, when possible, opens the run; it is also in _showEvents, so the rotation shows
  // it again in its turn.
  if (isShowLinkMsgPossible) {
    if (RoomChatView* view = chat()) view->ShowLinkChatMessage();
  } else {
    ShowMethod();
  }
  co_await Wait(kRepeat);
  while (true) {
    ShowMethod();
    co_await Wait(kRepeat);
  }
}

// ---- Room music

RoomMusicChatLoopStarter::RoomMusicChatLoopStarter(RoomChatView* chatView)
    : BaseChatLoopStarter(chatView) {
  if (auto music = GameConfig::ModuleConfig<Config::RoomMusicConfig>()) _serverInterval = music->adminMessageDisplayInterval;
}

bool RoomMusicChatLoopStarter::isNeedToShow() const {
  auto music = GameConfig::ModuleConfig<Config::RoomMusicConfig>();
  const bool enabled = GameConfig::ModuleEnabled<Config::RoomMusicConfig>() && music && music->isMusicEnabled;
  const bool musicRoom = RoomState::hasInstance() && RoomState::readOnly()->isMusicRoom();
  // An interval of zero switches the reminder off; in the loop it would make each new end time
  // already due and post a line every frame.
  return enabled && musicRoom && music->adminMessageDisplayInterval != 0;
}

void RoomMusicChatLoopStarter::StartLoop() {
  StopLoop();
  if (isNeedToShow()) Run(Loop());
}

engine::Routine RoomMusicChatLoopStarter::Loop() {
  co_await Wait(START_INTERVAL);
  while (true) {
    uint64_t end = 0;
    try {
      // std::stoull throws on text that is no number or is too large; such a value counts as 0,
      // like a missing one.
      end = std::stoull(engine::Preferences::GetString(kPrefsKey, "0"));
    } catch (...) {
      end = 0;
    }
    // The end time is stored, so a restarted loop waits out the rest. With an interval of 1800 and
    // a line shown at 1000, the end is 2800; a loop that looks again at 1360 shows nothing and
    // waits 1440 seconds.
    if (Network::ServerTime::GetDurationByEndTime(end) <= 0) {
      end = Network::ServerTime::realtimeSinceStartup() + _serverInterval;
      if (RoomChatView* view = chat())
        view->ShowRoomMusicChatMessage(LocalizationData::instance().GetString(
                                           "ostrel_room_music_admin_message_text",
                                           "Try new sound: 5000+ tracks, genres and search are already in the game!"),
                                       STAT_VAL);
      engine::Preferences::SetString(kPrefsKey, std::to_string(end));
    }
    co_await Wait(Network::ServerTime::GetDurationByEndTime(end));
  }
}

}  // namespace Vorl::Chat
