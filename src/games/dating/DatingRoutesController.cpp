// The dating routes' entry: record lookups, commands, purchases and the routes' pushes.
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesStatPlaces.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "analytics/FBStatisticService.h"
#include "app/shell/VorlNotifications.h"
#include "data/config/GameConfig.h"
#include "ui/framework/SpeakersRoomNotices.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "dialogs/social/SocialDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "games/dating/DatingRoutesNetService.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/backend/RoomStatus.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;
using Network::BackendEventDispatch;
// The routes' records by their own names; a directive would reach the sources batched after this one.
using Config::DatingRoutesConfig;
using Config::DatingRoutesDialog;
using Config::DatingRoutesDialogParameters;
using Config::DatingRoutesDialogStatus;
using Config::DatingRoutesGirl;
using Config::DatingRoutesLineParameters;
using Config::DatingRoutesLocation;
using Config::DatingRoutesLocationStatus;
using Config::DatingRoutesPhoto;
using Config::DatingRoutesPhotoGalleryItem;
using Config::DatingRoutesPhotoStatus;
using Config::DatingRoutesQuest;
using Config::DatingRoutesQuestProgress;
using Config::DatingRoutesSceneInfo;
using Config::ModulesConfig;
using Config::IHintInfo;

namespace {

constexpr const char* kDatingRoutesPassQuest = DatingRoutesQuestType::getFreeVorlPassReward;
// Each kind of purchase owns one bit of `_buysInFlight`, so the values must stay distinct powers
// of two. With a location and a skip under way the mask is 1 | 4 = 5; a dialog purchase tests 2 &
// 5 = 0 and may start, while a second skip tests 4 & 5 = 4 and is turned away.
constexpr int kDatingBuyLocationBit = 1;
constexpr int kDatingBuyDialogBit = 2;
constexpr int kDatingBuySkipBit = 4;
constexpr int kDatingBuyPhotoBit = 8;

// Returns a pointer to the vector's own element, not a copy, so setters called through it change
// the module record. The pointer is good only while that vector lives and is not resized; nullptr
// means no element matched. When several match, the first in list order wins.
template <class T, class Pred>
T* DatingRoutesFirst(std::vector<T>& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? nullptr : &*it;
}

// The pieces of the new-photo list, empty pieces kept where the stored text has them.
std::vector<std::string> DatingRoutesPhotoPieces(const std::string& stored) {
  // Splits on every single blank and pushes the last piece after the loop. " a b" gives "", "a",
  // "b"; two blanks in a row give an empty piece between them; an empty text gives one empty
  // piece, so the result has at least one entry.
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : stored) {
    if (c == ' ') {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  pieces.push_back(piece);
  return pieces;
}

// Compares whole pieces rather than searching the text, so "p1" is not found in " p12". An empty
// id is refused first, because the blank at the start of the stored text yields an empty piece
// that would otherwise match it.
bool DatingRoutesHasPhotoPiece(const std::string& stored, const std::string& photoId) {
  if (photoId.empty()) return false;
  const auto pieces = DatingRoutesPhotoPieces(stored);
  return std::find(pieces.begin(), pieces.end(), photoId) != pieces.end();
}

}  // namespace

DatingRoutesController::DatingRoutesController() = default;
// Destruction goes through Clear so that the dispatcher keeps no listener bound to this object,
// and so that the old session token dies and coroutines or dialog callbacks still waiting see that
// it has expired.
DatingRoutesController::~DatingRoutesController() { Clear(); }

// Stores the pointers it is given and builds a new net service around the connection on each call.
// The purchase commands reach the server through that service, so this has to run before them.
void DatingRoutesController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                               IStatisticService* statisticService, ISpeakersRoomExit* speakersRoomExit) {
  _speakersRoomExit = speakersRoomExit;
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _statisticService = statisticService;
  _netService = std::make_unique<DatingRoutesNetService>(backendConnection);
}

void DatingRoutesController::Initialize(std::function<void()> datingRoutesDisabled) {
  // Clear comes before the active test, so a call that finds the module off still drops the
  // earlier session's listeners and callback and leaves `initialized` false. It also keeps a
  // repeated Initialize from registering the same handlers on top of the old ones.
  Clear();
  ++initializeCount;
  if (!isActive()) return;
  // Has to come after Clear, which empties this member. OnDatingRoutesDisabled runs the stored
  // callback when the module is switched off.
  _datingRoutesDisabled = std::move(datingRoutesDisabled);
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesQuestCompleted>({this, &DatingRoutesController::OnQuestCompleted});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesAllCompleted>({this, &DatingRoutesController::OnAllCompleted});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesRefreshModule>({this, &DatingRoutesController::OnRefreshModule});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesQuestProgressEvent>({this, &DatingRoutesController::OnQuestProgress});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesPhotoShow>({this, &DatingRoutesController::OnDatingRoutesPhotoShow});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesProgressBarReward>({this, &DatingRoutesController::OnProgressBarRewards});
  BackendEventDispatch::AddEventsListener<Network::Events::DatingRoutesDisabled>({this, &DatingRoutesController::OnDatingRoutesDisabled});
  initialized = true;
  if (verboseLogging) Logg::Log("[DatingRoutesController] Initialized!!!");
}

