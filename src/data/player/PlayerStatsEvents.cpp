// The push events the player state applies to itself.
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "net/records/RewardRecords.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "net/records/MessagesRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "net/records/TaskProgressEventsRecords.h"

namespace Vorl {

// ---- Push events

void PlayerStats::OnGiftsReceived(const Network::Events::GiftsReceived& e) {
  // One push can list several receivers, so only the entry with this player's user id is taken.
  // The search stops at the first match, and a push without such an entry changes nothing.
  auto receiver = std::find_if(e.receivers.begin(), e.receivers.end(),
                               [&](const GiftReceiver& r) { return r.receiverId == _profile->userId; });
  if (receiver == e.receivers.end()) return;
  // A pack may come without goods; it is skipped and the packs after it are still added.
  for (const auto& pack : receiver->gifts)
    if (pack.goods) _inventory->AddExpiredGood(*pack.goods);
}

void PlayerStats::OnPlayerInventoryActivated(const Network::Events::InventoryActivated& e) {
  // The user id is passed on without a check here, unlike in OnGiftsReceived, so the called method
  // is the one that learns whose inventory changed. A push without goods is dropped.
  if (e.goods) OnInventoryActivated(e.userId, *e.goods);
}

void PlayerStats::OnPlayerInventoryDeactivated(const Network::Events::InventoryDeactivated& e) {
  OnInventoryDeactivated(e.userId, e.type);
}

void PlayerStats::OnTaskProgressChanged(const Network::Events::TaskProgress& e) {
  // The first subtask is only read when there is one.
  std::string line = "On task progress changed: ";
  // With a first subtask at 3 of 10 and an unfinished task the line reads "On task progress
  // changed: 3 10 False". With no subtasks it goes straight to the flag, and front() on an empty
  // list would be undefined.
  if (!e.subtasks.empty())
    line += std::to_string(e.subtasks.front().count) + " " + std::to_string(e.subtasks.front().total) + " ";
  line += e.isFinished ? "True" : "False";
  Logg::DebugLog(line);
  // The log shows just the first subtask, but the task store gets the whole list.
  _tasks->UpdateTask(e.taskId, e.subtasks, e.isFinished);
}

void PlayerStats::OnContestPointsChanged(const Network::Events::ContestPoints& e) {
  // Pushes about other users are dropped, so their points do not land in this profile.
  if (e.userId == _profile->userId) _profile->contestPoints.SetRemote(e.contestPoints);
}

void PlayerStats::OnTourPointsChanged(const Network::Events::RoomUpdateLeaguePoints& e) {
  // The check comes before both writes, so the tour points and the total points change together or
  // not at all.
  if (e.userId != _profile->userId) return;
  _profile->tourPoints.SetRemote(e.tourPoints);
  _profile->points = e.points;
}

void PlayerStats::OnLeagueChanged(const Network::Events::LeagueReward& e) {
  // A reward without league data leaves the league as it was. OnLeagueUpdate treats the same
  // absence differently.
  if (e.leagueData) _league->Populate(*e.leagueData);
}

void PlayerStats::OnLeagueUpdate(const Network::Events::LeagueUpdate& e) {
  // A new league round starts here: the tour points are reset before the new standing is filled
  // in.
  _profile->ResetTourPoints();
  // Missing league data means a default League, so the old standing does not survive the update.
  _league->Populate(e.leagueData ? *e.leagueData : League());
  // Cups are indexed from zero while league ids start at one: league 3 adds one cup at index 2. Id
  // 0 is left out, as subtracting one would give no usable index.
  if (e.leagueData && e.leagueData->leagueId != 0) _profile->AddLeagueCup(e.leagueData->leagueId - 1, 1);
  // Runs last, when the league and the cups already hold their new values.
  PlayerConfigSource::Current().CheckLeaguesReward();
}

void PlayerStats::OnPrizesReceived(const Network::Events::PrizesReceived& e) {
  // The products, goods and gifts are granted for good: unlike in AddPrizesBasic, no undo is
  // collected from these calls.
  for (const auto& p : e.products) AddProduct(p.type, p.count);
  for (const auto& good : e.goods) _inventory->AddExpiredGood(good);
  for (const auto& pack : e.gifts) {
    // A gift is pushed as an id and a count, and its description comes from the config. An id the
    // config does not know is logged and skipped, and the remaining packs are still added.
    if (const Config::Gift* gift = PlayerConfigSource::Current().FindGift(pack.giftId))
      _profile->AddGifts(*gift, static_cast<int32_t>(pack.count), 0, nullptr);
    else Logg::LogError("Cant add received prizes gift: " + std::to_string(pack.giftId) + " - not found in config");
  }
}

void PlayerStats::OnInventoryReceived(const Network::Events::InventoryReceived& e) {
  if (!e.item) return;
  Artifact artifact;
  artifact.id = e.item->id;
  const std::string& t = e.item->type;
  // Singular and plural spellings lead to the same type, so "hat" and "hats" both give Hats.
  // Whatever is neither a hat nor an icon becomes Frames, so a further kind of item needs its own
  // branch before that last one.
  artifact.type = (t == "hat" || t == "hats")     ? Artifact::Type::Hats
                  : (t == "icon" || t == "icons") ? Artifact::Type::Icons
                                                  : Artifact::Type::Frames;
  _inventory->AddExpiredGood(ExpiredGood(artifact));
}

// The pushed list replaces the old one as a whole; nothing is merged.
void PlayerStats::OnAdPointsUpdate(const Network::Events::AdPointsUpdate& e) { adPointsAvailable = e.adPointsAvailable; }

void PlayerStats::OnClanPointsUpdate(const Network::Events::ClanPointsUpdated& e) {
  // Counted before the score is set, so code that runs because of the new score already finds this
  // push included.
  ++_clanPointsPushes;
  _clanLeague->score.SetRemote(e.points);
}

namespace {
// The returned pointer is still owned by the dialog, so use it at once and do not keep it past a
// change to the list. Dialogs without user info are passed over.
ShortProfile* ConversationUser(std::vector<Dialog>& dialogs, uint64_t interlocutorId) {
  for (auto& dialog : dialogs)
    if (dialog.userInfo && dialog.userInfo->userId == interlocutorId) return dialog.userInfo.get();
  // Null means there is no loaded dialog with that user, and both callers test for it.
  return nullptr;
}
}  // namespace

void PlayerStats::OnActivateImageUpload(const Network::Events::ActivateImageUpload& e) {
  // The event fires even when no dialog with that user is loaded. It also fires before the flag is
  // set, so a handler should rely on the id it is given and not on the dialog's user.
  onActivateImageUpload.Invoke(e.interlocutorId);
  if (ShortProfile* user = ConversationUser(dialogsInfo, e.interlocutorId)) user->canUploadImage = true;
}

void PlayerStats::OnActivateVoiceMessaging(const Network::Events::ActivateVoiceMessaging& e) {
  // Same order as for image uploads: listeners hear first, with the duration as an argument, and
  // the dialog's user is changed after that.
  onActivateVoiceMessaging.Invoke(e.interlocutorId, e.maxDuration);
  if (ShortProfile* user = ConversationUser(dialogsInfo, e.interlocutorId)) user->ActivateVoiceMessaging(e.maxDuration);
}

void PlayerStats::OnProductsUpdate(const Network::Events::ProductsUpdate& e) {
  // Crystals are the one product taken from this push, and the first such entry ends the search.
  // The count is handed over as the new total and is not added to the old one.
  for (const auto& p : e.products)
    if (p.id == ProductType::Crystals) {
      _profile->SetCrystalCount(p.count);
      return;
    }
}

void PlayerStats::OnClanLeagueReward(const Network::Events::ClanLeagueRewardEvent& e) {
  // The event keeps its reward and lends a bare pointer, which is guaranteed only for the length
  // of this call.
  _clanLeague->OnLeagueRewardReceived(e.leagueReward.get());
}

// Ties each push type to one handler of this class. A further push needs a handler and a line
// here, and the record type given to AddEventsListener, to Listener and in the handler's parameter
// has to agree.
void PlayerStats::RegisterEventListeners() {
  using namespace Network::Events;
  using D = Network::BackendEventDispatch;
  // Delegates bound to the store are dropped with it.
  D::AddEventsListener<GiftsReceived>(D::Listener<GiftsReceived>(this, &PlayerStats::OnGiftsReceived));
  D::AddEventsListener<InventoryActivated>(D::Listener<InventoryActivated>(this, &PlayerStats::OnPlayerInventoryActivated));
  D::AddEventsListener<InventoryDeactivated>(
      D::Listener<InventoryDeactivated>(this, &PlayerStats::OnPlayerInventoryDeactivated));
  D::AddEventsListener<TaskProgress>(D::Listener<TaskProgress>(this, &PlayerStats::OnTaskProgressChanged));
  D::AddEventsListener<ContestPoints>(D::Listener<ContestPoints>(this, &PlayerStats::OnContestPointsChanged));
  D::AddEventsListener<RoomUpdateLeaguePoints>(D::Listener<RoomUpdateLeaguePoints>(this, &PlayerStats::OnTourPointsChanged));
  D::AddEventsListener<LeagueReward>(D::Listener<LeagueReward>(this, &PlayerStats::OnLeagueChanged));
  D::AddEventsListener<LeagueUpdate>(D::Listener<LeagueUpdate>(this, &PlayerStats::OnLeagueUpdate));
  D::AddEventsListener<PrizesReceived>(D::Listener<PrizesReceived>(this, &PlayerStats::OnPrizesReceived));
  D::AddEventsListener<InventoryReceived>(D::Listener<InventoryReceived>(this, &PlayerStats::OnInventoryReceived));
  D::AddEventsListener<AdPointsUpdate>(D::Listener<AdPointsUpdate>(this, &PlayerStats::OnAdPointsUpdate));
  D::AddEventsListener<ClanPointsUpdated>(D::Listener<ClanPointsUpdated>(this, &PlayerStats::OnClanPointsUpdate));
  D::AddEventsListener<ActivateImageUpload>(D::Listener<ActivateImageUpload>(this, &PlayerStats::OnActivateImageUpload));
  D::AddEventsListener<ActivateVoiceMessaging>(
      D::Listener<ActivateVoiceMessaging>(this, &PlayerStats::OnActivateVoiceMessaging));
  D::AddEventsListener<ProductsUpdate>(D::Listener<ProductsUpdate>(this, &PlayerStats::OnProductsUpdate));
  // The clan league's own reward event, handed to the current clan league state.
  D::AddEventsListener<ClanLeagueRewardEvent>(D::Listener<ClanLeagueRewardEvent>(this, &PlayerStats::OnClanLeagueReward));
}

}  // namespace Vorl
