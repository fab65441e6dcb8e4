/*
 * Plays the backend's account side from memory: registration, sign-in, binding an address,
 * password recovery and the list of a device's accounts. The route wrapper finds the caller's Flow
 * by its cookie and passes it to a handler, which works on that flow and on the accounts all flows
 * share in State. Codes are made by NewCode, held back by ResendLeft and accepted by Spend, so a
 * confirming request needs a sending one before it in the same flow. LinkAccountPlayers ties the
 * store to StartupWorld both ways: sessions are checked against account tokens, and bindings learn
 * which player is served.
 */
#include "sandbox/AccountWorld.h"

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"
#include "sandbox/StartupWorld.h"

namespace sandbox {

using nlohmann::json;

namespace {

// Resend waits and the cancelling of older codes work per purpose, so asking for a recovery code
// leaves a pending binding code valid.
enum class Purpose { Registration, Binding, Recovery };

// A code becomes used when it is accepted and also when a newer one of its purpose replaces it, so
// both cases later answer "code_used". Used codes stay in the flow because ResendLeft still needs
// their issue time.
struct Code {
  Purpose purpose = Purpose::Registration;
  std::string login;
  std::string code;
  int64_t issuedAt = 0;
  bool used = false;
};

// What one cookie's caller has under way. Nothing here reaches the shared accounts until a
// confirming or saving handler copies it there, so an abandoned registration leaves no account
// behind.
struct Flow {
  std::optional<AccountWorld::Account> pendingRegistration;
  std::vector<Code> codes;
  std::optional<std::string> signedIn;
  std::optional<std::string> recoveryLogin;
  bool recoveryConfirmed = false;
};

// The query wins over the JSON body. A value that is not a string is returned as its JSON text, so
// a code sent as the number 8919 still equals the stored "8919". A missing field gives an empty
// string, which handlers cannot tell from one sent empty. The contains check must come first, as
// indexing a const json with a missing key is undefined.
std::string AccountField(const ReceivedRequest& request, const std::string& key) {
  if (auto value = request.Query(key)) return *value;
  const json body = request.Json();
  if (body.is_object() && body.contains(key)) {
    const json& v = body[key];
    return v.is_string() ? v.get<std::string>() : v.dump();
  }
  return {};
}

// The extra fields must be a JSON object, since a string key cannot be set on an array or a
// number. Any "success" or "error" already in them is overwritten.
json Ok(json extra = json::object()) {
  extra["success"] = true;
  extra["error"] = "";
  return extra;
}

json Fail(const std::string& error, json extra = json::object()) {
  extra["success"] = false;
  extra["error"] = error;
  return extra;
}

int TypeOf(const std::string& login) { return login.find('@') != std::string::npos ? 1 : 2; }

}  // namespace

// Held by shared_ptr and captured by the route handlers and by StartupWorld's callback, so it
// lives on after the AccountWorld that made it. It has no lock: requests and direct calls from a
// test must not run at the same time.
struct AccountWorld::State {
  // Moves only through AdvanceSeconds, so real time neither expires a code nor ends a resend wait.
  int64_t now = 0;
  int nextCode = 0;
  int nextFlow = 0;
  int nextToken = 0;
  int refusedLookups = 0;
  std::map<std::string, Account> accounts;
  std::map<std::string, Flow> flows;
  std::map<std::string, std::vector<LinkedProfile>> devices;
  std::map<std::string, std::string> lastCodes;

  // The counter makes codes predictable and always four digits: the first is 1000 + 7919 = 8919,
  // the second 1000 + 15838 % 9000 = 7838. After a resend within one registration, 8919 answers
  // "code_used" and 7838 is accepted. The text is also kept by login for LastCode, whatever the
  // purpose.
  std::string NewCode(Flow& flow, Purpose purpose, const std::string& login) {
    // Earlier codes of the same purpose stop counting once a new one is sent.
    for (auto& code : flow.codes)
      if (code.purpose == purpose) code.used = true;
    // Four digits, one a cell of the code dialog.
    const std::string text = std::to_string(1000 + (++nextCode * 7919) % 9000);
    flow.codes.push_back({purpose, login, text, now, false});
    lastCodes[login] = text;
    return text;
  }

  // The wait before another code of `purpose` may go out (to `login` only, when one is named: an
  // e-mail's code does not hold back a phone's).
  int ResendLeft(const Flow& flow, Purpose purpose, const std::string& login = {}) const {
    // Codes are stored oldest first, so the first match from the back is the latest one sent. With
    // a wait of 60 seconds, a code issued at second 100 leaves 30 at second 130 and 0 from second
    // 160 on. Without a match the result is 0, and a first code may go out at once.
    for (auto it = flow.codes.rbegin(); it != flow.codes.rend(); ++it)
      if (it->purpose == purpose && (login.empty() || it->login == login)) return static_cast<int>(std::max<int64_t>(0, it->issuedAt + kResendSeconds - now));
    return 0;
  }

