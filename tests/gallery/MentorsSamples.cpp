// The mentors' two screens: the mentor's page with the sandbox's first wards (a reward, tags,
// markup in a name) and with the welcome; the free mentor's summary and its languages.
#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "gallery/GalleryRecords.h"
#include "net/records/MastersRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/ShortProfile.h"
#include "net/records/StoryEventContestRecords.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/FreeMentorsScreen.h"
#include "progress/mentors/MentorsScreen.h"
#include "progress/mentors/MentorsService.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {

namespace {
// Prepares the mentors' and the free mentors' screens from one boolean, which is written into the
// module settings and, for the mentors' screen, also decides whether wards are added.
// MentorsRecord makes a fresh game on each call and points this weak pointer at it, so the samples
// fill the services of the latest game made. They don't keep it alive: once its owner lets go, the
// lock fails and only the module settings are applied.
std::weak_ptr<Game> mentorsGalleryGame;

std::shared_ptr<Game> MentorsRecord() {
  auto game = std::make_shared<Game>();
  mentorsGalleryGame = game;
  return game;
}

void MentorsModules(bool mentor) {
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // The flag is spliced in as a bare JSON word, so true gives
  // {"isFreeMentor":true,"languageList":[...]}, a boolean and not a string.
  const std::string free = std::string(R"({"isFreeMentor":)") + (mentor ? "true" : "false") +
                           R"(,"languageList":["en","ru","de","tr"],"activeLanguageList":["en"]})";
  registry.UpdateModules({{"free_mentor", true, {free}}, {"mentors", true, {R"({"statisticsData":{"newWardsAmount":2,"maxConditions":3}})"}}});
}

// Holds the same 2 and 3 as the "mentors" module's JSON above; a change to one has to be made in
// the other to keep them equal.
std::shared_ptr<Config::MentorsConfig> MentorsConfigSample() {
  auto config = std::make_shared<Config::MentorsConfig>();
  config->statisticsData = std::make_shared<Config::MentorStats>();
  config->statisticsData->newWardsAmount = 2;
  config->statisticsData->maxConditions = 3;
  return config;
}

std::vector<Network::WardStatData> GalleryWards() {
  const char* names[] = {"Ward Anna", "<b>Bold</b> Ward", "Tom 🐯", "Mia"};
  std::vector<Network::WardStatData> wards;
  // The bound must match the four names, since each is read by index.
  for (int i = 0; i < 4; ++i) {
    Network::WardStatData ward;
    ward.isNew = i == 1;
    ward.profile = std::make_shared<ShortProfile>();
    ward.profile->userId = 8101 + static_cast<uint64_t>(i);
    ward.profile->firstName = names[i];
    ward.profile->age = 19 + i;
    ward.description = "Played " + std::to_string(i + 2) + " days";
    // With i from 0 to 3 this gives 0, 1, 2 and 3, so the wards cover every step up to the
    // maxConditions of 3 used in the settings.
    ward.completedConditions = i % 4;
    ward.leagueLevel = 1 + i;
    ward.rewardAmount = i == 0 ? 30 : 0;
    // This assignment replaces the whole list, so the extra tags of the second and third wards
    // have to be pushed after it.
    ward.wardTags = {{WardTagType::PointsToTargetLeague, "2 000 points to <i>Gold</i>"}};
    if (i == 1) ward.wardTags.push_back({WardTagType::New, "New"});
    if (i == 2) ward.wardTags.push_back({WardTagType::DailyInactive, "Away 3 days"});
    wards.push_back(std::move(ward));
  }
  return wards;
}

std::any MentorsScreenSample(bool mentor) {
  MentorsModules(mentor);
  if (auto game = mentorsGalleryGame.lock(); game && game->mentorsService) {
    game->mentorsService->SetupDependencies(nullptr);
    game->mentorsService->Initialize(MentorsConfigSample());
    // Without the flag the service still gets its settings, but no wards.
    if (mentor) game->mentorsService->AddWardsData(GalleryWards(), 3);
  }
  return std::any();
}

std::any FreeMentorsScreenSample(bool mentor) {
  MentorsModules(mentor);
  if (auto game = mentorsGalleryGame.lock(); game && game->freeMentorsController) {
    game->freeMentorsController->backendConnection = nullptr;
    auto stats = std::make_shared<Network::FreeMentorsGetStatsResponse>();
    stats->totalWardsCount = 15;
    stats->newWardsCount = 4;
    stats->activeWardsCount = 9;
    // The four condition counts add up to the total: 3 + 4 + 5 + 3 = 15. Keep the sum when
    // changing one of them.
    stats->noConditionsPassed = 3;
    stats->oneConditionPassed = 4;
    stats->twoConditionsPassed = 5;
    stats->threeConditionsPassed = 3;
    stats->rewardCoinsAmount = 150;
    // The summary is set for both values of the flag; the two samples differ only in the module's
    // isFreeMentor.
    game->freeMentorsController->mentorsCurrentData = stats;
  }
  return std::any();
}
}  // namespace

VORL_GALLERY_RECORD(MentorsScreen, "wards", MentorsRecord)
VORL_GALLERY_RECORD(MentorsScreen, "welcome", MentorsRecord)
VORL_GALLERY_SAMPLE(MentorsScreen, "wards", [] { return MentorsScreenSample(true); })
VORL_GALLERY_SAMPLE(MentorsScreen, "welcome", [] { return MentorsScreenSample(false); })
VORL_GALLERY_RECORD(FreeMentorsScreen, "mentor", MentorsRecord)
VORL_GALLERY_RECORD(FreeMentorsScreen, "welcome", MentorsRecord)
VORL_GALLERY_SAMPLE(FreeMentorsScreen, "mentor", [] { return FreeMentorsScreenSample(true); })
VORL_GALLERY_SAMPLE(FreeMentorsScreen, "welcome", [] { return FreeMentorsScreenSample(false); })

}  // namespace Vorl::UI::GallerySamples
