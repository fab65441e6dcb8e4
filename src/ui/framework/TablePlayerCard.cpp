/*
 * Carries out what the player card's buttons ask for, by handing the player or photo to the screen
 * openers. The openers are looked up at each press, and without them nothing opens, though the
 * badge and photo presses still send their statistics.
 */
#include "ui/framework/TablePlayerCard.h"

#include <algorithm>
#include <any>

#include "analytics/Statistic.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"

namespace Vorl::UI::PlayerCardActions {

namespace {
Openers* PlayerCardOpeners() { return Openers::hasInstance() ? Openers::instance() : nullptr; }
}  // namespace

void OpenProfile(std::shared_ptr<Profile> profile) {
  Openers* ui = PlayerCardOpeners();
  if (!ui || !profile) return;
  // The id is read before the call because the pointer is moved in the same argument list, where
  // the order of evaluation is not fixed.
  const uint64_t userId = profile->userId;
  ui->OpenProfileScreen(std::any(std::move(profile)), userId);
}

void OpenPrivateChat(const ShortProfile& partner) {
  // The partner is copied into a shared object, so the screen does not depend on the caller's
  // reference.
  if (Openers* ui = PlayerCardOpeners())
    ui->ShowScreenNamed("PersonalDialogScreen", std::any(PersonalDialogShowParameter(
                                                    PersonalDialogScreenParams{std::make_shared<ShortProfile>(partner), false, ""})));
}

void OpenComplaint(std::shared_ptr<ShortProfile> player) {
  if (Openers* ui = PlayerCardOpeners(); ui && player) ui->ShowScreenNamedWithProgress("ComplainScreen", std::any(std::move(player)));
}

void OpenVipSystem(BadgeType badge, const std::string& place) {
  if (badge == BadgeType::vip0) return;
  const int badgeType = static_cast<int>(badge);
  Statistic::Send("vip_system_screen_click", std::to_string(badgeType), place);
  // Pages count from 0 and badges from 1: a badge of value 3 opens page 2, while the statistic
  // above carries the 3. The floor of 0 covers any value below 1.
  if (Openers* ui = PlayerCardOpeners()) ui->ShowVipSystemScreen(std::max(0, badgeType - 1));
}

void ZoomPhoto(uint64_t userId, const UserPhoto& photo) {
  Statistic::Send("room_profile_zoom_click", "", "", std::to_string(userId));
  if (Openers* ui = PlayerCardOpeners()) ui->TryOpenZoomAvatarDialog(userId, photo);
}

}  // namespace Vorl::UI::PlayerCardActions
