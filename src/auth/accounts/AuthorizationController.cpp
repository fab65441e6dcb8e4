/*
 * Runs a login with a chosen provider in one of two ways. A kind listed in the config's adAuth
 * goes through a backend request for known accounts and a chooser dialog, whose login action then
 * starts the same login task that other kinds start directly. That task logs out if asked, reports
 * the choice and hands over to the initializer's connect routine. SetupDependencies has to run
 * first: without its pointers the chooser is never offered and a login ends in a logged error.
 */
#include "auth/accounts/AuthorizationController.h"

#include <algorithm>

#include "analytics/AppsFlyerInit.h"
#include "analytics/ChannelUtils.h"
#include "core/utils/log/Logg.h"
#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AccountRequest.h"
#include "auth/providers/CredentialPrefs.h"
#include "auth/providers/SocialNetwork.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "net/records/AgreementsAccountsRecords.h"

namespace Vorl::Auth {

using Merovint::Socnet::CredentialPrefs;
using Merovint::Socnet::SocialNetwork;
using Merovint::Socnet::SocnetTypeName;
using Merovint::Utils::ProgressStatePtr;
using Network::GetUserProfilesRequest;
using Network::GetUserProfilesResponse;

AuthorizationController::~AuthorizationController() = default;

// The three pointers are stored without ownership, so the objects must outlive their use here.
// Each may be null: the code that uses them checks first.
void AuthorizationController::SetupDependencies(IGameInitializer* gameInitializer,
                                                Network::BackendConnection* backendConnection, GameConfig* gameConfig) {
  _gameInitializer = gameInitializer;
  _backendConnection = backendConnection;
  _gameConfig = gameConfig;
}

bool AuthorizationController::CheckAdAuth(SocnetType type) const {
  // Without a config no kind counts as listed, so the login takes the direct path.
  if (!_gameConfig) return false;
  const auto& list = _gameConfig->adAuth;
  return std::find(list.begin(), list.end(), SocnetTypeName(type)) != list.end();
}

void AuthorizationController::LoginSocialNetwork(SocnetType type, bool isLogout) {
  if (CheckAdAuth(type)) {
    TryShowAccountSelectDialog(type, isLogout);
    return;
  }
  LoginSocialNetworkFuncRun(type, isLogout);
}

void AuthorizationController::LoginSocialNetworkFuncRun(SocnetType type, bool isLogout) {
  // The lambda holds a bare this, so the controller must stay alive until the task has run.
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, type, isLogout](ProgressStatePtr state) { return LoginSocialNetworkAsync(type, isLogout, state); });
  AccountDialogs::ShowLoadingScreen(task, true, false);
}

engine::Routine AuthorizationController::LoginSocialNetworkAsync(SocnetType type, bool isLogout, ProgressStatePtr state) {
  // The logout is awaited before the connection starts, so the two do not overlap. With no
  // SocialNetwork in the scene the step is skipped.
  if (isLogout) {
    if (auto* facade = engine::Scene::FindFirstOfType<SocialNetwork>()) co_await facade->LogoutAsync(state);
  }
  Logg::Log("Selected network: " + SocnetTypeName(type));
  if (_gameInitializer) {
    _gameInitializer->OnSocialNetworkWasSelected();
    co_await state->SafeContinue(_gameInitializer->TryConnect(state, type));
  } else {
    Logg::LogError("[AuthorizationController] No start-up to connect with");
  }
}

void AuthorizationController::TryShowAccountSelectDialog(SocnetType socnetType, bool isLogout) {
  auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, socnetType, isLogout](ProgressStatePtr state) { return GetUserProfiles(state, socnetType, isLogout); });
  AccountDialogs::ShowLoadingSpinner(task);
}

engine::Routine AuthorizationController::GetUserProfiles(ProgressStatePtr state, SocnetType socnetType, bool isLogout) {
  auto answer = state->SubProgressWithResult<std::shared_ptr<GetUserProfilesResponse>>(1.0f);
  GetUserProfilesRequest request;
  request.platform = SocnetTypeName(socnetType);
  request.adId = _gameConfig ? _gameConfig->gpsAdId : std::string();
  request.mdId = ChannelUtils::deviceUid();
  request.appsflyerId = AppsFlyerStatistic::GetAppsFlyerId();
  // With no backend the answer is failed by hand, so the check below treats it like a failed
  // request and no chooser opens.
  if (_backendConnection)
    co_await _backendConnection->SendServerRequestAsync<GetUserProfilesRequest, GetUserProfilesResponse>(answer, request);
  else answer->SetError("no internet");
  if (answer->isFailed() || !answer->result()) co_return;
  // Stored before the dialog opens, so that GetLeagueCupImageUrl can already use it for the rows.
  _cupTemplate = answer->result()->cupTemplate;
  ShowAccountSelectDialog(*answer->result(), socnetType, isLogout);
  state->Complete();
}

void AuthorizationController::ShowAccountSelectDialog(const GetUserProfilesResponse& answer, SocnetType socnetType,
                                                      bool isLogout) {
  AccountSelectParameters parameters;
  parameters.users = answer.users;
  // Calls the direct login; LoginSocialNetwork would find the kind in adAuth again and reopen the
  // chooser.
  parameters.loginAction = [this, socnetType, isLogout] { LoginSocialNetworkFuncRun(socnetType, isLogout); };
  AccountDialogs::Get().ShowAccountSelectDialog(parameters);
}

// Fills the template kept from the last successful answer: "cups/{leagueId}.png" with league 7
// gives "cups/7.png". A template without the placeholder comes back unchanged.
std::string AuthorizationController::GetLeagueCupImageUrl(uint32_t leagueId) const {
  if (!_cupTemplate || _cupTemplate->empty()) return "";
  std::string url = *_cupTemplate;
  const std::string key = "{leagueId}";
  const std::string id = std::to_string(leagueId);
  url = Vorl::Utils::TextUtils::ReplaceAll(std::move(url), key, id);
  return url;
}

void AuthorizationController::SetAuthDataPrefs(const std::string& socialId, const std::string& token) {
  CredentialPrefs::Set(CredentialPrefs::kAdAuthSocialId, socialId);
  CredentialPrefs::Set(CredentialPrefs::kAdAuthToken, token);
}

}  // namespace Vorl::Auth