// Ends the session. It also runs from the destructor and at the start of each Initialize, so it
// must work when nothing was registered. The removals mirror the registrations in Initialize one
// for one: a listener added there needs its partner here, or it would go on pointing at this
// object.
void DatingRoutesController::Clear() {
  initialized = false;
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesQuestCompleted>({this, &DatingRoutesController::OnQuestCompleted});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesAllCompleted>({this, &DatingRoutesController::OnAllCompleted});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesRefreshModule>({this, &DatingRoutesController::OnRefreshModule});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesQuestProgressEvent>({this, &DatingRoutesController::OnQuestProgress});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesPhotoShow>({this, &DatingRoutesController::OnDatingRoutesPhotoShow});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesProgressBarReward>({this, &DatingRoutesController::OnProgressBarRewards});
  BackendEventDispatch::RemoveListener<Network::Events::DatingRoutesDisabled>({this, &DatingRoutesController::OnDatingRoutesDisabled});
  _datingRoutesDisabled = nullptr;
  // Answers of the session that ends change nothing of the next.
  _session = std::make_shared<char>(0);
  // Purchases of the ended session return from BuyRoutine without touching their bits, so the mask
  // has to be zeroed here. Otherwise a purchase cut off by Clear would block its kind for good.
  _buysInFlight = 0;
}

// ---- Queries

std::shared_ptr<DatingRoutesConfig> DatingRoutesController::config() const {
  return ModulesConfig::instance().GetModuleConfig<DatingRoutesConfig>();
}

// The module must be both enabled and loaded. Callers lean on the second half: once this is true
// they use config() without a null test of their own.
bool DatingRoutesController::isActive() const {
  return ModulesConfig::instance().GetModuleEnabled<DatingRoutesConfig>() && config() != nullptr;
}

bool DatingRoutesController::CheckOpenDatingRoutesScene() const {
  const auto record = config();
  // The order of the tests matters: isActive() proves that there is a record before `record` is
  // dereferenced.
  return isActive() && !record->currentLocationId.empty() && record->isProgressAvailable;
}

// First link of the lookup chain: location by `currentLocationId`, then girl by `currentGirl`,
// then dialog by `currentDialogCode`. A missing link gives nullptr, which the later lookups pass
// on. The result points into the module record, so look it up again after a wait instead of
// keeping it, since a refresh may replace the record.
DatingRoutesLocation* DatingRoutesController::GetCurrentLocation() const {
  const auto record = config();
  if (!record) return nullptr;
  return DatingRoutesFirst(record->locations, [&](const DatingRoutesLocation& l) { return l.id == record->currentLocationId; });
}

DatingRoutesGirl* DatingRoutesController::GetCurrentGirl() const {
  DatingRoutesLocation* location = GetCurrentLocation();
  if (!location) return nullptr;
  return DatingRoutesFirst(location->girls, [&](const DatingRoutesGirl& g) { return g.id == location->currentGirl; });
}

// A dialog that the girl still names but that is already completed does not count as current.
// GetActiveQuest leaves out this status test, so for such a dialog it still returns the quest
// while this method returns nullptr.
DatingRoutesDialog* DatingRoutesController::GetCurrentDialog() const {
  DatingRoutesGirl* girl = GetCurrentGirl();
  if (!girl) return nullptr;
  return DatingRoutesFirst(girl->dialogs, [&](const DatingRoutesDialog& d) {
    return d.code == girl->currentDialogCode && d.status != DatingRoutesDialogStatus::completed;
  });
}

DatingRoutesQuest* DatingRoutesController::GetActiveQuest() const {
  DatingRoutesGirl* girl = GetCurrentGirl();
  if (!girl) return nullptr;
  DatingRoutesDialog* dialog = DatingRoutesFirst(girl->dialogs, [&](const DatingRoutesDialog& d) { return d.code == girl->currentDialogCode; });
  return dialog ? dialog->quest.get() : nullptr;
}

// The quest itself serves as the hint source, so the pointer is null when no quest is active and
// lives no longer than the record's quest.
const IHintInfo* DatingRoutesController::hintInfo() const { return GetActiveQuest(); }

std::string DatingRoutesController::GetStatisticPlc() const {
  const DatingRoutesDialog* dialog = GetCurrentDialog();
  return dialog ? dialog->code : std::string();
}

DatingRoutesQuestProgress* DatingRoutesController::GetCurrentQuestProgress() const {
  DatingRoutesQuest* quest = GetActiveQuest();
  return quest ? quest->questProgress.get() : nullptr;
}

// The target dialog is the one waiting to be bought: the code must match and the status must still
// be notPaid. Once BuyDialog has made it available this returns nullptr, even if the code were
// still set.
DatingRoutesDialog* DatingRoutesController::GetTargetDialog() const {
  DatingRoutesGirl* girl = GetCurrentGirl();
  if (!girl) return nullptr;
  return DatingRoutesFirst(girl->dialogs, [&](const DatingRoutesDialog& d) {
    return d.code == girl->targetDialogCode && d.status == DatingRoutesDialogStatus::notPaid;
  });
}

