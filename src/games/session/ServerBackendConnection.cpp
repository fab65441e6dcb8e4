/*
 * Sends a game server's requests as JSON POSTs and reduces the answers to success or failure. A
 * Send method serialises its request and hands Post a completion; Post starts a Run coroutine and
 * keeps its handle in _calls. Run waits for the HTTP answer and calls the completion once, with
 * the body of a successful 2xx or with null and an error text. The completion parses that body
 * through Succeeded and passes the outcome to the caller's callback.
 */
#include "games/session/ServerBackendConnection.h"

#include <initializer_list>
#include <string_view>

#include "engine/device/Log.h"
#include "engine/net/WebRequest.h"
#include "games/session/GameGuid.h"
#include "net/backend/BackendConnectionSettings.h"

namespace Vorl::Session {

namespace {
constexpr std::string_view kTag = "[ServerBackendConnection] ";

// Joins the pieces of a log line (one allocation).
std::string Cat(std::initializer_list<std::string_view> pieces) {
  size_t n = 0;
  for (auto p : pieces) n += p.size();
  std::string out;
  out.reserve(n);
  for (auto p : pieces) out.append(p);
  return out;
}
// A backend's answer is small; a longer one is not one of ours.
constexpr uint64_t kMaxAnswerBytes = 4 * 1024 * 1024;

// Fills answer and tells whether the backend accepted the request. A null body is Run's sign that
// the request failed. A 200 alone is not enough: a body that fails to parse, lacks a response or
// carries success = false also gives false.
template <class Answer>
bool Succeeded(const std::string* body, const std::string& error, Answer& answer, bool verbose, const std::string& url) {
  if (!body) return false;
  std::string parseError;
  const bool parsed = ReadGameServerAnswer(*body, answer, parseError);
  if (!parsed) engine::Log::Write(engine::LogLevel::Error, Cat({"Url loader: Failed to parse json: ", parseError}));
  if (verbose)
    engine::Log::Write(engine::LogLevel::Information, Cat({kTag, "Response from ", url, " with data '", RedactGuids(*body), "', parsed? ",
                                                           parsed ? "True" : "False", ", error: '", parseError, "'"}));
  return parsed && answer.response && answer.response->success;
}
}  // namespace

ServerBackendConnection::ServerBackendConnection(bool verboseLogging) : _verboseLogging(verboseLogging) {}

ServerBackendConnection::~ServerBackendConnection() {
  // Run reads _verboseLogging after its co_await, so a call left running would resume on a
  // destroyed object.
  for (auto& call : _calls) engine::Routines::Stop(call);
}

int ServerBackendConnection::InFlight() const {
  int n = 0;
  // Finished handles stay in _calls until the next Post prunes them, so the list's size would
  // count too many.
  for (const auto& call : _calls) n += call.IsRunning() ? 1 : 0;
  return n;
}

void ServerBackendConnection::Post(const std::string& endPoint, const std::string& json, Completion onDone) {
  _calls.remove_if([](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  const std::string url = _backendUrl + endPoint;
  if (_verboseLogging)
    engine::Log::Write(engine::LogLevel::Information, Cat({kTag, "Requesting ", url, " with data '", RedactGuids(json), "'"}));
  // Run takes url and json by value: they live in the coroutine's frame and so outlast this
  // function's locals.
  _calls.push_back(engine::Routines::Start(nullptr, Run(url, json, std::move(onDone))));
}

engine::Routine ServerBackendConnection::Run(std::string url, std::string json, Completion onDone) {
  // A request without fields serialises to "{}" and is sent with an empty body instead.
  std::unique_ptr<engine::WebRequest> request =
      engine::WebRequest::Post(url, json == "{}" ? std::string() : json, "application/json");
  request->SetRequestHeader("User-Agent", Network::BackendConnectionSettings::USER_AGENT);
  request->SetMaxBodyBytes(kMaxAnswerBytes);
  request->SendWebRequest();
  co_await engine::WaitFor(*request);
  const int64_t code = request->responseCode();
  std::string error;
  // Only a connection error without a status code counts as no answer. If a 200 arrives but the
  // transfer then fails, the last branch reports it as "Code: 200" with the text received.
  if (request->result() == engine::WebRequest::Result::ConnectionError && code == 0) {
    error = "Response is null";
    if (_verboseLogging) engine::Log::Write(engine::LogLevel::Error, Cat({kTag, "Null response from ", url}));
    onDone(nullptr, error);
    co_return;
  }
  if (code >= 200 && code < 300 && request->result() == engine::WebRequest::Result::Success) {
    const std::string body = request->TakeText();
    // The body lives in this coroutine's frame, so the completion must parse or copy it before
    // returning and not keep the pointer.
    onDone(&body, error);
    co_return;
  }
  error = Cat({"Code: ", std::to_string(code), ", data: '", request->text(), "'"});
  if (_verboseLogging) engine::Log::Write(engine::LogLevel::Error, Cat({kTag, "Error from ", url, ": '", RedactGuids(request->text()), "'"}));
  onDone(nullptr, error);
}

void ServerBackendConnection::SendStartupRequest(const ServerStartupRequest& request, std::function<void(bool)> onDone) {
  // Copied so that the completion needs nothing from this object; a later SetVerboseLogging or
  // SetBaseUrl doesn't change what it logs.
  const bool verbose = _verboseLogging;
  const std::string url = _backendUrl + "api/games_meta/startup";
  Post("api/games_meta/startup", GameServerRequestJson(request), [onDone, verbose, url](const std::string* body, const std::string& e) {
    GameServerSuccessResponse answer;
    // Without a callback the answer is neither parsed nor logged here.
    if (onDone) onDone(Succeeded(body, e, answer, verbose, url));
  });
}

void ServerBackendConnection::SendGetStatusRequest(const ServerGetStatusRequest& request,
                                                   std::function<void(bool, const ServerGetStatusResponse&)> onDone) {
  const bool verbose = _verboseLogging;
  const std::string url = _backendUrl + "api/games_meta/getStatus";
  Post("api/games_meta/getStatus", GameServerRequestJson(request), [onDone, verbose, url](const std::string* body, const std::string& e) {
    ServerGetStatusResponse answer;
    // Parsed before the callback is checked, since the caller also gets the answer itself; on
    // failure it holds whatever parsing left in it.
    const bool ok = Succeeded(body, e, answer, verbose, url);
    if (onDone) onDone(ok, answer);
  });
}

void ServerBackendConnection::SendMiniGameResult(const MiniGameFinishedRequest& request, std::function<void(bool)> onDone) {
  const bool verbose = _verboseLogging;
  const std::string url = _backendUrl + "api/games_meta/finish";
  Post("api/games_meta/finish", GameServerRequestJson(request), [onDone, verbose, url](const std::string* body, const std::string& e) {
    GameServerSuccessResponse answer;
    if (onDone) onDone(Succeeded(body, e, answer, verbose, url));
  });
}

void ServerBackendConnection::SendMiniGameActionStats(const MiniGameActionRequest& request, std::function<void(bool)> onDone) {
  const bool verbose = _verboseLogging;
  const std::string url = _backendUrl + "api/games_meta/gameAction";
  Post("api/games_meta/gameAction", GameServerRequestJson(request), [onDone, verbose, url](const std::string* body, const std::string& e) {
    GameServerSuccessResponse answer;
    if (onDone) onDone(Succeeded(body, e, answer, verbose, url));
  });
}

}  // namespace Vorl::Session