  // The error of a code, or "" when it is accepted (and then spent).
  std::string Spend(Flow& flow, Purpose purpose, const std::string& login, const std::string& text) {
    for (auto it = flow.codes.rbegin(); it != flow.codes.rend(); ++it) {
      // Text, purpose and login must all match, so a code sent to one address cannot confirm
      // another. A mismatch only moves on to older codes; "wrong_code" is the answer once none is
      // left.
      if (it->purpose != purpose || it->code != text || it->login != login) continue;
      if (it->used) return "code_used";
      // The limit itself still counts: at an age of 300 seconds the code is accepted, at 301 it
      // has expired. An expired code is not marked used, so trying it again gives the same error.
      if (now - it->issuedAt > kCodeLifetimeSeconds) return "code_expired";
      it->used = true;
      return "";
    }
    return "wrong_code";
  }

  std::function<std::string()> servedPlayer;
  std::string ServedPlayer() const { return servedPlayer ? servedPlayer() : std::string(); }
  // The device id the last session start named ("" before any), and the first name of the
  // player served now.
  std::function<std::string()> lastDevice;
  std::function<std::string()> servedName;

  // The counter is never reset, so a token differs from all earlier ones of this store and
  // replacing an account's token is enough to shut out sessions holding the old one.
  std::string NewToken() { return "sandbox-access-token-" + std::to_string(++nextToken); }
};

AccountWorld::AccountWorld() : _state(std::make_shared<State>()) {}
AccountWorld::~AccountWorld() = default;

std::string AccountWorld::LastCode(const std::string& login) const {
  auto it = _state->lastCodes.find(login);
  return it == _state->lastCodes.end() ? "" : it->second;
}

void AccountWorld::AdvanceSeconds(int seconds) { _state->now += seconds; }

std::optional<AccountWorld::Account> AccountWorld::FindAccount(const std::string& login) const {
  auto it = _state->accounts.find(login);
  if (it == _state->accounts.end()) return std::nullopt;
  return it->second;
}

void AccountWorld::AddAccount(const std::string& login, const std::string& password) {
  // The account is confirmed from the start and is its own player, as if registration had been
  // completed. An existing account of the same login is replaced, and its old token with it.
  _state->accounts[login] = Account{login, password, _state->NewToken(), true, login};
}

void AccountWorld::SetServedPlayer(std::function<std::string()> served) { _state->servedPlayer = std::move(served); }

void LinkAccountPlayers(StartupWorld& startup, std::shared_ptr<AccountWorld> world) {
  std::shared_ptr<AccountWorld::State> state = world->_state;
  // These callbacks keep a reference to startup and read it at the time of each request, so
  // startup must outlive every request that may call them.
  world->SetServedPlayer([&startup] { return startup.signedInAccount; });
  state->lastDevice = [&startup] { return startup.lastDeviceId; };
  state->servedName = [&startup] { return startup.player.profile.value("firstName", std::string()); };
  startup.ownAccount = [state](const std::string& socialId, const std::string& accessToken) {
    StartupWorld::OwnAccountSession session;
    auto it = state->accounts.find(socialId);
    if (socialId.empty() || it == state->accounts.end()) return session;
    session.known = true;
    // An account without a token fits no session, not even one that sends an empty token. known
    // and tokenFits are separate so that a wrong token can be told from a login the store does not
    // have.
    session.tokenFits = !it->second.accessToken.empty() && it->second.accessToken == accessToken;
    session.player = it->second.player;
    return session;
  };
}

void AccountWorld::LinkDevice(const std::string& deviceId, LinkedProfile profile) {
  _state->devices[deviceId].push_back(std::move(profile));
}

int AccountWorld::refusedDeviceLookups() const { return _state->refusedLookups; }

void InstallAccountRoutes(Sandbox& server, std::shared_ptr<AccountWorld> world) {
  std::shared_ptr<AccountWorld::State> state = world->_state;
  // Every answer goes in the backend envelope; a request without the flow cookie starts a flow.
  auto route = [&server, state](const std::string& path, std::function<json(Flow&, const ReceivedRequest&)> handler) {
    server.SetHandler(path, [state, handler](const ReceivedRequest& request) {
      std::string id = request.Cookie(AccountWorld::kFlowCookie);
      // A cookie the store never issued is not adopted: its caller gets the next free id, such as
      // "flow-1", and a Set-Cookie header with it. A known cookie gets no new header.
      const bool fresh = id.empty() || !state->flows.count(id);
      if (fresh) id = "flow-" + std::to_string(++state->nextFlow);
      Answer answer = Answer::Envelope(handler(state->flows[id], request));
      if (fresh) answer.headers.emplace_back("Set-Cookie", std::string(AccountWorld::kFlowCookie) + "=" + id + "; Path=/");
      return answer;
    });
  };

  route("api/registration", [state](Flow& flow, const ReceivedRequest& r) {
    const std::string login = AccountField(r, "login");
    const std::string password = AccountField(r, "password");
    if (login.empty() || password.size() < 8) return Fail("invalid_login_or_password");
    if (state->accounts.count(login)) return Fail("login_taken");
    // The login and password wait in the flow until the code is confirmed. Registering again in
    // the same flow replaces them, and NewCode then cancels the earlier code.
    flow.pendingRegistration = AccountWorld::Account{login, password, "", false};
    state->NewCode(flow, Purpose::Registration, login);
    return Ok({{"timeout", AccountWorld::kResendSeconds}});
  });
  route("api/registration/sendCode", [state](Flow& flow, const ReceivedRequest& r) {
    const std::string login = AccountField(r, "login");
    if (!flow.pendingRegistration || flow.pendingRegistration->login != login) return Fail("no_registration", {{"timeout", 0}});
    if (int left = state->ResendLeft(flow, Purpose::Registration); left > 0) return Fail("too_early", {{"timeout", left}});
    state->NewCode(flow, Purpose::Registration, login);
    return Ok({{"timeout", AccountWorld::kResendSeconds}});
  });
  route("api/registration/confirm", [state](Flow& flow, const ReceivedRequest& r) {
    const int left = state->ResendLeft(flow, Purpose::Registration);
    if (!flow.pendingRegistration) return Fail("no_registration", {{"timeout", 0}, {"isFatal", true}});
    const std::string error = state->Spend(flow, Purpose::Registration, flow.pendingRegistration->login, AccountField(r, "code"));
    // A wrong code leaves the pending registration in place, so the player can try again. Only an
    // expired code is reported as fatal here.
    if (!error.empty()) return Fail(error, {{"timeout", left}, {"isFatal", error == "code_expired"}});
    AccountWorld::Account account = *flow.pendingRegistration;
    account.isConfirmed = true;
    account.accessToken = state->NewToken();
    account.player = account.login;
    // Only now does the account exist for other flows. The flow is not marked as signed in, so
    // setting or changing a password still needs a sign-in through api/session/auth first.
    state->accounts[account.login] = account;
    flow.pendingRegistration.reset();
    return Ok({{"timeout", 0}, {"isFatal", false}});
  });
  route("api/session/auth", [state](Flow& flow, const ReceivedRequest& r) {
    auto it = state->accounts.find(AccountField(r, "socialId"));
    if (it == state->accounts.end() || it->second.password != AccountField(r, "password"))
      return Fail("wrong_login_or_password", {{"accessToken", ""}});
    // Each sign-in renews the token, so a session still carrying the previous one no longer passes
    // the check in LinkAccountPlayers.
    it->second.accessToken = state->NewToken();
    flow.signedIn = it->first;
    return json{{"accessToken", it->second.accessToken}};
  });

  route("api/auth/sendCode", [state](Flow& flow, const ReceivedRequest& r) {
    const std::string login = AccountField(r, "login");
    if (login.empty()) return Fail("empty_login", {{"timeout", 0}});
    // The login is passed here, so the wait applies per address: a code just sent to an e-mail
    // does not delay one to a phone.
    if (int left = state->ResendLeft(flow, Purpose::Binding, login); left > 0) return Fail("too_early", {{"timeout", left}});
    state->NewCode(flow, Purpose::Binding, login);
    return Ok({{"timeout", AccountWorld::kResendSeconds}});
  });
  auto confirmBinding = [state](Flow& flow, const ReceivedRequest& r) {
    const int left = state->ResendLeft(flow, Purpose::Binding);
    // The request carries only the code, so the address is taken from the latest binding code of
    // the flow. If none was sent, login stays empty and Spend answers "wrong_code".
    std::string login;
    for (auto it = flow.codes.rbegin(); it != flow.codes.rend(); ++it)
      if (it->purpose == Purpose::Binding) {
        login = it->login;
        break;
      }
    const std::string error = state->Spend(flow, Purpose::Binding, login, AccountField(r, "code"));
    if (!error.empty()) return Fail(error, {{"timeout", left}});
    // The confirmed address becomes the player's own account's login, which a password may then
    // be set for.
    auto it = state->accounts.find(login);
    // An existing account keeps its password, token and player. A new one starts without password
    // or token and belongs to the player served at this moment.
    if (it == state->accounts.end())
      it = state->accounts.emplace(login, AccountWorld::Account{login, "", "", false, state->ServedPlayer()}).first;
    it->second.isConfirmed = true;
    // A flow already signed in keeps its account, so binding a further address does not redirect
    // later password changes to it.
    if (!flow.signedIn) flow.signedIn = login;
    return Ok({{"timeout", 0}});
  };
  route("api/auth/confirmEmail", confirmBinding);
  route("api/auth/confirmPhone", confirmBinding);

  route("api/registration/sendPasswordRecoveryCode", [state](Flow& flow, const ReceivedRequest& r) {
    const std::string login = AccountField(r, "login");
    if (!state->accounts.count(login)) return Fail("unknown_login", {{"timeout", 0}, {"isFatal", false}, {"type", 0}});
    // The wait holds only for a repeat of the same login. Another login starts recovery afresh and
    // drops an earlier confirmation, which must not carry over to a different account.
    if (flow.recoveryLogin == login)
      if (int left = state->ResendLeft(flow, Purpose::Recovery); left > 0)
        return Fail("too_early", {{"timeout", left}, {"isFatal", false}, {"type", TypeOf(login)}});
    flow.recoveryLogin = login;
    flow.recoveryConfirmed = false;
    state->NewCode(flow, Purpose::Recovery, login);
    return Ok({{"timeout", AccountWorld::kResendSeconds}, {"isFatal", false}, {"type", TypeOf(login)}});
  });
  route("api/registration/passwordRecoveryConfirm", [state](Flow& flow, const ReceivedRequest& r) {
    const int left = state->ResendLeft(flow, Purpose::Recovery);
    if (!flow.recoveryLogin) return Fail("no_recovery", {{"timeout", 0}, {"isFatal", true}});
    const std::string error = state->Spend(flow, Purpose::Recovery, *flow.recoveryLogin, AccountField(r, "code"));
    if (!error.empty()) return Fail(error, {{"timeout", left}, {"isFatal", error == "code_expired"}});
    flow.recoveryConfirmed = true;
    return Ok({{"timeout", 0}, {"isFatal", false}});
  });
  route("api/registration/passwordRecovery", [state](Flow& flow, const ReceivedRequest& r) {
    const std::string password = AccountField(r, "password");
    if (!flow.recoveryLogin || !flow.recoveryConfirmed) return Fail("not_confirmed", {{"accessToken", ""}});
    if (password.size() < 8) return Fail("invalid_password", {{"accessToken", ""}});
    // The entry is sure to exist, since the sending step required it and accounts are never
    // removed. Clearing the recovery fields below makes one confirmation good for one new
    // password.
    auto& account = state->accounts[*flow.recoveryLogin];
    account.password = password;
    account.accessToken = state->NewToken();
    flow.signedIn = *flow.recoveryLogin;
    flow.recoveryLogin.reset();
    flow.recoveryConfirmed = false;
    return Ok({{"accessToken", account.accessToken}});
  });

  route("api/auth/saveLoginData", [state](Flow& flow, const ReceivedRequest& r) {
    const std::string login = AccountField(r, "login");
    const std::string password = AccountField(r, "password");
    if (login.empty() || password.size() < 8) return Fail("invalid_login_or_password");
    // Only a confirmed account blocks the login. An unconfirmed one is replaced, so a player who
    // left before entering the code can save the data again.
    if (auto it = state->accounts.find(login); it != state->accounts.end() && it->second.isConfirmed)
      return Fail("login_taken");
    // The account can be used at once, with a token and the served player, but stays unconfirmed
    // until the binding code sent below comes back through confirmEmail or confirmPhone.
    state->accounts[login] = AccountWorld::Account{login, password, state->NewToken(), false, state->ServedPlayer()};
    flow.signedIn = login;
    state->NewCode(flow, Purpose::Binding, login);
    return Ok({{"timeout", AccountWorld::kResendSeconds}, {"type", TypeOf(login)}, {"isNeedConfirm", true}});
  });
  route("api/auth/savePassword", [state](Flow& flow, const ReceivedRequest& r) {
    if (!flow.signedIn || !state->accounts.count(*flow.signedIn)) return Fail("not_signed_in");
    const std::string password = AccountField(r, "password");
    if (password.size() < 8) return Fail("invalid_password");
    // The token is left alone, so running sessions stay valid; sandbox/accounts/expire is what
    // ends them.
    state->accounts[*flow.signedIn].password = password;
    return Ok();
  });
  route("api/auth/changePassword", [state](Flow& flow, const ReceivedRequest& r) {
    if (!flow.signedIn || !state->accounts.count(*flow.signedIn)) return Fail("not_signed_in");
    auto& account = state->accounts[*flow.signedIn];
    if (account.password != AccountField(r, "oldPassword")) return Fail("wrong_password");
    const std::string password = AccountField(r, "password");
    if (password.size() < 8) return Fail("invalid_password");
    account.password = password;
    return Ok();
  });

  route("api/session/getUserProfiles", [state](Flow&, const ReceivedRequest& r) {
    json users = json::array();
    auto device = state->devices.find(AccountField(r, "mdId"));
    if (device == state->devices.end()) {
      // An unknown device gets the same answer as one with no matching accounts, an empty list,
      // and only this counter shows the difference. A known device without accounts of the asked
      // platform is not counted.
      ++state->refusedLookups;
    } else {
      const std::string platform = AccountField(r, "platform");
      for (const auto& p : device->second) {
        if (p.platform != platform) continue;
        // The id follows the position in the answer: the first listed profile gets 100000, the
        // next 100001. Profiles of other platforms are skipped without using up a number.
        users.push_back({{"profile", {{"userId", 100000 + users.size()}, {"firstName", p.name}}},
                         {"socialId", p.socialId},
                         {"accessToken", p.accessToken},
                         {"leagueName", "League " + std::to_string(p.leagueId)},
                         {"leagueId", p.leagueId}});
      }
    }
    return json{{"cupTemplate", "https://content.example.invalid/cups/{leagueId}.png"}, {"users", users}};
  });
  route("api/popup/save_shown", [](Flow&, const ReceivedRequest&) { return Ok(); });
  // A journey's ask: the own account served now had signed in on this device with its Google
  // account as well: the store binds that one, with the account's current access token, to the
  // device the last session start named, which then lists it among its accounts.
  server.SetHandler("sandbox/accounts/link-device", [state](const ReceivedRequest&) {
    const std::string device = state->lastDevice ? state->lastDevice() : std::string();
    const std::string name = state->servedName ? state->servedName() : std::string();
    // The served player's key is looked up as a login, so this works only for a player whose key
    // is an account's own login. Asking twice lists the account twice, and "linked" is the length
    // of the device's list.
    auto account = state->accounts.find(state->ServedPlayer());
    if (device.empty() || name.empty() || account == state->accounts.end() || account->second.accessToken.empty())
      return Answer::Error(400, 1, "no device or own account served to link");
    state->devices[device].push_back({"Google", account->first, account->second.accessToken, name, 3});
    return Answer::Envelope({{"linked", state->devices[device].size()}});
  });
  // A journey's ask: every own account's sign-in expires (its password changed on another
  // device), so a session carrying an earlier token is refused.
  server.SetHandler("sandbox/accounts/expire", [state](const ReceivedRequest&) {
    // Accounts that never had a token keep an empty one, which no session can match anyway.
    for (auto& [login, account] : state->accounts)
      if (!account.accessToken.empty()) account.accessToken = state->NewToken();
    return Answer::Envelope({{"expired", state->accounts.size()}});
  });
}

// Edits the "auth" and "popups" modules where present and leaves a snapshot without modules
// unchanged. Each call appends the popup again, so call it once per snapshot.
void AddAccountWarnings(nlohmann::ordered_json& snapshot) {
  if (!snapshot.contains("modules")) return;
  for (auto& module : snapshot["modules"]) {
    const std::string type = module.value("type", std::string());
    if (type == "auth") module["parameters"]["facebookLoginWarning"] = {{"isEnabled", true}, {"daysLeft", 5}, {"isHardPopup", false}};
    if (type != "popups") continue;
    auto& config = module["parameters"]["startConfig"];
    // A missing startConfig appears here as null and is given a full default. An existing one
    // keeps its own popups, and the warning goes after them.
    if (!config.is_object())
      config = {{"enabled", true}, {"start", nlohmann::ordered_json::array()}, {"round", nlohmann::ordered_json::array()},
                {"screen", nlohmann::ordered_json::array()}};
    config["enabled"] = true;
    config["start"].push_back({{"popupName", "AccountLossWarningDialog"}});
  }
}

// Call it after AddAccountWarnings, which writes the whole warning object and would set
// isHardPopup back to false.
void MakeFbLoginWarningHard(nlohmann::ordered_json& snapshot) {
  if (!snapshot.contains("modules")) return;
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "auth") module["parameters"]["facebookLoginWarning"]["isHardPopup"] = true;
}

}  // namespace sandbox