DatingRoutesSceneInfo* DatingRoutesController::GetIntroSceneById(const std::string& id) const {
  DatingRoutesLocation* location = GetCurrentLocation();
  if (!location) return nullptr;
  return DatingRoutesFirst(location->intro, [&](const DatingRoutesSceneInfo& s) { return s.id == id; });
}

DatingRoutesSceneInfo* DatingRoutesController::GetCurrentIntroScene() const {
  DatingRoutesLocation* location = GetCurrentLocation();
  return location ? GetIntroSceneById(location->currentSceneId) : nullptr;
}

bool DatingRoutesController::IsMainScene() const {
  const DatingRoutesLocation* location = GetCurrentLocation();
  return location && location->currentSceneId == DatingRoutesSceneInfoType::main;
}

int32_t DatingRoutesController::GetAvailableDialogsCount() const {
  // IsMainScene is true only when there is a current location, which is why the loop below can
  // dereference GetCurrentLocation() without a test. A dialog in progress makes the count 0.
  if (GetCurrentDialog() || !IsMainScene()) return 0;
  int32_t count = 0;
  // Counts girls, not dialogs: any_of adds at most one per girl. Two girls with three and one
  // available dialogs give 2.
  for (const DatingRoutesGirl& girl : GetCurrentLocation()->girls)
    if (std::any_of(girl.dialogs.begin(), girl.dialogs.end(),
                    [](const DatingRoutesDialog& d) { return d.status == DatingRoutesDialogStatus::available; }))
      ++count;
  return count;
}

// True when no dialog of the current location is left unfinished. A location without girls, or
// whose girls have no dialogs, also gives true because the loops find nothing against it; a
// missing location gives false.
bool DatingRoutesController::IsShowComingSoonGirl() const {
  const DatingRoutesLocation* location = GetCurrentLocation();
  if (!location) return false;
  for (const DatingRoutesGirl& girl : location->girls)
    for (const DatingRoutesDialog& dialog : girl.dialogs)
      if (dialog.status != DatingRoutesDialogStatus::completed) return false;
  return true;
}

// Asks for the hint only on the main scene with no dialog in progress, and then one unfinished
// dialog with `isShowFooterHand` is enough. The flag on a completed dialog is ignored.
bool DatingRoutesController::IsNeedShowHintOnDialogButton() const {
  if (!IsMainScene() || GetCurrentDialog()) return false;
  for (const DatingRoutesGirl& girl : GetCurrentLocation()->girls)
    for (const DatingRoutesDialog& dialog : girl.dialogs)
      if (dialog.status != DatingRoutesDialogStatus::completed && dialog.isShowFooterHand) return true;
  return false;
}

DatingRoutesLocation* DatingRoutesController::GetCurrentTargetLocation() const {
  // The next location is offered only after the current one is used up. This test also guarantees
  // a record, since it is true only when a current location was found in one.
  if (!IsShowComingSoonGirl()) return nullptr;
  const auto record = config();
  return DatingRoutesFirst(record->locations, [](const DatingRoutesLocation& l) {
    return l.status == DatingRoutesLocationStatus::notPaid || l.status == DatingRoutesLocationStatus::locked;
  });
}

// Counts completed dialogs of the current location that carry a quest; dialogs without one are
// left out. OnQuestCompleted compares this number with `questCountsForSendStats`, so a change to
// what is counted moves the moment that event is sent.
int32_t DatingRoutesController::GetCompletedQuestCount() const {
  const DatingRoutesLocation* location = GetCurrentLocation();
  if (!location) return 0;
  int32_t count = 0;
  for (const DatingRoutesGirl& girl : location->girls)
    for (const DatingRoutesDialog& dialog : girl.dialogs)
      if (dialog.quest && dialog.status == DatingRoutesDialogStatus::completed) ++count;
  return count;
}

// Quest and conditions are both optional. Without either the answer is false, so money is checked
// unless the active quest says otherwise.
bool DatingRoutesController::IsNoCheckingMoney() const {
  const DatingRoutesQuest* quest = GetActiveQuest();
  return quest && quest->fulfillConditions && quest->fulfillConditions->isNoCheckingMoney;
}

// The short shop needs a profile of the other gender and at least one gift in the active quest's
// conditions. When the player's own profile is not there, the own gender is taken as Male.
bool DatingRoutesController::CheckShowDsShortShop(const ProfileReadOnly& profile) const {
  const Profile* own = PlayerStats::OwnProfile();
  const Gender ownGender = own ? own->gender : Gender::Male;
  if (profile.gender() == ownGender) return false;
  return !GetGiftDsShortShopConfig().empty();
}

std::vector<uint32_t> DatingRoutesController::GetGiftDsShortShopConfig() const {
  const DatingRoutesQuest* quest = GetActiveQuest();
  if (!quest || !quest->fulfillConditions) return {};
  return quest->fulfillConditions->gifts;
}

std::string DatingRoutesController::GetCategoryForOpenShop() const {
  const DatingRoutesQuest* quest = GetActiveQuest();
  return quest && quest->fulfillConditions ? quest->fulfillConditions->giftCategory : std::string();
}

