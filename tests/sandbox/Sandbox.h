#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One part of a multipart/form-data body as it arrived.
struct FormPart {
  std::string name;
  std::string fileName;  // empty for a plain field
  std::string contentType;
  std::string data;
  bool isFile() const { return !fileName.empty(); }
};

// A request as the server received it.
struct ReceivedRequest {
  std::string method;    // "GET", "POST", ...
  std::string path;      // without the leading "/": "api/session"
  std::string rawQuery;  // as sent, still percent-encoded, without "?"
  Headers query;         // decoded key/value pairs in order
  Headers headers;       // in the order received
  std::string body;
  std::vector<FormPart> parts;  // parsed when the body is multipart/form-data

  // Ignoring case; empty when absent.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
  std::optional<std::string> Query(std::string_view key) const;
  std::string Cookie(std::string_view name) const;
  const FormPart* Part(std::string_view name) const;
  // The body read as JSON (null when it is not JSON).
  nlohmann::json Json() const;
  // A parameter from the query, else from a JSON body (a string as it is, another value as JSON
  // text); empty when neither has it.
  std::string Field(const std::string& name) const;
};

// The bytes of an answer's body held once for all copies of the answer (see Answer::Shared).
struct SharedBody;

// What the server does with a request.
struct Answer {
  enum class Kind {
    Respond,       // status, headers and body
    Drop,          // close the connection without answering
    ResetMidBody,  // send the status line, the headers and half the body, then close
    Stall,         // never answer, keep the connection open
    Wire,          // send `wirePieces` as they are (status line, headers and body framed by hand)
  };
  // What a Wire answer does once its pieces have gone.
  enum class AfterWire {
    Keep,   // the connection serves the next request
    Close,  // the server closes it
    Hang,   // nothing more is sent and the connection stays open
  };
  Kind kind = Kind::Respond;
  int status = 200;
  std::string contentType = "application/json";
  Headers headers;
  std::string body;
  // Set by Shared(): the body, held once for every copy of the answer (`body` is then empty).
  std::shared_ptr<const SharedBody> sharedBody;
  int delayMs = 0;  // a slow answer: wait this long (wall clock) before doing the above
  // A Wire answer: each piece is written on its own pass of the server's event loop, so the
  // client sees them arrive apart.
  std::vector<std::string> wirePieces;
  AfterWire afterWire = AfterWire::Keep;
  int wireGapMs = 1;  // between two pieces (wall clock): a slow drip waits longer

  // The same answer with its body held once: an answer a handler keeps and returns for many
  // requests then costs no copy of its body per request, neither here nor on the way to the socket.
  Answer Shared() &&;
  // The bytes sent: the shared body when there is one, else `body`.
  std::string_view Body() const;

  static Answer Json(const nlohmann::json& body, int status = 200);
  static Answer Text(std::string body, int status = 200, std::string contentType = "text/plain");
  // The backend's envelope: {"response": response, "status": status}; a null status leaves it out.
  static Answer Envelope(const nlohmann::json& response, const nlohmann::json& status = DefaultStatus());
  // An error status with the backend's error body {"code": code, "message": message}.
  static Answer Error(int status, int code, const std::string& message);
  static Answer MsgPack(const nlohmann::json& body);
  static Answer InvalidJson();
  static Answer Dropped();
  static Answer ResetMidAnswer(const nlohmann::json& body);
  static Answer Stalled();
  // An answer written byte for byte as given, for framings the built answers do not use
  // (chunked bodies, bodies that end with the connection, broken answers).
  static Answer OnWire(std::vector<std::string> pieces, AfterWire after = AfterWire::Keep);
  Answer Slow(int ms) const;

  static nlohmann::json DefaultStatus();
  // The player's coins that every answer's status reports: the world's balance, which the
  // sandbox's own credits (verified purchases) change. A new sandbox starts at kStartMoney.
  static constexpr long long kStartMoney = 1000;
  static long long StatusMoney();
  static void SetStatusMoney(long long money);
  // The coins (product 1) of a prize, {"products": [...]} or a bare product list, whose entries
  // name their product under `idKey`.
  static long long PrizeCoins(const nlohmann::json& prizes, const char* idKey = "id");
  // A paying route credits its prize's coins before it answers, so the answer's status carries
  // the balance after the credit; the coins credited.
  static long long CreditPrizeCoins(const nlohmann::json& prizes, const char* idKey = "id");
  // The player's super-VIP status in every answer's status: until this Unix time (0: none, and
  // none once it has passed). A new sandbox starts without it.
  static long long StatusSuperVipUntil();
  static void SetStatusSuperVipUntil(long long unixSeconds);
};

using Handler = std::function<Answer(const ReceivedRequest&)>;

// The local backend: a real HTTP server on 127.0.0.1 that speaks the client's wire protocol.
// Tests start it in-process (it serves from the event loop the engine steps); `vorl_sandbox_server`
// runs it beside the client. Every path answers from a handler; tests and features replace them.
//
// Built in: "api/session" starts a session: it answers a session record and sets the cookie
// kSessionCookie, which later requests carry. Unknown paths answer 404 with an error body.
class Sandbox {
 public:
  static constexpr const char* kSessionCookie = "vorl_session";

  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Listens on a free loopback port (or on `port`); returns false when it cannot.
  bool Start(int port = 0);
  void Stop();
  int port() const;
  // "http://127.0.0.1:<port>/"
  std::string baseUrl() const;

  // The answer for a path ("api/me/get", no leading "/"), replacing the built-in one.
  void SetAnswer(const std::string& path, Answer answer);
  void SetHandler(const std::string& path, Handler handler);
  // The handler set for a path (empty when none), for a handler that answers part of a path's
  // requests and passes the others on.
  Handler HandlerFor(const std::string& path) const;
  // Back to the built-in answer (or 404).
  void ClearAnswer(const std::string& path);
  // What the built-in endpoint of the request's path answers (404 when there is none): handlers
  // that wrap a built-in call it.
  Answer BuiltInAnswer(const ReceivedRequest& request);

  std::vector<ReceivedRequest> Requests() const;
  std::vector<ReceivedRequest> RequestsTo(const std::string& path) const;
  std::optional<ReceivedRequest> LastRequest(const std::string& path) const;
  int RequestCount(const std::string& path) const;
  void ClearRequests();

  // The session ids handed out by "api/session", and whether a request carries a live one.
  std::vector<std::string> sessions() const;
  bool HasValidSession(const ReceivedRequest& request) const;

  // Requests received and not answered yet (stalled, slow or held).
  int PendingCount() const;

  // Sees every answer before it goes and may change it (the damaging mode); none: answers go as
  // their handlers made them.
  using AnswerFilter = std::function<void(const ReceivedRequest& request, Answer& answer)>;
  void SetAnswerFilter(AnswerFilter filter);

  // A server slow on one path while everything else goes on: the answers of `path` are worked
  // out when their requests arrive (so they tell the world as it was then) and sent only when the
  // test releases them, in the order it chooses.
  void HoldAnswers(const std::string& path);
  int HeldCount(const std::string& path) const;
  // Sends the held answer at `index` (0 the oldest still held); false when there is none.
  bool ReleaseHeld(const std::string& path, size_t index = 0);
  // Sends every held answer of `path` in order and answers its later requests at once again.
  void StopHolding(const std::string& path);

  struct Impl;
  Impl& impl() { return *_impl; }

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace sandbox
