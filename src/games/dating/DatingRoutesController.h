#pragma once
// The dating routes' single entry: every query looks its answer up in the live "dating_routes"
// record (a module update replaces the whole state at once), the commands change that record in
// place, the purchases wait for the server's word, and the seven pushes of the routes are applied
// to the record and told to the views through plain events. Initialize is repeatable and starts
// afresh; a disabled module listens to nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "data/config/IHintInfoProvider.h"
#include "engine/loop/Routine.h"
#include "net/records/DatingRecords.h"

namespace Vorl {

class IStatisticService;
class ISpeakersRoomExit;
class ProfileReadOnly;
class PlayerStats;
class DatingRoutesNetService;
namespace Network {
class BackendConnection;
namespace Events {
struct DatingRoutesQuestCompleted;
struct DatingRoutesAllCompleted;
struct DatingRoutesRefreshModule;
struct DatingRoutesQuestProgressEvent;
struct DatingRoutesPhotoShow;
struct DatingRoutesProgressBarReward;
struct DatingRoutesDisabled;
}  // namespace Events
}  // namespace Network
namespace Config {
struct DatingRoutesConfig;
struct DatingRoutesLocation;
struct DatingRoutesGirl;
struct DatingRoutesDialog;
struct DatingRoutesQuest;
struct DatingRoutesQuestProgress;
struct DatingRoutesSceneInfo;
struct DatingRoutesPhoto;
}  // namespace Config

// The quests' kinds, as the record names them.
struct DatingRoutesQuestType {
  static constexpr const char* vorl = "vorl";
  static constexpr const char* increaseChanceCount = "increase_chance_count";
  static constexpr const char* gift = "gift";
  static constexpr const char* winLeague = "win_league";
  static constexpr const char* getFreeVorlPassReward = "get_free_vorl_pass_reward";
  static constexpr const char* completeTutorial = "complete_tutorial";
  static constexpr const char* roomChatMessages = "room_chat_messages";
  static constexpr const char* privateChatMessages = "private_chat_messages";
  static constexpr const char* increaseLeaguePoints = "increase_league_points";
  static constexpr const char* tasksWithUser = "tasks_with_user";
  static constexpr const char* finish = "finish";
};
// Who speaks a line or a scene.
struct DatingRoutesActorsType {
  static constexpr const char* me = "me";
  static constexpr const char* meWoman = "me_woman";
  static constexpr const char* narrator = "narrator";
  static constexpr const char* none = "none";
};
// The scene id that ends a location's intro.
struct DatingRoutesSceneInfoType {
  static constexpr const char* main = "main";
};

// The room's screen rectangle that the gallery photo's appearance flies from.
struct DatingRoutesAnimationRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool set = false;
};

class DatingRoutesController : public IHintInfoProvider {
 public:
  DatingRoutesController();
  ~DatingRoutesController() override;

  static constexpr const char* kNewPhotosKey = "datingRouteNewPhotos";
  // Where the signed-in account keeps its new photos (kNewPhotosKey with its user id): each account
  // sees only its own marks. Empty while nobody is signed in, when nothing is new.
  static std::string NewPhotosKey();
  // The completed quests after which the story edition reports the tutorial done.
  static constexpr int questCountsForSendStats = 2;