bool DatingRoutesController::CheckVorlPassInDatingRoutesActive() const {
  if (!isActive()) return false;
  const DatingRoutesQuest* active = GetActiveQuest();
  if (active && active->type == kDatingRoutesPassQuest) return true;
  const DatingRoutesLocation* location = GetCurrentLocation();
  if (!location) return true;
  const DatingRoutesDialog* remembered = nullptr;
  for (const DatingRoutesGirl& girl : location->girls) {
    remembered = nullptr;
    for (const DatingRoutesDialog& dialog : girl.dialogs) {
      if (!dialog.quest || dialog.quest->type != kDatingRoutesPassQuest) continue;
      if (!remembered) remembered = &dialog;
      if (dialog.status == DatingRoutesDialogStatus::completed) return true;
    }
  }
  return remembered == nullptr;
}

std::string DatingRoutesController::GetColorByAnswerId(int answerId, bool isLast) {
  static const char* const kColors[] = {"#FF224A", "#FFB800", "#4AC34F"};
  // `isLast` wins over the id, and an id outside 0 to 2 falls back to the first colour. So (1,
  // false) gives "#FFB800", (7, false) gives "#FF224A" and (0, true) gives "#4AC34F".
  if (isLast) return kColors[2];
  if (answerId < 0 || answerId > 2) return kColors[0];
  return kColors[answerId];
}

// ---- New photos

std::string DatingRoutesController::ContentAddress(const std::string& url, const char* who) {
  // An empty address is turned down without a log line, a refused one with an error. Both give
  // empty text, so that is the one result a caller has to test for. The test for two dots looks at
  // the whole address, so a file named "a..b.png" is refused as well.
  if (url.empty()) return {};
  // Only the content hosts' https addresses (http from the machine itself), and no way up a folder.
  if (!engine::Markup::IsImageAddressAllowed(url) || url.find("..") != std::string::npos) {
    Logg::LogError(std::string("[") + who + "] the picture's address is not one of the content hosts': " + url);
    return {};
  }
  return url;
}

// The list is kept per player: the key ends in the user id, for example "_42" for user 42, so two
// accounts on one device do not share new-photo marks. Without a loaded profile or with id 0 the
// key is empty, and the three methods below then do nothing.
std::string DatingRoutesController::NewPhotosKey() {
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats || !stats->sharedProfile() || stats->profile().userId == 0) return {};
  return std::string(kNewPhotosKey) + "_" + std::to_string(stats->profile().userId);
}

bool DatingRoutesController::IsNewDatingRoutesPhoto(const std::string& photoId) {
  const std::string key = NewPhotosKey();
  if (key.empty() || !engine::Preferences::HasKey(key)) return false;
  return DatingRoutesHasPhotoPiece(engine::Preferences::GetString(key), photoId);
}

void DatingRoutesController::AddNewDatingRoutesPhoto(const std::string& photoId) {
  const std::string key = NewPhotosKey();
  if (photoId.empty() || key.empty()) return;
  const std::string stored = engine::Preferences::GetString(key);
  // Skips an id that is already listed, so the same photo arriving by both OnDatingRoutesPhotoShow
  // and OnQuestCompleted is stored once.
  if (DatingRoutesHasPhotoPiece(stored, photoId)) return;
  // The blank goes before the id, not after it, so the text begins with a blank.
  // RemoveNewDatingRoutesPhoto depends on this when it starts at the second piece.
  engine::Preferences::SetString(key, stored + " " + photoId);
  engine::Preferences::Save();
}

void DatingRoutesController::RemoveNewDatingRoutesPhoto(const std::string& photoId) {
  const std::string key = NewPhotosKey();
  if (key.empty() || !engine::Preferences::HasKey(key)) return;
  const std::string stored = engine::Preferences::GetString(key);
  // Returning here spares a write to the preferences when the photo was not marked as new.
  if (!DatingRoutesHasPhotoPiece(stored, photoId)) return;
  const auto pieces = DatingRoutesPhotoPieces(stored);
  std::string rebuilt;
  // The stored text starts with a blank, so its first piece is the empty one before it.
  for (size_t i = 1; i < pieces.size(); ++i) rebuilt += " " + (pieces[i] == photoId ? std::string() : pieces[i]);
  // The removed id leaves its blank behind: taking "a" out of " a b" gives two blanks and then
  // "b". Lookups are not disturbed, because the splitter turns the gap into an empty piece and an
  // empty id is never looked up.
  engine::Preferences::SetString(key, rebuilt);
  engine::Preferences::Save();
}

// ---- Commands

void DatingRoutesController::SetCurrentDialog(DatingRoutesGirl& girl, const DatingRoutesDialog& dialog) {
  // Choosing a dialog also makes its girl the current one. GetCurrentDialog goes through the
  // current girl, so setting only the dialog code on another girl would have no visible effect.
  if (DatingRoutesLocation* location = GetCurrentLocation()) location->SetCurrentGirl(girl.id);
  girl.SetCurrentDialogCode(dialog.code);
}

void DatingRoutesController::SetTargetDialog(DatingRoutesGirl& girl, const DatingRoutesDialog& dialog) {
  if (DatingRoutesLocation* location = GetCurrentLocation()) location->SetCurrentGirl(girl.id);
  girl.SetTargetDialogCode(dialog.code);
}

