/*
 * Decides whether the player may be asked for a rating and records the answer. CanShow weighs the
 * popup settings, the player's vorles count and what Preferences remembers: rateUsDontShow ends
 * the asking, while rateUsShowedDate and rateUsCooldown together only delay it. The Apply
 * functions write the flags and send the stars to the server; the date is written where the offer
 * is made, not here.
 */
#include "ui/dialogs/common/RateUsDialogBase.h"

#include <ctime>

#include "engine/device/Preferences.h"
#include "net/records/PopupSaveRecords.h"
#include "platform/UrlOpener.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/FrameworkStatistics.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI::RateUsRules {

namespace {
using engine::Preferences;
int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }
}  // namespace

std::shared_ptr<Config::RateUsConfig> Settings() {
  auto popups = Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
  return popups ? popups->rateUs : nullptr;
}

bool IsEmoji() {
  auto rateUs = Settings();
  return rateUs && rateUs->popupType == Config::RateUsPopupType::Emoji;
}

bool CanShow() {
  const auto config = Settings();
  if (config && config->isShowBySocket) return false;
  PlayerStats* player = Openers::hasInstance() ? Openers::instance()->player() : nullptr;
  const auto vorles = player ? std::optional<uint64_t>(player->profile().vorlesCount) : std::nullopt;
  // The minimum itself is still too low: with minVorlesCount 5, a count of 5 is refused and 6
  // passes. Without settings or a player the test is skipped, not failed.
  if (config && vorles && *vorles <= config->minVorlesCount) return false;
  if (Preferences::GetInt("rateUsDontShow", 0) == 1) return false;
  return !IsCooldown();
}

int64_t GetCooldown() {
  const auto config = Settings();
  return config && config->cooldown != 0 ? config->cooldown : dayCooldown;
}

bool IsCooldown() {
  // Both keys are needed: an offer writes the date, but only an answer such as ApplyLater writes
  // rateUsCooldown, so an unanswered offer delays nothing.
  if (!Preferences::HasKey("rateUsShowedDate") || !Preferences::HasKey("rateUsCooldown")) return false;
  int64_t shown = 0;
  try {
    shown = std::stoll(Preferences::GetString("rateUsShowedDate", "0"));
  } catch (const std::exception&) {
    // A damaged date counts as long ago.
    return false;
  }
  // In seconds: shown at 1000 with the default 86400, the prompt is held back through 87399 and
  // free again at 87400.
  return Now() - shown < GetCooldown();
}

void SetServerFlag(int32_t stars) {
  Network::ShownPopupSaveRateUs request;
  request.stars = stars;
  Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRateUs>(std::move(request));
}

void ReportChoice(int32_t stars, const std::string& place, const std::string& reff) {
  FrameworkStatistics::Send("popup_rate_us_clicked", std::to_string(stars), place, reff);
}

bool ApplyReview(int32_t stars) {
  if (stars > 3) {
    Preferences::SetInt("rateUsDontShow", 1);
    Preferences::Save();
    SetServerFlag(stars);
    GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    const std::string store = game ? game->GetStoreUrl() : std::string();
    if (!store.empty()) platform::UrlOpener::Open(store);
    return false;
  }
  SetServerFlag(stars);
  Preferences::SetInt("rateUsCooldown", 1);
  Preferences::Save();
  return true;
}

void ApplyDontShowAgain(int32_t stars) {
  Preferences::SetInt("rateUsDontShow", 1);
  Preferences::Save();
  SetServerFlag(stars);
}

void ApplyLater(int32_t stars) {
  Preferences::SetInt("rateUsCooldown", 1);
  Preferences::Save();
  SetServerFlag(stars);
}

}  // namespace Vorl::UI::RateUsRules
