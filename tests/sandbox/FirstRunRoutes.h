#pragma once
// The sandbox's answers to the dating-app styled first run, from a generated flow and a generated
// set of players sitting in rooms:
//   pre_login/get            (InstallFirstRunPrelogin only) the options world's answer with "questions"
//   api/dating/answer        success; every answer is kept in `answers`
//   api/dating/getRoomUsers  the first `count` of `roomUsers` (query "count")
//   api/room/chooseRoom      success when the room and the chosen player sit together, else an error
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct FirstRunWorld {
  // The flow under the pre-login key "questions".
  nlohmann::json questions;
  // Matched players: {"profile": short profile, "roomId", "matchPercent"}.
  std::vector<nlohmann::json> roomUsers;
  // Received page answers, in order: {"stepId", "stepName", "buttonId", "eventType", "optionDetails", "userId", "deviceId"}.
  std::vector<nlohmann::json> answers;
  // Faults a test asks for.
  bool roomUsersFail = false;
  bool chooseRoomRefused = false;
  // The pre-login answer's "isMdLogin": the backend asks for the device account, which the client
  // then keeps as the provider it signed in with last, and the sign-in page signs in with it at
  // once. A backend that sends a sign-in page leaves the choice to the player, so it is off.
  bool deviceAccountLogin = false;

  // A flow touching every page kind once, in step order: 1 single-button, 2 simple-info, 3 review,
  // 4 custom-buttons (choosing backgrounds of 5 and 6), 5 and 6 two-button, 7 multi-button, 8 name
  // popup, 9 sign-in, 10 info, 11 universal, 12 matched players (grid); and `players` room users.
  static FirstRunWorld Generate(int players = 6);
  // Puts a photo-verification popup (a face-checked upload, its buttons 0 save, 1 skip, 2 back)
  // after the sign-in as step 10; the pages after it move one step on (11 info, 12 universal,
  // 13 matched players).
  void AddPhotoVerification();
  // The answers of one event type ("started", "finished"), as (stepId, buttonId) pairs.
  std::vector<std::pair<int, int>> AnswersOf(const std::string& eventType) const;
};

// Installs the three first-run routes and points the flow's pictures and the players' photos at
// the sandbox's content server; the world is kept by reference.
void InstallFirstRunRoutes(Sandbox& server, FirstRunWorld& world);
// Answers pre_login/get with the options world's pre-login data carrying the world's flow and,
// as `deviceAccountLogin` says, asking for the device account.
void InstallFirstRunPrelogin(Sandbox& server, FirstRunWorld& world);

}  // namespace sandbox