  // `speakersRoomExit` leaves the voice room when the story calls the player back; none in tests
  // without voice rooms.
  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         IStatisticService* statisticService, ISpeakersRoomExit* speakersRoomExit = nullptr);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  IStatisticService* statisticService() const { return _statisticService; }
  DatingRoutesNetService* netService() const { return _netService.get(); }

  // `datingRoutesDisabled` runs when the server turns the routes off (it clears the module).
  void Initialize(std::function<void()> datingRoutesDisabled);
  void Clear();
  // How often Initialize ran, and whether the last one listens.
  size_t initializeCount = 0;
  bool initialized = false;

  // ---- IHintInfoProvider
  const Config::IHintInfo* hintInfo() const override;
  std::string GetStatisticPlc() const override;
  bool isActive() const override;

  // ---- Queries: looked up in the live record; a missing piece answers null, false or 0.
  std::shared_ptr<Config::DatingRoutesConfig> config() const;
  bool CheckOpenDatingRoutesScene() const;
  Config::DatingRoutesLocation* GetCurrentLocation() const;
  Config::DatingRoutesGirl* GetCurrentGirl() const;
  Config::DatingRoutesDialog* GetCurrentDialog() const;
  Config::DatingRoutesQuest* GetActiveQuest() const;
  Config::DatingRoutesQuestProgress* GetCurrentQuestProgress() const;
  Config::DatingRoutesDialog* GetTargetDialog() const;
  Config::DatingRoutesSceneInfo* GetCurrentIntroScene() const;
  Config::DatingRoutesSceneInfo* GetIntroSceneById(const std::string& id) const;
  bool HasCurrentDialog() const { return GetCurrentDialog() != nullptr; }
  bool IsMainScene() const;
  int32_t GetAvailableDialogsCount() const;
  bool IsShowComingSoonGirl() const;
  bool IsNeedShowHintOnDialogButton() const;
  Config::DatingRoutesLocation* GetCurrentTargetLocation() const;
  int32_t GetCompletedQuestCount() const;
  bool IsNoCheckingMoney() const;
  bool CheckShowDsShortShop(const ProfileReadOnly& profile) const;
  std::vector<uint32_t> GetGiftDsShortShopConfig() const;
  std::string GetCategoryForOpenShop() const;
  bool CheckVorlPassInDatingRoutesActive() const;
  static std::string GetColorByAnswerId(int answerId, bool isLast);
  static bool IsNewDatingRoutesPhoto(const std::string& photoId);
  // A picture address filled from the record's templates, kept only when it is one of the content
  // hosts' and climbs no folder; otherwise logged (as `who`'s) and none.
  static std::string ContentAddress(const std::string& url, const char* who);
  const DatingRoutesAnimationRect& GetAnimationRt() const { return _customAnimationTransform; }

  // ---- Commands
  void SetCurrentDialog(Config::DatingRoutesGirl& girl, const Config::DatingRoutesDialog& dialog);
  void SetTargetDialog(Config::DatingRoutesGirl& girl, const Config::DatingRoutesDialog& dialog);
  void ClearCurrentDialog(Config::DatingRoutesGirl& girl, bool isSilence);
  void SetCurrentLocationById(const std::string& locationId);
  void UnlockLocation(Config::DatingRoutesLocation& location);
  // Purchases: nothing changes here before the server's answer, and the balance arrives with the
  // answer's status. A purchase of a kind already in flight is not sent again.
  void BuyLocation();
  void BuyDialog();
  void BuySkipQuest();
  void BuyPhoto(const std::string& photoId);
  bool IsBuying() const { return _buysInFlight != 0; }
  void SendLineShown(const Config::DatingRoutesLineParameters& lineParameters);
  void SendCompleteIntroScene(const std::string& targetSceneId);
  void CompleteClientQuest();
  // The screen tutorial's end, sent without waiting for an answer.
  void SendScreenTutorialComplete();
  void CheckLocalPushNotifications() const;
  // The quest's completion in the newer look, for the current character.
  void ShowQuestCompleteDialog(int32_t energyAmount);
  // The way back to the story from a completion notice, for this session only.
  std::function<void(bool leaveSpeakersRoom, bool alwaysShowScreen)> ReturnToStoryAction();
  static constexpr const char* kFromQuestAccept = "from_quest_accept";
  void TryHideGiftShop() const;
  void SetExitRoomToDatingRoutesAction(std::function<void()> action) { exitRoomToDatingRoutesAction = std::move(action); }
  void ExitRoomToDatingRoutes() const {
    if (exitRoomToDatingRoutesAction) exitRoomToDatingRoutesAction();
  }
  void SetAnimationRt(const DatingRoutesAnimationRect& rect) { _customAnimationTransform = rect; }
  static void AddNewDatingRoutesPhoto(const std::string& photoId);
  static void RemoveNewDatingRoutesPhoto(const std::string& photoId);

  // ---- Events for the views (onQuestCompleted, with the photo id, is the provider's)
  Utils::Event<> onIntroSceneChange;
  Utils::Event<> onDialogClear;
  Utils::Event<std::string> onPhotoReceived;
  Utils::Event<> onAllCompleted;
  Utils::Event<> onQuestProgressChange;
  Utils::Event<> onProgressBarRewardReceived;
  // The server's bar reward ("datingRoutes.rewards"): each reward product its count times the
  // event's count, once; the testers' reward command runs it with an empty event.
  void OnProgressBarRewards(const Network::Events::DatingRoutesProgressBarReward& event);
  Utils::Event<> onRedrawScene;
  Utils::Event<> onRedrawCurrentLine;

  // Leaves the room when a quest takes the player to the dating routes; set and cleared by the room screen.
  std::function<void()> exitRoomToDatingRoutesAction;
  bool verboseLogging = true;

 private:
  void OnQuestCompleted(const Network::Events::DatingRoutesQuestCompleted& event);
  void OnAllCompleted(const Network::Events::DatingRoutesAllCompleted& event);
  void OnRefreshModule(const Network::Events::DatingRoutesRefreshModule& event);
  void OnQuestProgress(const Network::Events::DatingRoutesQuestProgressEvent& event);
  void OnDatingRoutesPhotoShow(const Network::Events::DatingRoutesPhotoShow& event);
  void OnDatingRoutesDisabled(const Network::Events::DatingRoutesDisabled& event);
  using BuyRequest = std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)>;
  // One purchase of kind `bit`: the request, then `onBought` only when the server said yes.
  engine::Routine BuyRoutine(int bit, std::string name, BuyRequest request, std::function<void()> onBought);
  engine::Routine RefreshModuleRoutine();
  engine::Routine IntroSceneRoutine(std::string targetSceneId, std::string locationId);
  // Starts `routine` for purchase kind `bit` unless one of that kind is in flight.
  bool TryStartBuy(int bit, engine::Routine routine);

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  IStatisticService* _statisticService = nullptr;
  ISpeakersRoomExit* _speakersRoomExit = nullptr;
  std::unique_ptr<DatingRoutesNetService> _netService;
  std::function<void()> _datingRoutesDisabled;
  DatingRoutesAnimationRect _customAnimationTransform;
  // One bit per purchase kind in flight.
  int _buysInFlight = 0;
  // Replaced at Clear: an answer of an earlier session finds its token gone and changes nothing.
  std::shared_ptr<char> _session = std::make_shared<char>(0);
};

}  // namespace Vorl
