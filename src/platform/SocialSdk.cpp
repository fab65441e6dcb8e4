/*
 * Simulates five social sign-in clients from process-wide state, with a script per client that
 * decides the answers. A call updates its counters or records at once, while the answer is queued
 * or handed to a thread, so callbacks don't run inside the call that asked for them. Facebook,
 * Odnoklassniki and VK share one queue drained by an engine frame hook; Apple keeps a queue per
 * instance, drained by Update(); Google starts a worker thread and guards its session with a
 * mutex. One global flag chooses between scripted and unavailable sign-ins, and the reset at the
 * end clears the queue before the clients.
 */
#include "platform/SocialSdk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>
#include <thread>

#include "engine/loop/Engine.h"

namespace platform {

namespace {

// Answers of the main-thread clients wait here for the next frame, as an SDK's callbacks arrive
// after the call returned.
struct MainQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  // Set when the first answer is queued, so that DrainQueue is registered with the engine a single
  // time.
  bool hooked = false;
};

MainQueue& Queue() {
  static MainQueue queue;
  return queue;
}

// Takes the whole batch under the lock but runs it after the lock is released. An answer may
// itself call SocialSdkLater, which locks the same non-recursive mutex and would deadlock
// otherwise. What it queues lands in the emptied list and waits for the next drain.
void DrainQueue() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Queue().mutex);
    batch.swap(Queue().pending);
  }
  for (auto& answer : batch) answer();
}

// Queues an answer for the EarlyUpdate phase and adds the frame hook on first use. Without running
// engine frames the answers stay in the queue.
void SocialSdkLater(std::function<void()> answer) {
  std::lock_guard lock(Queue().mutex);
  if (!Queue().hooked) {
    Queue().hooked = true;
    engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, DrainQueue);
  }
  Queue().pending.push_back(std::move(answer));
}

std::string JsonText(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

#ifdef NDEBUG
bool g_scripted = false;
#else
// Builds without NDEBUG start with scripted answers, builds with it start with unavailable
// sign-ins; UseScriptedAnswers can change either at run time.
bool g_scripted = true;
#endif

}  // namespace

bool SocialSdks::scripted() { return g_scripted; }
void SocialSdks::UseScriptedAnswers(bool scripted) { g_scripted = scripted; }

// ---- Apple

namespace {
// Script and counters are shared by all AppleSignIn instances, while waiting answers belong to the
// instance that was called.
struct AppleState {
  AppleSignIn::Script script;
  int quickLoginCalls = 0;
  int loginCalls = 0;
};
AppleState& Apple() {
  static AppleState state;
  return state;
}
}  // namespace

void AppleSignIn::Update() {
  auto batch = std::move(_pending);
  // A moved-from vector has unspecified contents, so it is emptied explicitly. Answers that start
  // another sign-in then add to a clean list, which the next Update() delivers.
  _pending.clear();
  for (auto& answer : batch) answer();
}

void AppleSignIn::QuickLogin(CredentialHandler onSuccess, ErrorHandler onError) {
  ++Apple().quickLoginCalls;
  if (!SocialSdks::scripted()) {
    _pending.push_back([onError] { onError(Error{1003, "NotHandled", SocialSdks::kUnavailableText}); });
    return;
  }
  // The credential is copied at call time, so changing the script before Update() does not alter
  // an answer already queued.
  const auto credential = Apple().script.deviceCredential;
  if (credential) _pending.push_back([onSuccess, credential] { onSuccess(*credential); });
  else _pending.push_back([onError] { onError(Error{1001, "Unknown", "No credentials available"}); });
}