void DatingRoutesController::ClearCurrentDialog(DatingRoutesGirl& girl, bool isSilence) {
  if (DatingRoutesLocation* location = GetCurrentLocation()) location->SetCurrentGirl(girl.id);
  girl.SetCurrentDialogCode({});
  // With `isSilence` the record changes but the listeners of onDialogClear are not told.
  if (!isSilence) onDialogClear.Invoke();
}

// The id is not checked against the list of locations. With an unknown one GetCurrentLocation
// returns nullptr, and the lookups built on it come back empty.
void DatingRoutesController::SetCurrentLocationById(const std::string& locationId) {
  const auto record = config();
  if (!record) return;
  record->SetCurrentLocation(locationId);
  onRedrawScene.Invoke();
}

void DatingRoutesController::UnlockLocation(DatingRoutesLocation& location) {
  const auto record = config();
  if (!record) return;
  // Both changes are made before the redraw is announced, so listeners see the new current
  // location already available.
  record->SetCurrentLocation(location.id);
  location.SetStatus(DatingRoutesLocationStatus::available);
  onRedrawScene.Invoke();
}

// Lets one purchase of each kind run at a time; a second tap while the first is unanswered returns
// false and sends nothing. The bit is set before the coroutine starts, so even a routine that
// ended at once would find its own bit to clear.
bool DatingRoutesController::TryStartBuy(int bit, engine::Routine routine) {
  if (_buysInFlight & bit) return false;
  _buysInFlight |= bit;
  CoroutinesHost::StartCoroutine(std::move(routine));
  return true;
}

// Shared course of the purchases: send, wait, free the bit, then apply the result. The arguments
// are taken by value because they must outlive the caller, which returns while the answer is still
// on its way.
engine::Routine DatingRoutesController::BuyRoutine(int bit, std::string name, BuyRequest request, std::function<void()> onBought) {
  std::weak_ptr<char> session = _session;
  auto state = std::make_shared<ProgressState>();
  co_await request(state);
  // Must stand before any use of a member. If the session ended during the wait, the controller
  // may be gone, or a new session may already have a purchase of the same kind under way whose bit
  // this routine would clear.
  if (session.expired()) co_return;
  // Freed before the result is examined, so a failed purchase can be tried again.
  _buysInFlight &= ~bit;
  if (state->isFailed()) {
    Logg::LogError("[DatingRoutesController] " + name + " failed: " + state->error());
    co_return;
  }
  // The record may have been replaced while the answer travelled: the step looks its pieces up again.
  if (onBought && config()) onBought();
}

void DatingRoutesController::BuyLocation() {
  const auto record = config();
  // Takes the first location in list order that is still notPaid, whichever location is current.
  // The player's choice plays no part.
  DatingRoutesLocation* location = record ? DatingRoutesFirst(record->locations, [](const DatingRoutesLocation& l) {
    return l.status == DatingRoutesLocationStatus::notPaid;
  }) : nullptr;
  if (!location) {
    Logg::LogError("Can't find location with notPaid status");
    return;
  }
  // The id is copied as text because the location pointer may be dead by the time the answer
  // comes. The completion step uses the copy to find the location in the record of that moment.
  const std::string id = location->id;
  TryStartBuy(kDatingBuyLocationBit,
              BuyRoutine(kDatingBuyLocationBit, "BuyLocation",
                         [this, id](ProgressStatePtr state) { return _netService->RequestServerBuyLocation(state, id); },
                         [this, id] {
                           const auto record = config();
                           if (DatingRoutesLocation* bought = DatingRoutesFirst(record->locations, [&](const DatingRoutesLocation& l) { return l.id == id; }))
                             UnlockLocation(*bought);
                         }));
}

void DatingRoutesController::BuyDialog() {
  DatingRoutesGirl* girl = GetCurrentGirl();
  if (!girl) {
    Logg::LogError("Can't find currentGirl");
    return;
  }
  DatingRoutesDialog* dialog = GetTargetDialog();
  if (!dialog) {
    Logg::LogError("Can't find targetDialog");
    return;
  }
  DatingRoutesDialogParameters parameters;
  parameters.dialog = dialog->code;
  parameters.girl = girl->id;
  // GetCurrentLocation() cannot be null here: GetCurrentGirl found a girl above, and it does so
  // only through the current location.
  parameters.location = GetCurrentLocation()->id;
  TryStartBuy(kDatingBuyDialogBit,
              BuyRoutine(kDatingBuyDialogBit, "BuyDialog",
                         [this, parameters](ProgressStatePtr state) { return _netService->RequestServerBuyDialog(state, parameters); },
                         [this, parameters] {
                           const auto record = config();
                           DatingRoutesLocation* location = DatingRoutesFirst(record->locations, [&](const DatingRoutesLocation& l) { return l.id == parameters.location; });
                           DatingRoutesGirl* owner = location ? DatingRoutesFirst(location->girls, [&](const DatingRoutesGirl& g) { return g.id == parameters.girl; }) : nullptr;
                           DatingRoutesDialog* bought = owner ? DatingRoutesFirst(owner->dialogs, [&](const DatingRoutesDialog& d) { return d.code == parameters.dialog; }) : nullptr;
                           // A refreshed record may no longer hold this location, girl or dialog.
                           // Then nothing is changed and no redraw is sent.
                           if (!bought) return;
                           bought->SetStatus(DatingRoutesDialogStatus::available);
                           // The target code is cleared on `owner`, the girl the dialog was bought
                           // for, who need not be the current girl any more when the answer
                           // arrives.
                           owner->SetTargetDialogCode({});
                           onRedrawScene.Invoke();
                         }));
}

