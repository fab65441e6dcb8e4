#pragma once
// The dating-route quest hints at the table: while the current quest lists a hint type, a bubble
// points at the control the player needs at the moment it is useful (a seat, the yes button, the
// bottle, the shop's gift, the chat), each shown hint reported to the statistics. The delayed
// hints are routines this controller owns: a quest completed or the room gone stops them all.

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "room/screen/ARoomHintController.h"
#include "room/screen/RoomHintRoomEvents.h"

namespace Vorl::Room {
class IPlayerSlot;
class PlayerSlot;
class RectTransformHelper;
class RoomScreenView;
}  // namespace Vorl::Room

namespace Vorl::Widgets {
class PopupColorWithText;
enum class PopupColor;
}  // namespace Vorl::Widgets

namespace engine {
class RectTransform;
}

namespace Vorl {


class RoomHintController : public Room::ARoomHintController {
 public:
  ~RoomHintController() override;
  // `isTriggerEvent`: the room was entered already, so the entry's hints start at once.
  void Initialize(Room::RoomScreenView* view, Widgets::PopupColorWithText* popupColorWithText, IHintInfoProvider* provider,
                  Room::RectTransformHelper* rectTransformHelper, bool isTriggerEvent);
  // Stops the hints and forgets the room and every subscription.
  void Clear() override;
  // The seat the player card shows, for the card's own hints.
  void SetPlayerSlotInHud();
  // Stops every pending hint and hides the bubble.
  void HideAndStopAllHints() override;

  // ---- Room events
  void OnRoomEnter();
  void OnRoundStarted();
  void OnSpinEnd();
  void OnChanceTimeout();
  void OnMutualVorl();
  void OnGiftShopShown();
  void OnTryToSendGift();

  bool isInitialized() const { return _view != nullptr; }
  bool isTriggerEvent() const { return _isTriggerEvent; }
  bool isSubscribed() const { return _roomEvents.subscribed(); }
  IHintInfoProvider* provider() const { return _hintInfoProvider; }
  Room::RectTransformHelper* rectTransformHelper() const { return _rectTransformHelper; }
  Room::IPlayerSlot* playerSlotInHud() const { return _playerSlotInHud; }
  Widgets::PopupColorWithText* popupColorWithText() const { return _popupColorWithText; }
  bool leagueHintShown() const { return _isLeagueHintShown; }
  int pendingHints() const;
  // The statistic values of the bubbles shown, in order.
  const std::vector<std::string>& shownHints() const { return _shownHints; }

 private:
  struct HintLook;
  void StartHint(const std::string& hintType, float delay, HintLook look, bool isRoomChat = false);
  engine::Routine DelayedHint(std::string hintType, float delay, HintLook look, bool isRoomChat);
  void ShowHint(const HintLook& look);
  void StopHint(const std::string& hintType);
  // The seat a gift or a message hint points at: a tutorial player first (unless only the other
  // gender is wanted), otherwise a seat of the other gender picked at random; none without one.
  Room::PlayerSlot* FindTargetSlot(bool tutorialPlayerFirst);
  void Unsubscribe();

  Room::RoomScreenView* _view = nullptr;
  Widgets::PopupColorWithText* _popupColorWithText = nullptr;
  Room::RectTransformHelper* _rectTransformHelper = nullptr;
  Room::IPlayerSlot* _playerSlotInHud = nullptr;
  RoomHintRoomEvents _roomEvents;
  IHintInfoProvider* _subscribedProvider = nullptr;
  uint64_t _questCompletedToken = 0;
  int _mutualVorlToken = 0;
  std::map<std::string, engine::RoutineHandle> _routines;
  std::mt19937 _random{std::random_device{}()};
  std::shared_ptr<char> _life = std::make_shared<char>(0);
  bool _isTriggerEvent = false;
  bool _isLeagueHintShown = false;
  std::vector<std::string> _shownHints;
};

}  // namespace Vorl