void AppleSignIn::LoginWithAppleId(CredentialHandler onSuccess, ErrorHandler onError) {
  ++Apple().loginCalls;
  if (!SocialSdks::scripted()) {
    _pending.push_back([onError] { onError(Error{1003, "NotHandled", SocialSdks::kUnavailableText}); });
    return;
  }
  // Works on a copy of the script, so the queued answer reflects the outcome at the time of the
  // call.
  const Script script = Apple().script;
  switch (script.login) {
    case SdkOutcome::Success:
      _pending.push_back([onSuccess, credential = script.loginCredential] { onSuccess(credential); });
      // A successful sign-in leaves its credential on the device, so a later QuickLogin succeeds
      // too. With the default script QuickLogin first answers 1001 "Unknown"; after
      // LoginWithAppleId it answers with loginCredential. This happens at the call, before the
      // success answer is delivered.
      Apple().script.deviceCredential = script.loginCredential;
      break;
    case SdkOutcome::Cancel:
      _pending.push_back([onError] { onError(Error{1001, "Canceled", "The user canceled the sign-in"}); });
      break;
    case SdkOutcome::Fail:
      _pending.push_back([onError] { onError(Error{1000, "Failed", "The sign-in failed"}); });
      break;
  }
}

AppleSignIn::Script& AppleSignIn::script() { return Apple().script; }
int AppleSignIn::quickLoginCalls() { return Apple().quickLoginCalls; }
int AppleSignIn::loginCalls() { return Apple().loginCalls; }
// Resets the shared script and counters; answers waiting in an instance's _pending are not
// touched.
void AppleSignIn::ResetForTests() { Apple() = AppleState{}; }

// ---- Google

namespace {
// The mutex exists because continuations run on the worker thread and may query the session while
// the main thread uses it.
struct GoogleState {
  std::mutex mutex;
  GoogleSignIn::Configuration configuration;
  GoogleSignIn::Script script;
  int signInCalls = 0;
  bool signedIn = false;
  std::thread worker;
};
GoogleState& Google() {
  static GoogleState state;
  return state;
}
}  // namespace

void GoogleSignIn::SetConfiguration(const Configuration& configuration) {
  std::lock_guard lock(Google().mutex);
  Google().configuration = configuration;
}

GoogleSignIn::Configuration GoogleSignIn::configuration() {
  std::lock_guard lock(Google().mutex);
  return Google().configuration;
}

GoogleSignIn& GoogleSignIn::DefaultInstance() {
  static GoogleSignIn instance;
  return instance;
}

GoogleSignIn::~GoogleSignIn() { JoinWorkerForTests(); }

void GoogleSignIn::SignIn(std::function<void(const Result&)> continuation) {
  // Waits for the previous worker first: assigning a new thread to a std::thread that is still
  // joinable terminates the program.
  JoinWorkerForTests();
  Result result;
  {
    // The result is built under the lock, and the block ends before the worker starts, so the
    // continuation can call isSignedIn() or SignOut() without waiting on this call.
    std::lock_guard lock(Google().mutex);
    ++Google().signInCalls;
    const Script& script = Google().script;
    // Without scripts the outcome is forced to Fail, whatever the script says. The Fail case then
    // replaces status 8 "InternalError" with 17 "ApiNotConnected" and the unavailable text.
    switch (SocialSdks::scripted() ? script.outcome : SdkOutcome::Fail) {
      case SdkOutcome::Success:
        result.status = Result::Status::Completed;
        result.account = script.account;
        Google().signedIn = true;
        break;
      case SdkOutcome::Cancel: result.status = Result::Status::Canceled; break;
      case SdkOutcome::Fail:
        result.status = Result::Status::Faulted;
        result.statusCode = 8;
        result.statusName = "InternalError";
        if (!SocialSdks::scripted()) {
          result.statusCode = 17;
          result.statusName = "ApiNotConnected";
          result.innerMessage = SocialSdks::kUnavailableText;
        } else if (script.withInnerFailure) {
          result.innerMessage = "The sign-in service is unavailable";
        }
        result.failureText = "Sign-in faulted";
        break;
    }
  }
  // The result is captured by value because the local one is gone once SignIn returns.
  Google().worker = std::thread([continuation = std::move(continuation), result] { continuation(result); });
}

void GoogleSignIn::SignOut() {
  std::lock_guard lock(Google().mutex);
  Google().signedIn = false;
}