void DatingRoutesController::BuySkipQuest() {
  // No completion step is passed, so a successful skip changes nothing in the record here;
  // BuyRoutine only frees the bit or logs the failure.
  TryStartBuy(kDatingBuySkipBit, BuyRoutine(kDatingBuySkipBit, "BuySkipQuest",
                                            [this](ProgressStatePtr state) { return _netService->RequestServerBuySkipQuest(state); }, nullptr));
}

void DatingRoutesController::BuyPhoto(const std::string& photoId) {
  if (photoId.empty() || !_netService) return;
  TryStartBuy(kDatingBuyPhotoBit,
              BuyRoutine(kDatingBuyPhotoBit, "BuyPhoto",
                         [this, photoId](ProgressStatePtr state) { return _netService->RequestServerBuyPhoto(state, photoId); },
                         [this, photoId] {
                           const auto record = config();
                           // The same photo may stand in several gallery items, so the loop goes
                           // on after a match and unlocks it in each.
                           if (record->photoGallery)
                             for (DatingRoutesPhotoGalleryItem& item : record->photoGallery->items)
                               if (DatingRoutesPhoto* photo = DatingRoutesFirst(item.photos, [&](const DatingRoutesPhoto& p) { return p.photoId == photoId; }))
                                 photo->SetStatus(DatingRoutesPhotoStatus::unlocked);
                           // Sent once per purchase, outside the loop, and also when the gallery
                           // is absent or does not list the photo.
                           onPhotoReceived.Invoke(photoId);
                         }));
}

