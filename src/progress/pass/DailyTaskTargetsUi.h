#pragma once
// Where a task's go-to button leads: the task's target text names a screen, a room, a shop or a
// dialog as words joined by "." (the first word chooses; the shop reads the later ones).

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vorl {

struct ProgressCollaborators;
class IDailyTask;
class Profile;

class DailyTaskTargetsUi {
 public:
  static constexpr const char* room = "room";
  static constexpr const char* todRoom = "tod_room";
  static constexpr const char* league = "leagues";
  static constexpr const char* contest = "events";
  static constexpr const char* pets = "pets";
  static constexpr const char* clan = "clan";
  static constexpr const char* album = "albums";
  static constexpr const char* vorlPass = "vorlPass";
  static constexpr const char* shop = "shop";
  static constexpr const char* daitingGoals = "dating_goals";
  static constexpr const char* collection = "collection";
  static constexpr const char* gift = "gift";
  static constexpr const char* self = "self";
  static constexpr const char* any = "any";
  static constexpr const char* clanLeague = "clan_league";
  static constexpr const char* speakerRoom = "speaker_room";
  static constexpr const char* topRoom = "top_room";
  static constexpr const char* bankDialog = "bank_dialog";
  static constexpr const char* dialogsScreen = "dialogs_screen";
  static constexpr const char* carromBets = "carrom_bets";
  static constexpr const char* personalMessage = "personal_message";
  static constexpr const char* kPlace = "fromDailyTask";

  // `profile`: whom the task is about (the player, a ward, a conversation partner); may be null.
  static void OpenTargetUi(const IDailyTask& task, const Profile* profile);
  static void OpenTargetUi(const std::string& targetUi, const std::vector<int32_t>& giftList, const Profile* profile);
  // The target as the task lists' statistics name it: "carrom_bets.daily" reads
  // "carrom_bets_daily"; empty without a task or its data.
  static std::string StatisticReference(const IDailyTask* task);
  // The room screen's "leave the room without changing screen", kept while the room shows.
  static void SetExitRoomAction(std::function<void()> action);
  static void ExitRoom();

 private:
  static void OpenShop(const std::vector<std::string>& words, const std::vector<int32_t>& giftList, const Profile* profile,
                       const std::string& plc);
  // A truth-or-dare room, through its introduction the first time; nothing while a room is shown.
  static void TryOpenToDRoomScreen();
  static void TryOpenScreen(const std::string& screenName, std::any parameter);
  static void TryOpenScreenWithLoadingScreen(const std::string& screenName, std::any parameter);
};

}  // namespace Vorl