bool GoogleSignIn::isSignedIn() const {
  std::lock_guard lock(Google().mutex);
  return Google().signedIn;
}

GoogleSignIn::Script& GoogleSignIn::script() { return Google().script; }
int GoogleSignIn::signInCalls() { return Google().signInCalls; }

void GoogleSignIn::JoinWorkerForTests() {
  // The id check keeps a continuation that ends up here from joining its own thread, which cannot
  // succeed.
  if (Google().worker.joinable() && Google().worker.get_id() != std::this_thread::get_id()) Google().worker.join();
}

void GoogleSignIn::ResetForTests() {
  // Joins before locking: a continuation that needs the mutex could not finish while this thread
  // held it and waited. The fields are then reset one by one, since a state holding a mutex cannot
  // be assigned as a whole.
  JoinWorkerForTests();
  std::lock_guard lock(Google().mutex);
  Google().configuration = {};
  Google().script = {};
  Google().signInCalls = 0;
  Google().signedIn = false;
}

// ---- Facebook

namespace {
struct FacebookState {
  FacebookClient::Script script;
  bool initialized = false;
  bool loggedIn = false;
  std::string token;
  std::vector<std::string> queries;
  std::vector<std::string> permissions;
  int loginCalls = 0;
};
FacebookState& Facebook() {
  static FacebookState state;
  return state;
}

// Builds the "/me" answer. Empty fields are left out rather than written as empty text, and the
// photo is nested as picture.data.url. The id is written even when empty.
std::string FacebookMe(const SocialSdkAccount& account) {
  QJsonObject me;
  me["id"] = Q(account.id);
  if (!account.firstName.empty()) me["first_name"] = Q(account.firstName);
  if (!account.lastName.empty()) me["last_name"] = Q(account.lastName);
  if (!account.gender.empty()) me["gender"] = Q(account.gender);
  if (!account.birthday.empty()) me["birthday"] = Q(account.birthday);
  if (!account.photoUrl.empty()) me["picture"] = QJsonObject{{"data", QJsonObject{{"url", Q(account.photoUrl)}}}};
  return JsonText(me);
}
}  // namespace

FacebookClient& FacebookClient::instance() {
  static FacebookClient client;
  return client;
}

void FacebookClient::Init(std::function<void()> onInitComplete) {
  SocialSdkLater([onInitComplete] {
    // Set before the callback, so code in it already sees isInitialized() as true. An empty
    // callback is accepted.
    Facebook().initialized = true;
    if (onInitComplete) onInitComplete();
  });
}

bool FacebookClient::isInitialized() const { return Facebook().initialized; }
bool FacebookClient::isLoggedIn() const { return Facebook().loggedIn; }

void FacebookClient::LogInWithReadPermissions(std::vector<std::string> permissions,
                                              std::function<void(const LoginResult&)> callback) {
  ++Facebook().loginCalls;
  Facebook().permissions = permissions;
  SocialSdkLater([callback] {
    LoginResult result;
    // The script is read when the answer is delivered, not when the login was asked for, so a
    // change made before the next frame still counts. Session and token are stored before the
    // callback runs, which lets it read currentAccessToken().
    const Script& script = Facebook().script;
    if (!SocialSdks::scripted()) {
      result.error = SocialSdks::kUnavailableText;
    } else if (script.login == SdkOutcome::Success) {
      Facebook().loggedIn = true;
      Facebook().token = script.account.token;
    } else if (script.login == SdkOutcome::Cancel) {
      result.cancelled = true;
    } else {
      result.error = script.loginError;
    }
    callback(result);
  });
}

// Takes effect at once, with no callback; a login still in the queue can sign the client in again
// afterwards.
void FacebookClient::LogOut() {
  Facebook().loggedIn = false;
  Facebook().token.clear();
}

