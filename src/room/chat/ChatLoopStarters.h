#pragma once
// The timed loops that add lines no player wrote while a room is open: an advert line, a rotation
// of promotion lines, and a room-music reminder in music rooms. Each runs on the app-wide routine
// host from StartLoop until StopLoop (or the next StartLoop); every wait is at least a frame long.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl::Chat {

class RoomChatView;

class BaseChatLoopStarter {
 public:
  explicit BaseChatLoopStarter(RoomChatView* chatView);
  virtual ~BaseChatLoopStarter();
  virtual void StartLoop() = 0;
  void StopLoop();
  bool isRunning() const;

 protected:
  void Run(engine::Routine routine);
  // Waits this many seconds, never less than one frame.
  static engine::Routine Wait(double seconds);
  RoomChatView* chat() const { return _chatView.get(); }
  engine::Weak<RoomChatView> _chatView;
  engine::RoutineHandle _chatLoopRoutine;
};

class ChatAdsLoopStarter : public BaseChatLoopStarter {
 public:
  using BaseChatLoopStarter::BaseChatLoopStarter;
  void StartLoop() override;

 private:
  engine::Routine Loop();
};

class MultiChatLoopStarter : public BaseChatLoopStarter {
 public:
  explicit MultiChatLoopStarter(RoomChatView* chatView);
  void StartLoop() override;
  void ShuffleShowMethods();
  void ShowMethod();
  bool isShowLinkMsgPossible = false;
  bool isShowSuperVipPossible = false;
  bool isShowVPPossible = false;
  bool isShowSpeakersRoomPossible = false;
  bool isShowVipSystemMsgPossible = false;
  size_t showEventsCount() const { return _showEvents.size(); }

 private:
  engine::Routine Loop();
  std::vector<std::function<void(RoomChatView&)>> _showEvents;
  size_t _showIndex = 0;
};

class RoomMusicChatLoopStarter : public BaseChatLoopStarter {
 public:
  static constexpr double START_INTERVAL = 60;
  static constexpr const char* STAT_VAL = "room_music_admin_message_show";
  static constexpr const char* kPrefsKey = "roomMusicShowChatAdminMessageTimeLeft";
  explicit RoomMusicChatLoopStarter(RoomChatView* chatView);
  void StartLoop() override;
  bool isNeedToShow() const;

 private:
  engine::Routine Loop();
  uint64_t _serverInterval = 0;
};

}  // namespace Vorl::Chat
