#pragma once
// The sandbox's profiles and the social lists around them: a full profile for every player it
// knows (the own player, the table's seats, its named players, whose names and texts include
// hostile ones), the visits, the own guests and another player's, the black list's profiles,
// photo uploads with moderation answers, complaints, support tickets, the about-me and facts
// saves and the settings saves. As strict as a server: an unknown player, a visit to oneself, a
// peek at a player who does not allow it, an upload without its file, a save of a name that is
// too long or of an age below the minimum are refused.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct PlayerWorld;

struct ProfileWorld {
  // Full profiles of the world's other players by user id.
  std::map<uint64_t, nlohmann::json> players;
  // Cards of players the world knows elsewhere (the table's seats); a full profile is made from one.
  std::function<std::optional<nlohmann::json>(uint64_t)> findCard;
  // The own visitors, newest first: {"user", "time", "count", "isAnonymous"}.
  nlohmann::json guests = nlohmann::json::array();
  // Visits the client reported, in order.
  std::vector<uint64_t> visits;
  // Photo uploads: the ones left before "limit", and the names the accepted ones came under.
  int photoUploadsLeft = 5;
  std::vector<std::string> uploadedPhotos;
  // What moderation makes of the next uploads, one entry an upload; with none left an upload is
  // accepted. kRefusedUpload is answered "rejected". A face-checked upload is moderated a moment
  // later ("moderation.photo" through `push`): accepted, saved with the face refused for
  // kFaceRefusedUpload, or never answered for kUnmoderatedUpload.
  static constexpr const char* kRefusedUpload = "refused";
  static constexpr const char* kFaceRefusedUpload = "faceRefused";
  static constexpr const char* kUnmoderatedUpload = "unmoderated";
  std::deque<std::string> nextUploads;
  // The face-check flag of each upload ("true"/"false", empty when missing), and the social
  // network photos saved as the profile photo (the links as sent).
  std::vector<std::string> faceChecks;
  std::vector<nlohmann::json> editedPhotos;
  // The players a complaint about is answered `result` false (already reported, say): not kept.
  std::vector<uint64_t> complaintsRefusedAbout;
  // What the client sent.
  std::vector<nlohmann::json> complaints;
  std::vector<nlohmann::json> tickets;
  std::vector<std::string> ticketLogs;  // the names of the attached files
  std::vector<nlohmann::json> settingsSaves;
  std::vector<nlohmann::json> meSaves;
  int accountDeletions = 0;
  // The anonymous-visit modes the client chose, in order.
  std::vector<int> guestPrivacySaves;
  // The about-me saves ({"text", "isGenerated"}), the generation requests as sent, the skips and
  // the facts saves (each the list sent).
  std::vector<nlohmann::json> aboutSaves;
  std::vector<nlohmann::json> aboutGenerations;
  int aboutSkips = 0;
  std::vector<nlohmann::json> factsSaves;
  // Generations left, and the Unix second from which the server grants more.
  int aboutAttempts = 3;
  uint64_t aboutNextGenerationTs = 0;
  int maxAboutLength = 500;
  // The rules of a save.
  int maxNameLength = 20;
  // Where the world sends its pushes (the session socket, after a moment); without one the
  // moderator and the generator stay silent and a test delivers their verdicts itself. With one,
  // an about text or a fact answer holding `refusedTextMarker` is refused, any other accepted, and
  // each generation request is answered by a proposal.
  std::function<void(const std::string& method, const nlohmann::json& data)> push;
  std::string refusedTextMarker = "refuse";
  // The own admirers top: {"profile", "place", "points"}, best first.
  nlohmann::json admirers = nlohmann::json::array();
  // While set, these paths answer an error status.
  std::vector<std::string> failing;

  static ProfileWorld Generate(const std::string& contentBase);
};

// Answers the profile paths; `player` is the signed-in player's world (its profile, contacts and
// black list), both kept by reference so that tests may change them.
void InstallProfileRoutes(Sandbox& server, ProfileWorld& world, PlayerWorld& player);

}  // namespace sandbox