// Records the query at once and answers on a later frame. A scripted answer for the exact query
// wins, then the account for queries starting with "/me?", then an empty object. So
// "/me?fields=id" gives the account's JSON, while "/me/friends" gives "{}" unless scripted.
// Neither the method nor the login state affects the answer.
void FacebookClient::API(std::string query, std::string method, std::function<void(const GraphResult&)> callback) {
  Facebook().queries.push_back(query);
  SocialSdkLater([query, callback] {
    GraphResult result;
    const Script& script = Facebook().script;
    if (auto it = script.graph.find(query); it != script.graph.end()) {
      result.error = it->second.error;
      result.rawResult = it->second.text;
    } else if (query.rfind("/me?", 0) == 0) {
      result.rawResult = FacebookMe(script.account);
    } else {
      result.rawResult = "{}";
    }
    callback(result);
  });
}

std::string FacebookClient::currentAccessToken() const { return Facebook().token; }

void FacebookClient::FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> callback) {
  SocialSdkLater([callback] { callback(Facebook().script.deferredAppLink); });
}

void FacebookClient::GetAppLink(std::function<void(const AppLinkResult&)> callback) {
  SocialSdkLater([callback] { callback(Facebook().script.appLink); });
}

FacebookClient::Script& FacebookClient::script() { return Facebook().script; }
std::vector<std::string> FacebookClient::queries() { return Facebook().queries; }
std::vector<std::string> FacebookClient::permissionsAsked() { return Facebook().permissions; }
int FacebookClient::loginCalls() { return Facebook().loginCalls; }
void FacebookClient::ResetForTests() { Facebook() = FacebookState{}; }

// ---- Odnoklassniki

namespace {
// The methods and parameters lists run in parallel: entries with the same index describe the same
// call.
struct OkState {
  OkClient::Script script;
  bool loggedIn = false;
  std::vector<std::string> methods;
  std::vector<std::map<std::string, std::string>> parameters;
  int authorizeCalls = 0;
};
OkState& Ok() {
  static OkState state;
  return state;
}
}  // namespace

OkClient& OkClient::instance() {
  static OkClient client;
  return client;
}

void OkClient::Init(std::function<void(bool)> callback) {
  SocialSdkLater([callback] { callback(true); });
}

bool OkClient::isLoggedIn() const { return Ok().loggedIn; }

void OkClient::Authorize(std::function<void(bool)> callback) {
  ++Ok().authorizeCalls;
  SocialSdkLater([callback] {
    // Cancel, failure and unavailable sign-in look the same to the caller: false. A failed attempt
    // does not end a session that was already open.
    const bool success = SocialSdks::scripted() && Ok().script.authorize == SdkOutcome::Success;
    if (success) Ok().loggedIn = true;
    callback(success);
  });
}

// The token is read from the script while logged in, so replacing the script's account changes it
// without a new sign-in.
std::string OkClient::accessToken() const { return Ok().loggedIn ? Ok().script.account.token : ""; }

void OkClient::GetCurrentUser(std::function<void(const std::optional<UserInfo>&)> callback, std::vector<std::string> fields) {
  SocialSdkLater([callback] {
    const Script& script = Ok().script;
    if (!Ok().loggedIn || !script.hasCurrentUser) {
      callback(std::nullopt);
      return;
    }
    const SocialSdkAccount& a = script.account;
    // Both picture fields hold a value here even when the account's URL is empty, since they are
    // filled from plain strings.
    UserInfo info{a.id, a.firstName, a.lastName, a.gender, a.age, a.photoUrl, a.secondPhotoUrl};
    callback(info);
  });
}

// Looks the answer up by method name alone; parameters are recorded for inspection but do not
// influence it. An unscripted method answers "{}" with no error.
void OkClient::Api(std::string method, std::map<std::string, std::string> parameters,
                   std::function<void(const Response&)> callback, bool useSession) {
  Ok().methods.push_back(method);
  Ok().parameters.push_back(parameters);
  SocialSdkLater([method, callback] {
    const Script& script = Ok().script;
    auto it = script.methods.find(method);
    callback(it != script.methods.end() ? it->second : Response{"", "{}", {}});
  });
}

