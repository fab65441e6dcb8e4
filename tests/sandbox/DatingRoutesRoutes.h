#pragma once
// The sandbox's dating routes: the live "dating_routes" record (two locations, the second paid;
// two characters of three dialogs, one of them paid, with answers that give points, one paid and
// one for an advert; three intro scenes before the main one, one locked, one of two animations;
// the flirt-points bar; photos of every status), a "vorl" quest and a "tasks_with_user" quest, and
// the "game_onboarding" module with its partner candidates. Purchases are charged in the sandbox's
// balance (Answer::StatusMoney) and change the record only when paid.
//   api/datingRoutes/buyLocation        a notPaid location the balance pays: available, current
//   api/datingRoutes/buyPaidDialogue    a notPaid dialog the balance pays: available
//   api/datingRoutes/BuyPhoto           a notPaid photo the balance pays: unlocked ("result")
//   api/datingRoutes/buySkipQuest       completes the current quest for kSkipQuestPrice
//   api/datingRoutes/dialogLineComplete the line's points on the bar; a line that ends its dialog
//                                       starts the dialog's quest
//   api/datingRoutes/sceneIntroComplete the location moves to the scene after the one named
//   api/datingRoutes/setTutorialCompleted the record's dsScreenTutorial cleared
//   api/datingRoutes/clientQuestProgress, setPhotoAvailable   kept
//   api/smartOptions/getModuleByType    "dating_routes" and "game_onboarding" from this world;
//                                       other types go to the handler installed before
//   api/gameOnboarding/getUsersForQuest, selectUserForQuest, selectQuest
// Every request is kept (Sandbox::RequestsTo).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

constexpr long long kDatingLocationPrice = 300;
constexpr long long kDatingDialogPrice = 50;
constexpr long long kDatingPhotoPrice = 30;
constexpr long long kSkipQuestPrice = 40;

struct DatingRoutesWorld {
  // The module's parameters, as the options carry them and the routes change them.
  nlohmann::json record;
  // The "game_onboarding" module's parameters.
  nlohmann::json onboarding;
  // The partners the server proposes for the "tasks_with_user" quest.
  nlohmann::json candidates = nlohmann::json::array();
  uint64_t ownUserId = 0;
  // Told each partner the server accepted for the "tasks_with_user" quest (her card).
  std::function<void(const nlohmann::json&)> onPartnerSelected;
  // The next partner chosen has just left her table (a journey's "sandbox/dating/partner-away"):
  // that one choice is refused, as a server refuses a partner who is not there.
  bool partnerAwayOnce = false;

  static DatingRoutesWorld Generate(const std::string& contentBase, uint64_t ownUserId);
  // The character, dialog or photo of that id in the record; null when there is none.
  nlohmann::json* Location(const std::string& id);
  nlohmann::json* Girl(const std::string& location, const std::string& girl);
  nlohmann::json* Dialog(const std::string& location, const std::string& girl, const std::string& dialog);
  nlohmann::json* Photo(const std::string& photoId);
  // The dialog in progress (the current location's current character's) and its quest.
  nlohmann::json* CurrentDialog();
  nlohmann::json* ActiveQuest();
  // A module entry {"type", "enabled", "parameters"} of this world's record.
  nlohmann::json Module() const;
  // Mira's first dialog done and her second, the "tasks_with_user" one, played: its quest runs.
  void StartAtPartnerQuest();
  // The screen tutorial still to be shown, the park on its main scene, and a photo just earned
  // (unlocked) that the screen opens by itself once.
  void StartWithScreenTutorial();
  // The restaurant's intro asks for the player's name, then the age, then a photo: three scenes
  // whose quests link to the profile changes, before the main scene.
  void StartWithProfileScenes();
};

void InstallDatingRoutesRoutes(Sandbox& server, SessionSocket& socket, DatingRoutesWorld& world);
// Puts the world's two modules into an options snapshot, switched on.
void PutDatingRoutesIntoOptions(nlohmann::ordered_json& snapshot, const DatingRoutesWorld& world);
// The player got a vorl in a room: a "vorl" quest moves one step ("datingRoutes.questProgress") and
// at its last completes ("datingRoutes.questCompleted" with its photo). False when no vorl quest runs.
bool DatingRoutesPlayerGotVorl(SessionSocket& socket, DatingRoutesWorld& world);
// Completes the active quest as the server does: the dialog completed, the next one of the
// character started, the photo unlocked; then the push.
void DatingRoutesCompleteQuest(SessionSocket& socket, DatingRoutesWorld& world, bool silence = false);

}  // namespace sandbox
