/*
 * Reads the contest standing from JSON and turns contest prizes into goods with an end time. An
 * update parses the members into temporaries first and then moves over those that were read, so a
 * missing member keeps its earlier value. The read-only views point into the standing and do not
 * copy it.
 */
#include "data/player/ContestStats.h"

#include "core/mapping/RecordImpl.h"

#include "core/mapping/RecordReader.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/DateUtils.h"
#include "net/backend/UrlRequest.h"

namespace Vorl {

namespace {
ExpiredGood GoodFrom(const std::string& id, Artifact::Type type, int64_t duration, int32_t level) {
  Artifact artifact;
  artifact.id = id;
  artifact.type = type;
  ExpiredGood good(artifact);
  good.level = level > 0 ? static_cast<uint32_t>(level) : 0;
  // A negative duration gives the end -1 instead of a time; otherwise 3600 at time 1000000 gives
  // 1003600.
  good.finishTime =
      duration < 0 ? -1 : static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) + duration;
  return good;
}
}  // namespace

// Hides the base check and extends it: a frame counts here by its presence, even with id 0, which
// GetAllGoods() leaves out.
bool ContestPrizes::isEmpty() const {
  return Basic::Prizes::isEmpty() && collectionGifts.empty() && hats.empty() && icons.empty() && !frame;
}

std::vector<ExpiredGood> ContestPrizes::GetAllGoods() const {
  std::vector<ExpiredGood> goods;
  if (frame && frame->id != 0)
    goods.push_back(GoodFrom(std::to_string(frame->id), Artifact::Type::Frames, frame->duration, frame->level));
  for (const auto& hat : hats) goods.push_back(GoodFrom(hat.id, Artifact::Type::Hats, hat.duration, hat.level));
  for (const auto& icon : icons)
    goods.push_back(GoodFrom(std::to_string(icon.id), Artifact::Type::Icons, icon.duration, icon.level));
  return goods;
}

bool Contest::isActive() const {
  return Utils::DateUtils::ConvertToDateTime(finishTime) > Utils::DateTime::Now();
}

bool ContestStats::UpdateFromJson(const std::string& json, std::string* error) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // Only text that does not parse fails the update; a root that is no object, such as [], has no
  // members to find and returns true with nothing changed.
  if (auto e = parser.parse(json).get(root)) {
    if (error) *error = std::string("Invalid JSON: ") + simdjson::error_message(e);
    return false;
  }
  std::shared_ptr<Contest> newContest;
  std::vector<ContestUser> newUsers;
  std::vector<ContestReward> newRewards;
  // A bad value costs only itself: it is logged and left out, the rest applies. A member that
  // is not even of its kind changes nothing.
  auto read = [&](const char* key, auto& into) {
    simdjson::dom::element member;
    // An absent key is not logged; it just leaves the old value in place.
    if (root[key].get(member)) return false;
    std::vector<Records::ReadError> faults;
    const size_t count = Records::ReadJsonElement(member, into, faults);
    return Network::UrlRequestDetail::LogReadErrors(faults, count, key);
  };
  const bool hasContest = read("contest", newContest);
  const bool hasUsers = read("users", newUsers);
  const bool hasRewards = read("rewards", newRewards);
  if (hasContest) contest = std::move(newContest);
  if (hasUsers) {
    users = std::move(newUsers);
    // Runs once the users are in their final list; an entry may lack its profile.
    for (auto& u : users)
      if (u.user) u.user->OnDeserialized();
  }
  if (hasRewards) rewards = std::move(newRewards);
  return true;
}

std::vector<ContestUserReadOnly> ContestStatsReadOnly::users() const {
  std::vector<ContestUserReadOnly> views;
  views.reserve(_stats->users.size());
  // Each view keeps the address of the stored element, hence the loop by reference; the views hold
  // only until the list of users is next replaced.
  for (const auto& u : _stats->users) views.emplace_back(u);
  return views;
}

VORL_RECORD_IMPL(ContestHats, ContestIcons, ContestFrame, ContestPrizes, Contest, ContestUser, ContestReward)

}  // namespace Vorl