void OkClient::Api(std::string method, std::function<void(const Response&)> callback) {
  Ok().methods.push_back(method);
  // An empty entry keeps the parameters list in step with the methods list.
  Ok().parameters.emplace_back();
  SocialSdkLater([method, callback] {
    const Script& script = Ok().script;
    if (auto it = script.methods.find(method); it != script.methods.end()) {
      callback(it->second);
      return;
    }
    Response response;
    // Unscripted "friends.get" answers with the uids of the scripted friends, in order, which can
    // be passed on to GetInfoByUserIds.
    if (method == "friends.get")
      for (const auto& info : script.friends) response.array.push_back(info.uid);
    callback(response);
  });
}

// Results follow the order of the ids. Unknown ids are skipped and repeated ones are answered
// again: with one friend "7", the ids "7", "9", "7" give two entries.
void OkClient::GetInfoByUserIds(std::function<void(const std::vector<UserInfo>&)> callback, std::vector<std::string> ids,
                                std::vector<std::string> fields, bool emptyPictures) {
  SocialSdkLater([callback, ids] {
    std::vector<UserInfo> infos;
    for (const auto& id : ids)
      for (const auto& info : Ok().script.friends)
        if (info.uid == id) infos.push_back(info);
    callback(infos);
  });
}

void OkClient::LogOut() { Ok().loggedIn = false; }

OkClient::Script& OkClient::script() { return Ok().script; }
std::vector<std::string> OkClient::methodsCalled() { return Ok().methods; }
std::vector<std::map<std::string, std::string>> OkClient::parametersSent() { return Ok().parameters; }
int OkClient::authorizeCalls() { return Ok().authorizeCalls; }
void OkClient::ResetForTests() { Ok() = OkState{}; }

// ---- VK

namespace {
struct VkState {
  VkClient::Script script;
  bool loggedIn = false;
  std::string token;
  // One counter serves the three handler maps, so a token identifies a single handler whatever its
  // kind.
  int nextToken = 1;
  std::map<int, std::function<void()>> loggedInHandlers;
  std::map<int, std::function<void(const VkClient::Error&)>> accessDeniedHandlers;
  std::map<int, std::function<void()>> loggedOutHandlers;
  std::vector<std::string> calls;
  int loginCalls = 0;
  int logoutCalls = 0;
};
VkState& Vk() {
  static VkState state;
  return state;
}

// The id is written as a number: "42" becomes 42, and text that is not a number becomes 0. Names
// and sex are written even when empty or unknown, unlike birthday and photo. The user is wrapped
// in an array under "response".
std::string VkMe(const SocialSdkAccount& a) {
  QJsonObject me;
  me["id"] = QString::fromStdString(a.id).toLongLong();
  me["first_name"] = Q(a.firstName);
  me["last_name"] = Q(a.lastName);
  me["sex"] = a.vkSex;
  if (!a.birthday.empty()) me["bdate"] = Q(a.birthday);
  if (!a.photoUrl.empty()) me["photo_max_orig"] = Q(a.photoUrl);
  return JsonText(QJsonObject{{"response", QJsonArray{me}}});
}

template <class Map, class... Args>
void RaiseAll(const Map& handlers, Args&&... args) {
  // Iterates over a copy, because a handler may add or remove handlers and so invalidate iterators
  // of the live map. A handler removed during the round is still called in it, and one added waits
  // for the next. Map order makes that the order of registration.
  const Map snapshot = handlers;
  for (const auto& [token, handler] : snapshot) handler(args...);
}
}  // namespace

VkClient& VkClient::instance() {
  static VkClient client;
  return client;
}

bool VkClient::isLoggedIn() const { return Vk().loggedIn; }

int VkClient::AddLoggedInHandler(std::function<void()> handler) {
  const int token = Vk().nextToken++;
  Vk().loggedInHandlers[token] = std::move(handler);
  return token;
}

int VkClient::AddAccessDeniedHandler(std::function<void(const Error&)> handler) {
  const int token = Vk().nextToken++;
  Vk().accessDeniedHandlers[token] = std::move(handler);
  return token;
}

