/*
 * Holds the ban and cooldown that decide whether pictures may go, each run down by its own
 * coroutine. Initialize reads the module's settings and starts listening for ban pushes; a push or
 * a picked picture then restarts the matching routine. Those routines raise onButtonStateUpdated
 * when a block begins and ends, and buttons respond by asking the const queries again. Both
 * routines hold a weak reference to _life so that they can stop once the controller is gone.
 */
#include "social/messages/ChatImageController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/RoomEventsRecords.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Network::BackendConnection;
using Network::Events::SendImageCensorBan;

namespace {
const GameConfig* TheGameConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
std::shared_ptr<Config::ChatImageConfig> ImageModule() {
  const GameConfig* config = TheGameConfig();
  return config ? config->chatImageConfig() : nullptr;
}
std::string ChatImageControllerLocalized(const std::string& key, const std::string& defaultText) {
  return Shell::LocalizationData::instance().GetString(key, defaultText);
}
// Replaces the first occurrence only; a translation without the placeholder stays as it is.
void ChatImageControllerReplace(std::string& text, const std::string& what, const std::string& with) {
  if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}
}  // namespace

ChatImageController::ChatImageController() = default;

ChatImageController::~ChatImageController() { Clear(); }

void ChatImageController::Clear() {
  initialized = false;
  if (_listening) BackendConnection::RemoveListener<SendImageCensorBan>({this, &ChatImageController::OnSendImageCensorBan});
  _listening = false;
}

void ChatImageController::Initialize() {
  // Drops the listener of an earlier run, so initialising twice does not handle each ban push
  // twice.
  Clear();
  ++initializeCount;
  initialized = true;
  auto module = ImageModule();
  if (!module || !module->isEnabled) return;
  BackendConnection::AddEventsListener<SendImageCensorBan>({this, &ChatImageController::OnSendImageCensorBan});
  _listening = true;
  _banTimeLeft = module->banTimeLeft;
  // Stays 0, meaning no league requirement, unless the config has a record for the module's league
  // level.
  _accessLeague = 0;
  _accessLeagueName.clear();
  if (const GameConfig* config = TheGameConfig())
    if (const auto* league = config->GetLeagueConfig(module->leagueLevel)) {
      _accessLeague = module->leagueLevel;
      _accessLeagueName = league->nameGenitiveCase;
    }
  StartBanTimer();
  if (verboseLogging) Logg::Log("[ChatImageController] Initialize");
}

void ChatImageController::StartBanTimer() {
  // Two countdowns on the same field would take two seconds off every second, so the old one stops
  // first.
  CoroutinesHost::StopCoroutine(_banRoutine);
  if (_banTimeLeft > 0) _banRoutine = CoroutinesHost::StartCoroutine(BanRoutine());
}

void ChatImageController::OnSendImageCensorBan(const SendImageCensorBan& push) {
  _banTimeLeft = push.banTimeLeft;
  StartBanTimer();
  // A positive ban is announced by the routine itself. With zero or less no routine starts, so the
  // lifted ban has to be announced here.
  if (_banTimeLeft <= 0) onButtonStateUpdated.Invoke();
}

engine::Routine ChatImageController::BanRoutine() {
  // Taken while the controller lives and tested after each wait, before any member is touched. A
  // ban of 3 is announced, counts 2, 1, 0 over three waits and is announced again.
  std::weak_ptr<char> life = _life;
  onButtonStateUpdated.Invoke();
  while (_banTimeLeft > 0) {
    co_await engine::WaitSeconds(1);
    if (life.expired()) co_return;
    --_banTimeLeft;
  }
  onButtonStateUpdated.Invoke();
}

int ChatImageController::CooldownSeconds() const {
  auto module = ImageModule();
  return module ? module->cooldown : kDefaultCooldown;
}

void ChatImageController::StartCooldown() {
  // A leftover routine would end the new cooldown early: with 30 seconds, starts at 0 and 20 must
  // end at 50, not at 30.
  CoroutinesHost::StopCoroutine(_cooldownRoutine);
  _cooldownRoutine = CoroutinesHost::StartCoroutine(CooldownRoutine(CooldownSeconds()));
}

engine::Routine ChatImageController::CooldownRoutine(int seconds) {
  std::weak_ptr<char> life = _life;
  _isCooldown = true;
  onButtonStateUpdated.Invoke();
  co_await engine::WaitSeconds(seconds);
  // The controller may have been destroyed during the wait, so its members are off limits until
  // this passes.
  if (life.expired()) co_return;
  _isCooldown = false;
  onButtonStateUpdated.Invoke();
}

int32_t ChatImageController::AccessLeagueId() const { return _accessLeague; }

// A ban or cooldown refuses in every case. Otherwise canUploadImage is enough by itself, and the
// league is compared only when the caller wants the hint: with access league 5, a player in league
// 3 is refused and one in league 5 passes.
bool ChatImageController::GetImageButtonInteractable(bool canUploadImage, bool isNeedShowHint) const {
  const bool blocked = _banTimeLeft >= 1 || _isCooldown;
  if (!blocked && canUploadImage) return true;
  if (!isNeedShowHint) return !blocked;
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // Without player stats the league counts as 0, which is below any positive access league.
  const int64_t own = stats ? static_cast<int64_t>(stats->league().leagueId) : 0;
  return !blocked && !(AccessLeagueId() != 0 && own < AccessLeagueId());
}

// Gives the first reason that applies, in the order ban, cooldown, league. An empty result means
// there is nothing to explain, and the button then shows no hint.
std::string ChatImageController::GetImageButtonHintText() const {
  if (_banTimeLeft >= 1) {
    std::string text = ChatImageControllerLocalized("ostrel_send_picture_ban",
                                 "You tried to submit invalid content. The ability to send images is limited for {time}");
    ChatImageControllerReplace(text, "{time}", Utils::TimeSpanExtentions::SecToHumanTimeLeft(_banTimeLeft));
    return text;
  }
  if (_isCooldown) {
    std::string text = ChatImageControllerLocalized("ostrel_send_picture_cooldown", "Please wait {time} before resubmitting");
    ChatImageControllerReplace(text, "{time}", std::to_string(CooldownSeconds()) + ChatImageControllerLocalized("sec_short", "s"));
    return text;
  }
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  const int64_t own = stats ? static_cast<int64_t>(stats->league().leagueId) : 0;
  if (AccessLeagueId() == 0 || own >= AccessLeagueId()) return "";
  std::string text = ChatImageControllerLocalized("ostrel_send_picture_restriction2", "Available to {league} members");
  ChatImageControllerReplace(text, "{league}", _accessLeagueName);
  return text;
}

std::vector<uint64_t> ChatImageController::GetUserHintShownPrefsList() const {
  // Parsing with exceptions off turns an absent or malformed value into a non-array, which reads
  // as an empty list.
  auto json = nlohmann::json::parse(engine::Preferences::GetString(kHintShownPrefsKey, ""), nullptr, false);
  std::vector<uint64_t> ids;
  if (!json.is_array()) return ids;
  for (const auto& v : json)
    if (v.is_number_unsigned() || v.is_number_integer()) ids.push_back(v.get<uint64_t>());
  return ids;
}

void ChatImageController::AddUserToHintShownPrefsList(uint64_t userId) {
  auto ids = GetUserHintShownPrefsList();
  // A user already listed causes no write; otherwise the whole list is stored again.
  if (std::find(ids.begin(), ids.end(), userId) != ids.end()) return;
  ids.push_back(userId);
  engine::Preferences::SetString(kHintShownPrefsKey, nlohmann::json(ids).dump());
}

}  // namespace Vorl
