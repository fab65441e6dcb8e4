// The profile's ways to the screens it links to (pets, achievements, the country group, the love
// house, the relationship top, the wedding, the account link) and its paid actions on another
// player: the robber and admiring.
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/RevertAction.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/RelationshipRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/RobberConfirmDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/RelationsRequestsRecords.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "progress/events/EventContestGeoGroupScreen.h"
#include "progress/pets/PetsScreen.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "social/relations/LoveHouseScreen.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/RelationshipTopScreen.h"
#include "social/relations/WeddingScreen.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "net/records/Profile.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using FeatureDialogs::NotEnoughMoneyReason;

namespace {
// Opens the screens reached from a profile and runs the two actions that cost something.
// Navigation here is a check, often a statistic, and one call to Openers. The paid actions differ
// in who moves the coins: the robber is charged locally at once and given back if the request
// fails, while admiring only compares the balance and leaves the charge to the server. Both run as
// coroutines that may outlive the screen, so they carry what they need as parameters and guard the
// model with _life.
UI::Openers* LinksUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The dialog is told the shortfall, not the price: a price of 100 with 40 coins gives 60. Both
// callers come here only after the charge or the balance check was refused.
void ShowNotEnoughMoney(NotEnoughMoneyReason reason, uint64_t price, uint64_t coins) {
  if (auto* ui = LinksUi()) ui->ShowNotEnoughMoneyDialog(static_cast<int32_t>(reason), static_cast<int64_t>(price - coins));
}
}  // namespace

// ---- Screens a profile links to

void ProfileScreen::ShowPetsScreen() {
  auto* ui = LinksUi();
  if (!ui || !_profile) return;
  // The own pets open without a parameter and without progress; another player's need the id.
  if (isMyProfile()) ui->ShowScreenNamed("PetsScreen", {});
  else ui->ShowScreenNamedWithProgress("PetsScreen", PetsScreenParameter{_profile->userId});
}

void ProfileScreen::GoToAchievementsScreen() {
  Statistic::Send("achievement_medals_screen_open", "", FROM_PLACE);
  if (auto* ui = LinksUi()) ui->ShowScreenNamed("AchievementMedalsScreen", {});
}

void ProfileScreen::GoToEventContestGeoScreen(uint32_t groupId) {
  if (auto* ui = LinksUi()) ui->ShowScreenNamed("EventContestGeoGroupScreen", EventContestGeoGroupScreenParameter{groupId});
}

// For partners 12 and 45 the value is "12,45". The comma is added only once something has been
// written, so there is none at the front; with no profile, relationship or love house the value
// stays empty.
std::string ProfileScreen::LoveHouseStatisticValue(bool mine) const {
  if (mine) return "me";
  std::string value;
  if (_profile && _profile->relationship && _profile->relationship->loveHouse)
    for (const ShortProfile& partner : _profile->relationship->loveHouse->partners) {
      if (!value.empty()) value += ",";
      value += std::to_string(partner.userId);
    }
  return value;
}

void ProfileScreen::OpenLoveHouseScreen() {
  if (!_profile) return;
  const uint64_t shown = _profile->userId;
  // The house counts as the player's own when the shown player is among the partners of the
  // signed-in player's love house. That is decided from the own stats, not from the shown profile,
  // and stays false while the own profile is not there.
  bool mine = false;
  // sharedProfile() is tested before profile() is read, because the stats can exist without a
  // loaded profile.
  if (PlayerStats* stats = playerStats(); stats && stats->sharedProfile()) {
    const auto& own = stats->profile().relationship;
    if (own && own->loveHouse) {
      const auto& partners = own->loveHouse->partners;
      mine = std::any_of(partners.begin(), partners.end(), [shown](const ShortProfile& p) { return p.userId == shown; });
    }
  }
  Statistic::Send("love_house_screen_open", LoveHouseStatisticValue(mine), FROM_PLACE);
  if (auto* ui = LinksUi()) ui->ShowScreenWithParameter<LoveHouseScreen>(LoveHouseScreenShowParameters{mine, shown});
}

void ProfileScreen::OpenTopRelationshipUsersScreen() {
  if (!_profile) return;
  Statistic::Send("relationship_top_screen_click", std::to_string(_profile->userId), FROM_PLACE);
  if (auto* ui = LinksUi()) ui->ShowScreenNamedWithProgress("RelationshipTopScreen", _profile->userId);
}

void ProfileScreen::OpenTargetWeddingScreen() {
  if (!_profile) return;
  UI::WeddingScreenParameters parameters;
  // The wedding screen shares ownership of the shown profile, so the object stays alive there even
  // if this screen moves on to another one.
  parameters.expectedPartner = _profile;
  parameters.fromPlace = FROM_PLACE;
  if (auto* ui = LinksUi()) ui->ShowScreenWithParameter<WeddingScreen>(parameters);
}

void ProfileScreen::LinkSocialAccount() {
  Statistic::Send("md_auth_open", "", "profile");
  if (auto* ui = LinksUi()) ui->ShowDialogImmediately<UI::Dialogs::LinkSocnetDialog>();
}

void ProfileScreen::UpdatePhoto(bool isDefault) {
  (void)isDefault;
  // The flag does not matter here: whichever picture was chosen, the profile is read from the
  // server again and the view follows that answer.
  CoroutinesHost::StartCoroutine(UpdatePhotoTask());
}

// ---- The robber