int VkClient::AddLoggedOutHandler(std::function<void()> handler) {
  const int token = Vk().nextToken++;
  Vk().loggedOutHandlers[token] = std::move(handler);
  return token;
}

// Tokens are unique across the maps, so erasing from all three removes at most one handler; an
// unknown token does nothing.
void VkClient::RemoveHandler(int token) {
  Vk().loggedInHandlers.erase(token);
  Vk().accessDeniedHandlers.erase(token);
  Vk().loggedOutHandlers.erase(token);
}

void VkClient::Login() {
  ++Vk().loginCalls;
  SocialSdkLater([] {
    const Script& script = Vk().script;
    if (!SocialSdks::scripted()) {
      RaiseAll(Vk().accessDeniedHandlers, Error{SocialSdks::kUnavailableText, R"({"error":"unavailable"})"});
    } else if (script.login == SdkOutcome::Success) {
      // Session and token are set before the handlers run, so they can already use token().
      Vk().loggedIn = true;
      Vk().token = script.account.token;
      RaiseAll(Vk().loggedInHandlers);
    } else {
      // Cancel and failure reach the same handlers with the same JSON; the message is what tells
      // them apart.
      const Error error{script.login == SdkOutcome::Cancel ? "User denied your request" : "Login failed",
                        R"({"error":"access_denied"})"};
      RaiseAll(Vk().accessDeniedHandlers, error);
    }
  });
}

void VkClient::Logout() {
  ++Vk().logoutCalls;
  // Logging out also waits for the frame, so isLoggedIn() and token() keep their old values until
  // just before the handlers are raised.
  SocialSdkLater([] {
    Vk().loggedIn = false;
    Vk().token.clear();
    RaiseAll(Vk().loggedOutHandlers);
  });
}

void VkClient::Api(std::shared_ptr<Request> request) {
  Vk().calls.push_back(request->methodUrl);
  // Capturing the shared pointer keeps the request alive until its answer is delivered, even if
  // the caller drops it. The request must not be null, as its URL is read straight away.
  SocialSdkLater([request] {
    // Cuts the URL at "?": "users.get?fields=sex" becomes "users.get". Without a "?", find returns
    // npos and the whole URL is kept.
    const std::string method = request->methodUrl.substr(0, request->methodUrl.find('?'));
    auto& methods = Vk().script.methods;
    if (auto it = methods.find(method); it != methods.end() && !it->second.empty()) {
      // Copied before the erase below, which would destroy the element. With answers A and B, the
      // first call gets A and later calls get B, because the last one is kept.
      const SdkAnswer answer = it->second.front();
      if (it->second.size() > 1) it->second.erase(it->second.begin());
      if (!answer.error.empty()) request->error = Error{answer.error, "{}"};
      else request->response = answer.text;
    } else if (method == "users.get") {
      request->response = VkMe(Vk().script.account);
    } else {
      request->response = R"({"response":{}})";
    }
    if (request->callback) request->callback(*request);
  });
}

std::string VkClient::token() const { return Vk().token; }

VkClient::Script& VkClient::script() { return Vk().script; }
std::vector<std::string> VkClient::calls() { return Vk().calls; }
int VkClient::loginCalls() { return Vk().loginCalls; }
int VkClient::logoutCalls() { return Vk().logoutCalls; }
size_t VkClient::handlerCount() {
  return Vk().loggedInHandlers.size() + Vk().accessDeniedHandlers.size() + Vk().loggedOutHandlers.size();
}
void VkClient::ResetForTests() { Vk() = VkState{}; }

// Empties the shared queue first, so answers left from one test do not run against the fresh state
// of the next. The hooked flag stays set, which avoids a second frame hook, and the choice made
// with UseScriptedAnswers is kept as well.
void ResetSocialSdksForTests() {
  {
    std::lock_guard lock(Queue().mutex);
    Queue().pending.clear();
  }
  AppleSignIn::ResetForTests();
  GoogleSignIn::ResetForTests();
  FacebookClient::ResetForTests();
  OkClient::ResetForTests();
  VkClient::ResetForTests();
}

}  // namespace platform