// Tells the server and adds the line's points to the local bar at once, without waiting for the
// answer. The progress state handed over is kept by nobody here, so a failed request neither shows
// nor takes the points back.
void DatingRoutesController::SendLineShown(const DatingRoutesLineParameters& lineParameters) {
  if (_netService) CoroutinesHost::StartCoroutine(_netService->RequestServerLineShown(std::make_shared<ProgressState>(), lineParameters));
  const auto record = config();
  if (!record || !record->progressBar) return;
  // Points saturate: a hostile count cannot wrap the bar round.
  const int64_t sum = static_cast<int64_t>(record->progressBar->currentPoints) + lineParameters.flirtPoints;
  // The sum is made in 64 bits and then clamped: 2147483600 + 100 ends as 2147483647 instead of
  // turning negative. Negative flirt points lower the bar.
  record->progressBar->SetCurrentPoints(static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void DatingRoutesController::SendCompleteIntroScene(const std::string& targetSceneId) {
  DatingRoutesLocation* location = GetCurrentLocation();
  if (!location) return;
  auto it = std::find_if(location->intro.begin(), location->intro.end(),
                         [&](const DatingRoutesSceneInfo& s) { return s.id == location->currentSceneId; });
  // On the last scene, or when the current scene is not in the list, nothing moves and the server
  // is not told.
  if (it == location->intro.end() || it + 1 == location->intro.end()) return;
  // The next scene is the one after the current in list order; `targetSceneId` does not choose it
  // and only goes to the server. With scenes A, B, C and B current, the index is 1 and scene 2 is
  // set.
  location->SetNextSceneByIndex(static_cast<int32_t>(it - location->intro.begin()) + 1);
  onIntroSceneChange.Invoke();
  CoroutinesHost::StartCoroutine(IntroSceneRoutine(targetSceneId, location->id));
}

// Takes both ids by value because the coroutine goes on after SendCompleteIntroScene has returned.
// The scene has already advanced locally by then, and a failed request does not move it back.
engine::Routine DatingRoutesController::IntroSceneRoutine(std::string targetSceneId, std::string locationId) {
  if (!_backendConnection) co_return;
  using Response = Network::DatingRoutesSceneIntroCompleteResponse;
  auto state = std::make_shared<Network::ResponseState<Response>>();
  Network::DatingRoutesSceneIntroComplete request;
  request.sceneId = std::move(targetSceneId);
  request.location = std::move(locationId);
  co_await _backendConnection->SendServerRequestAsync<Network::DatingRoutesSceneIntroComplete, Response>(state, request);
  if (state->isSuccess() && verboseLogging) Logg::Log("RequestServerIntroSceneComplete");
}

// Only sends the request; neither the dialog's status nor the points change here. Those changes
// are made in OnQuestCompleted when its push arrives.
void DatingRoutesController::CompleteClientQuest() {
  if (!config() || !_backendConnection) return;
  _backendConnection->SendServerRequestAsync<Network::DatingRoutesClientQuestCompleteRequest, Network::DatingRoutesClientQuestCompleteResponse>(
      Network::DatingRoutesClientQuestCompleteRequest{}, {}, {});
}

void DatingRoutesController::SendScreenTutorialComplete() {
  if (!_backendConnection) return;
  _backendConnection->SendServerRequestAsync<Network::DatingRoutesScreenTutorialComplete, Network::ServerResponseBase>(
      Network::DatingRoutesScreenTutorialComplete{}, {}, {});
}

void DatingRoutesController::CheckLocalPushNotifications() const {
  const auto record = config();
  const DatingRoutesQuest* quest = GetActiveQuest();
  if (!record || !record->isLocalPushEnabled || !quest) return;
  // Three quest types have a reminder and the others get none. The vorl one needs the quest's
  // goal, so without progress data it is skipped.
  if (quest->type == DatingRoutesQuestType::vorl) {
    if (quest->questProgress) VorlNotifications::CheckDatingSimVorlNotification(quest->questProgress->max);
  } else if (quest->type == DatingRoutesQuestType::gift) {
    VorlNotifications::CheckDatingSimGiftNotification();
  } else if (quest->type == DatingRoutesQuestType::winLeague) {
    VorlNotifications::CheckDatingSimLeagueNotification();
  }
}

void DatingRoutesController::ShowQuestCompleteDialog(int32_t energyAmount) {
  FeatureDialogs::DatingRoutesCompleteQuestDialogParameters parameters;
  parameters.energyAmount = energyAmount;
  // The girl is still found after OnQuestCompleted has cleared her dialog code, because the
  // location's `currentGirl` is left as it was. Without a girl the dialog opens with her fields at
  // their defaults.
  if (const DatingRoutesGirl* girl = GetCurrentGirl()) {
    parameters.girlId = girl->id;
    parameters.girlName = girl->name;
  }
  parameters.returnToStory = ReturnToStoryAction();
  UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::DatingRoutesCompleteQuestDialog>(std::any(std::move(parameters)));
}

std::function<void(bool, bool)> DatingRoutesController::ReturnToStoryAction() {
  // The returned action is kept by a dialog and may be pressed long after this session ended. The
  // weak token lets it find that out before it touches the controller.
  std::weak_ptr<char> session = _session;
  return [this, session](bool leaveSpeakersRoom, bool alwaysShowScreen) {
    if (session.expired()) return;
    auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
    const bool onRoutes = manager && manager->currentScreen() && manager->currentScreen()->name() == "DatingRoutesScreen";
    // The screen is opened unless it is already showing, and `alwaysShowScreen` opens it even
    // then. Without a UI manager `onRoutes` is false, so that case counts as being elsewhere.
    if ((alwaysShowScreen || !onRoutes) && UI::Openers::hasInstance())
      UI::Openers::instance()->ShowScreenNamedWithProgress("DatingRoutesScreen", std::any(std::string(kFromQuestAccept)));
    TryHideGiftShop();
    ExitRoomToDatingRoutes();
    if (leaveSpeakersRoom && _speakersRoomExit) _speakersRoomExit->ExitRoom();
  };
}

void DatingRoutesController::TryHideGiftShop() const {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->HideGiftAndCollectionsShop();
}

// ---- Pushes

void DatingRoutesController::OnQuestProgress(const Network::Events::DatingRoutesQuestProgressEvent& event) {
  DatingRoutesQuest* quest = GetActiveQuest();
  // Progress for another quest type is dropped, so a late push for an earlier quest of a different
  // type cannot overwrite the active one's progress.
  if (!quest || !quest->questProgress || quest->type != event.questType) return;
  quest->questProgress->current = event.currentProgress;
  onQuestProgressChange.Invoke();
}

void DatingRoutesController::OnQuestCompleted(const Network::Events::DatingRoutesQuestCompleted& event) {
  const auto record = config();
  if (!record) return;
  if (record->progressBar && record->progressBar->isClearPoints) record->progressBar->SetCurrentPoints(0);
  // The status must be set before the next line clears the dialog code: GetCurrentDialog finds the
  // dialog by that code, and in the other order it would stay uncompleted. It also has to precede
  // GetCompletedQuestCount below, which should include this quest.
  if (DatingRoutesDialog* dialog = GetCurrentDialog()) dialog->SetStatus(DatingRoutesDialogStatus::completed);
  if (DatingRoutesGirl* girl = GetCurrentGirl()) girl->SetCurrentDialogCode({});
  bool inGallery = false;
  if (record->photoGallery)
    for (DatingRoutesPhotoGalleryItem& item : record->photoGallery->items)
      if (DatingRoutesPhoto* photo = DatingRoutesFirst(item.photos, [&](const DatingRoutesPhoto& p) { return p.photoId == event.photoId; })) {
        photo->SetStatus(DatingRoutesPhotoStatus::unlocked);
        inGallery = true;
      }
  // Only a photo the gallery shows can be new: any other id would stay in the list for good.
  if (inGallery) AddNewDatingRoutesPhoto(event.photoId);
  // The listeners called next may end the session. The weak token is taken first so that the
  // method can stop before it uses a member again; `record` is a shared pointer and stays alive
  // regardless.
  std::weak_ptr<char> session = _session;
  onQuestCompleted.Invoke(event.photoId);
  if (session.expired()) return;
  // The test is for equality, so completions beyond the number send nothing: if it were 3, a count
  // of 2 or 4 would be passed over. The edition test comes first and spares other editions the
  // count.
  if (_statisticService && GameConfig::IsEdition(Config::Edition::Story) && GetCompletedQuestCount() == questCountsForSendStats)
    _statisticService->SendDefaultEvent("fb_mobile_tutorial_completion");
  // A silent completion skips only the dialog; the record changes above and the redraw below still
  // happen.
  if (!event.isSilence && UI::Openers::hasInstance()) {
    if (record->ds61Data && record->ds61Data->featuresEnabled) {
      ShowQuestCompleteDialog(0);
    } else {
      UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::DatingSimAcceptQuestDialog>(
          std::any(FeatureDialogs::DatingSimAcceptQuestDialogParameters{true, event.isClientQuest, ReturnToStoryAction()}));
    }
  }
  onRedrawScene.Invoke();
  VorlNotifications::ClearDatingSimNotifications();
}

void DatingRoutesController::OnAllCompleted(const Network::Events::DatingRoutesAllCompleted&) {
  const auto record = config();
  if (!record) return;
  record->SetAllProgressComplete();
  onAllCompleted.Invoke();
}

void DatingRoutesController::OnRefreshModule(const Network::Events::DatingRoutesRefreshModule&) {
  // The net service is tested here because RefreshModuleRoutine uses it without a test.
  if (_netService) CoroutinesHost::StartCoroutine(RefreshModuleRoutine());
}

engine::Routine DatingRoutesController::RefreshModuleRoutine() {
  std::weak_ptr<char> session = _session;
  auto state = std::make_shared<ProgressState>();
  // A named callback: a closure made inside the awaited expression would be destroyed twice.
  std::function<void()> redraw = [this, session] {
    if (!session.expired()) onRedrawCurrentLine.Invoke();
  };
  co_await _netService->UpdateModule(state, std::move(redraw));
  // A failure is logged only while the session lasts; the answer to an ended one is dropped
  // without a word.
  if (state->isFailed() && !session.expired()) Logg::LogError("[DatingRoutesController] The module refresh failed: " + state->error());
}

void DatingRoutesController::OnDatingRoutesPhotoShow(const Network::Events::DatingRoutesPhotoShow& event) {
  // The empty id is refused so that it cannot match a gallery entry that has no id. isActive()
  // also ensures that `record` below is not null.
  if (event.photoId.empty() || !isActive()) return;
  const auto record = config();
  if (!record->photoGallery) return;
  bool found = false;
  for (DatingRoutesPhotoGalleryItem& item : record->photoGallery->items) {
    DatingRoutesPhoto* photo = DatingRoutesFirst(item.photos, [&](const DatingRoutesPhoto& p) { return p.photoId == event.photoId; });
    if (!photo) continue;
    photo->SetStatus(DatingRoutesPhotoStatus::available);
    found = true;
  }
  // One photo, one notice and one dialog, however many gallery items show it.
  if (!found) return;
  AddNewDatingRoutesPhoto(event.photoId);
  onPhotoReceived.Invoke(event.photoId);
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::DatingRoutesGalleryPhotoDialog>(
        std::any(FeatureDialogs::DatingRoutesGalleryPhotoDialog::ShowParameters{event.photoId, event.isFreePhoto, true}));
}

void DatingRoutesController::OnProgressBarRewards(const Network::Events::DatingRoutesProgressBarReward& event) {
  const auto record = config();
  if (!record || !record->progressBar) return;
  // Each product once, its count times the rewards' count; a negative or overflowing count gives nothing.
  if (event.rewardsCount > 0 && _playerStats) {
    for (const ProductBasic& product : record->progressBar->rewards) {
      uint64_t amount = 0;
      // The builtin returns true when the product does not fit in 64 bits. A count of 3 with 2
      // rewards gives 6; 2^63 with 2 rewards overflows, and only that product is skipped while the
      // rest are still given.
      if (__builtin_mul_overflow(product.count, static_cast<uint64_t>(event.rewardsCount), &amount)) {
        Logg::LogError("[DatingRoutesController] Reward count overflows; product " + std::to_string(static_cast<int>(product.id)) + " skipped");
        continue;
      }
      if (amount > 0) (void)_playerStats->AddProduct(product.id, amount);
    }
  } else if (event.rewardsCount < 0) {
    Logg::LogError("[DatingRoutesController] Negative rewards count " + std::to_string(event.rewardsCount) + " ignored");
  }
  // Listeners are told whatever the count was, even when nothing was added.
  onProgressBarRewardReceived.Invoke();
}

void DatingRoutesController::OnDatingRoutesDisabled(const Network::Events::DatingRoutesDisabled&) {
  // The callback clears the module, which may end this controller's listening: keep it first.
  auto disabled = _datingRoutesDisabled;
  // From here on the method uses locals and static calls only. Keep it so, because the callback
  // may have torn this controller down.
  if (disabled) disabled();
  auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  const bool onRoutes = manager && manager->currentScreen() && manager->currentScreen()->name() == "DatingRoutesScreen";
  // The player is moved to the room only if the routes' screen is showing; on any other screen the
  // module goes away without a change of view.
  if (onRoutes && UI::Openers::hasInstance()) UI::Openers::instance()->OpenRoomScreen(std::any(), DatingRoutesStatPlaces::fromDatingRoutes, {});
}

}  // namespace Vorl