bool ProfileScreen::IsAllowRobberButton() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->robberEnabled() || !_profile) return false;
  auto robber = config->robberConfig();
  // The level is widened to a signed type before comparing, and the limit itself is enough: with a
  // minimum of 5, level 5 passes and level 4 does not.
  return robber && static_cast<int64_t>(_profile->leagueLevel) >= robber->minLeagueLevelAllow;
}

// Nothing is charged at this point; payment starts in SendRobberComfirmed, with the target the
// dialog hands back.
void ProfileScreen::SendRobber(uint64_t userId) {
  // The profile screen may be gone by the time the player confirms.
  FeatureDialogs::RobberConfirmDialog::AskAndSend(userId, FROM_PLACE, [life = std::weak_ptr<char>(_life), this](uint64_t target) {
    if (!life.expired()) SendRobberComfirmed(target);
  });
}

void ProfileScreen::SendRobberComfirmed(uint64_t userId) {
  PlayerStats* stats = playerStats();
  Network::BackendConnection* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!stats || !backend) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto robber = config ? config->robberConfig() : nullptr;
  // A missing record or a price that is not positive becomes 0, so a negative number never turns
  // into a huge unsigned price.
  const uint64_t price = robber && robber->robberPrice > 0 ? static_cast<uint64_t>(robber->robberPrice) : 0;
  Utils::RevertAction revert;
  // An owned robber is used first, and coins are touched only when there is none. Either way the
  // step records its undo in the same revert, so the request below need not know how it was paid
  // for.
  if (stats->profile().GetProductsAmount(ProductType::Robber) > 0) {
    stats->SubstractProduct(ProductType::Robber, 1, revert);
  } else {
    if (!stats->TakeCoins(price, revert)) {
      ShowNotEnoughMoney(NotEnoughMoneyReason::TryRobber, price, stats->money().value());
      return;
    }
  }
  // The lambda captures nothing on purpose: it is a local object destroyed when this method
  // returns, and a suspended coroutine would lose its captures with it. Parameters are stored with
  // the coroutine instead. There is no _life check because the refund must happen even if the
  // screen has closed.
  auto run = [](Network::BackendConnection* backend, uint64_t userId, Utils::RevertAction revert) -> engine::Routine {
    auto answer = std::make_shared<Network::ResponseState<Network::RobberStealResponse>>();
    Network::RobberStealRequest request;
    request.receiverId = userId;
    co_await backend->SendServerRequestAsync<Network::RobberStealRequest, Network::RobberStealResponse>(answer, request);
    // The robber or the coins come back when the server did not take the theft.
    if (answer->isFailed()) revert.ApplyRevert();
  };
  CoroutinesHost::StartCoroutine(run(backend, userId, revert));
}

// ---- Admiring

void ProfileScreen::AdmireTryStart(int cost, std::function<void(bool)> answered) {
  if (!_profile) return;
  const uint64_t userId = _profile->userId;
  Statistic::Send("relationship_try_admire_click", std::to_string(userId), FROM_PLACE);
  PlayerStats* stats = playerStats();
  // A negative cost counts as 0 and so passes the balance check. Missing stats count as no coins,
  // so any positive cost is then refused.
  const uint64_t price = cost > 0 ? static_cast<uint64_t>(cost) : 0;
  const uint64_t coins = stats ? stats->money().value() : 0;
  if (coins < price) {
    ShowNotEnoughMoney(NotEnoughMoneyReason::TryAdmireStart, price, coins);
    if (answered) answered(false);
    // Redraws the view from unchanged data, since nothing was started or charged.
    if (auto* view = _view()) view->UpdateScreen();
    return;
  }
  RelationshipController* relationship = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->relationshipController : nullptr;
  if (!relationship) return;
  // As with the robber, the state travels in parameters. The shared pointer keeps the profile that
  // was admired, while self is a plain pointer that may be used only after the _life check.
  auto run = [](RelationshipController* relationship, ProfileScreen* self, std::weak_ptr<char> life,
                std::shared_ptr<Profile> shown, uint64_t userId, int cost, std::function<void(bool)> answered) -> engine::Routine {
    auto tell = [answered](bool started) {
      if (answered) answered(started);
    };
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::RelationshipStartAdmireResponse>>>();
    co_await relationship->StartAdmire(state, userId, cost);
    if (state->isFailed()) {
      Logg::LogError("AdmireTryStart onFailed: " + state->error());
      tell(false);
      co_return;
    }
    const auto& answer = state->result();
    // A request can end without failing and still bring no result, so this is tested apart from
    // isFailed and answered as a failure.
    if (!answer) {
      Logg::LogError("AdmireTryStart admireTask.result == null");
      tell(false);
      co_return;
    }
    // The new relationship data goes into the profile the request was about, even if the screen
    // has since moved to another player or closed.
    if (shown->relationship) shown->relationship->UpdateRelationshipData(answer->loveHouse, answer->flirtation);
    // The caller is answered before the _life check, so it hears the result even when the screen
    // is gone.
    tell(answer->success);
    if (life.expired()) co_return;
    if (auto* view = self->_view()) {
      if (!answer->success) view->ShowAdmirerChangedHint();
      if (answer->isWeddingAdvice) view->ShowWeddingAdviceHint();
      // The hints show on whatever profile is open, but the redraw is made only if the admired one
      // is still there: after walking from player A to player B, A's answer does not redraw B.
      if (self->_profile == shown) view->UpdateScreen();
    }
  };
  CoroutinesHost::StartCoroutine(run(relationship, this, _life, _profile, userId, cost, std::move(answered)));
}

}  // namespace Vorl
