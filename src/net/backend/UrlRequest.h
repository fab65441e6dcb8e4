#pragma once
// One HTTP exchange as a task: builds an engine web request, sends it, waits for it frame by frame
// and turns the answer into a typed result. Result types:
//   std::string                      the body text
//   Vorl::Records::Bytes             the body bytes
//   std::shared_ptr<engine::Texture> a picture decoded from the body
//   std::shared_ptr<R>               a record R decoded from JSON or MessagePack on a worker thread
// Records are decoded by the worker into data of its own; the result and any reader error are
// written onto the progress state on the main thread, once the worker has ended. The decoding
// itself is in UrlRequest.cpp: a source that makes requests sees no parser library.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/reactive/AsyncTask.h"
#include "core/utils/common/ExtensionsEngine.h"
#include "engine/media/Texture.h"
#include "engine/net/WebRequest.h"
#include "net/backend/ServerRecords.h"

namespace Vorl::Records {
struct ReadError;
}

namespace Vorl::Network {

enum class SerializerType { Json = 0, MsgPack = 1 };

// Headers and text parameters in insertion order; setting a key again replaces its value.
using StringPairs = std::vector<std::pair<std::string, std::string>>;
void SetPair(StringPairs& pairs, const std::string& key, std::string value);
const std::string* FindPair(const StringPairs& pairs, std::string_view key);

namespace UrlRequestDetail {

template <class T>
struct IsShared : std::false_type {};
template <class R>
struct IsShared<std::shared_ptr<R>> : std::true_type {
  using Element = R;
};

template <class T>
constexpr bool kIsRecordResult = IsShared<T>::value && !std::is_same_v<T, std::shared_ptr<engine::Texture>>;

// Work on a freshly decoded record R, run by the decoding worker; nothing for other results.
template <class T>
struct AfterDecode {
  using Work = std::function<void()>;
};
template <class R>
struct AfterDecode<std::shared_ptr<R>> {
  using Work = std::function<void(R&)>;
};

// How the answer's record of one type is read, made once per type from the record's own readers
// (UrlRequest.cpp).
struct AnswerReader;

// An answer that is a record is read by its group's own readers (its RecordOps); the envelope
// around one by a table of its members whose response member reads through them.
const AnswerReader* MakeRecordReader(const Records::RecordOps& ops);
// `offsets` are where the envelope's members lie, in the order of its fields.
const AnswerReader* MakeEnvelopeReader(const Records::RecordOps& response, const std::vector<size_t>& offsets);

// An answer read by a reader of its own (a raw record, or the answer's JSON text itself): ops
// that reach that reader.
template <class R, class Node>
bool ReadCustom(const Node& node, void* record, Records::ReadContext& ctx) {
  if constexpr (std::is_same_v<R, Records::RawJson>) {
    static_cast<R*>(record)->text = Records::RawJsonText(node);
    return true;
  } else {
    return VorlReadCustom(node, *static_cast<R*>(record), ctx);
  }
}
template <class R>
void ResetCustom(void* record) {
  if constexpr (std::is_default_constructible_v<R> && std::is_move_assignable_v<R>) *static_cast<R*>(record) = R{};
}
template <class R>
inline constexpr Records::RecordOps kCustomAnswerOps{"", nullptr, &ReadCustom<R, Records::JsonNode>,
                                                     &ReadCustom<R, Records::MsgPackNode>, nullptr, nullptr,
                                                     &ResetCustom<R>};

template <class R>
const Records::RecordOps& AnswerOpsOf() {
  if constexpr (Records::MappedRecord<R> && !Records::InlineRecord<R>) {
    return VorlRecordOps(static_cast<const R*>(nullptr));
  } else {
    static_assert(std::is_same_v<R, Records::RawJson> ||
                      requires(const Records::JsonNode& n, R& r, Records::ReadContext& c) { VorlReadCustom(n, r, c); },
                  "an answer is a record declared with VORL_RECORD or VORL_RAW_RECORD, raw JSON, or the envelope "
                  "around one");
    return kCustomAnswerOps<R>;
  }
}

template <class R>
struct EnvelopeOf : std::false_type {};
template <class T>
struct EnvelopeOf<ServerResponseData<T>> : std::true_type {
  using Response = T;
};

template <class R>
const AnswerReader& AnswerReaderOf() {
  static const AnswerReader& reader = *[] {
    if constexpr (EnvelopeOf<R>::value) {
      const R& fresh = Records::detail::FreshRecord<R>();
      std::vector<size_t> offsets;
      std::apply([&](const auto&... field) { (offsets.push_back(Records::detail::MemberOffset(fresh, field.member)), ...); },
                 VorlRecordFields(static_cast<const R*>(nullptr)));
      return MakeEnvelopeReader(AnswerOpsOf<typename EnvelopeOf<R>::Response>(), offsets);
    } else {
      return MakeRecordReader(AnswerOpsOf<R>());
    }
  }();
  return reader;
}

// What the decoding worker produces: read only by the main thread, and only after `done`. The
// worker logs nothing itself; its lines are logged on the main thread.
struct DecodeJobBase {
  std::shared_ptr<const std::string> body;
  bool missingMemberIsError = false;
  std::string error;
  std::vector<std::string> errorLines;
  // The envelope's status held a value that could not be read (or may have: errors past the
  // logged ones have no path): a status half read is not applied.
  bool statusUnreadable = false;
  std::atomic<bool> done{false};

  virtual ~DecodeJobBase() = default;
  // A new record to read the answer into; EndRecord makes it the result or drops it.
  virtual void* NewRecord() = 0;
  virtual void EndRecord(bool keep) = 0;
};

template <class R>
struct DecodeJob final : DecodeJobBase {
  std::shared_ptr<R> result;

  void* NewRecord() override {
    _reading = std::make_shared<R>();
    return _reading.get();
  }
  void EndRecord(bool keep) override {
    if (keep) result = std::move(_reading);
    _reading.reset();
  }

 private:
  std::shared_ptr<R> _reading;
};

// Queues `work` on the one decoding worker of the process. The worker keeps what `work`
// captures alive until it has run; it is joined when the process's statics go, and work still
// queued then is dropped.
void RunOnDecodeWorker(std::function<void()> work);
// Work queued or running on the decoding worker (tests and benchmarks).
int DecodeWorkerPending();

std::string ParseErrorLine(const Records::ReadError& error);
std::string MoreParseErrorsLine(size_t count);
std::string ParseExceptionLine(const std::string& text);
std::string MsgPackFallbackLine(const std::string& text);
void LogErrorLines(const std::vector<std::string>& lines);
// For answers read outside the pipeline (raw start-up answers): logs each reader error once as the
// pipeline does, its path put under `under` when given ("users" makes "[2].name" "users[2].name").
// Whether the value read was of its record's kind at all (no error at its root); `error` then
// gets that error's message.
bool LogReadErrors(const std::vector<Records::ReadError>& errors, size_t count, std::string_view under,
                   std::string* error = nullptr);

// The JSON parse: the whole document read into a new record. A JSON null gives no result. Bad
// values cost only themselves: each reader error is logged once with its record and path, the
// member keeps its default (an element that cannot be read is left out) and the rest of the answer
// is the result. Only what tells a refusal fails the answer (the state keeps the last such error):
// a document that is not of its record's kind at all (the root, or the envelope's response), and
// an error member that is no text.
void ParseJson(DecodeJobBase& job, const AnswerReader& reader);
// MessagePack first, read as the JSON parse reads (the same result, lines and error); bytes that
// are no MessagePack value fall back to the JSON parse.
void ParseMsgPack(DecodeJobBase& job, const AnswerReader& reader);

template <class R>
void ParseJson(DecodeJob<R>& job) {
  ParseJson(job, AnswerReaderOf<R>());
}
template <class R>
void ParseMsgPack(DecodeJob<R>& job) {
  ParseMsgPack(job, AnswerReaderOf<R>());
}

}  // namespace UrlRequestDetail

template <class T>
class UrlRequest : public Merovint::Utils::AsyncTaskWithResult<T> {
 public:
  // The whole address, query included.
  std::string url;
  StringPairs headers;
  SerializerType deserializer = SerializerType::Json;
  bool enableVerboseLogging = false;
  // A JSON key without a matching member is an error (logged; reading goes on).
  bool enableJSONMissingMemberHandling = false;
  // Seconds the request may stall before it fails.
  double timeout = engine::WebRequest::DefaultTimeout();
  // Keeps a decoded answer's bytes (responseBody) for a reader that needs them as they came.
  bool keepResponseBody = false;
  // Asked on the main thread, with the answer's headers, once a record's answer has arrived: work
  // for the decoding worker to do on the record right after reading it without error (the
  // record is not in the state yet). An empty function: nothing to do.
  using AfterDecodeWork = typename UrlRequestDetail::AfterDecode<T>::Work;
  std::function<AfterDecodeWork(const StringPairs& headers)> afterDecode;

  // The answer's headers; set only on a successful answer.
  const StringPairs& responseHeaders() const { return _responseHeaders; }
  // Whether the envelope's status of the decoded answer could not be read whole.
  bool statusUnreadable() const { return _statusUnreadable; }
  std::string ResponseHeader(std::string_view name) const;
  // The answer's bytes, when keepResponseBody was set and the answer was a record; shared with the
  // decoding worker, never changed.
  const std::shared_ptr<const std::string>& responseBody() const { return _responseBody; }

 protected:
  using State = Merovint::Utils::ProgressWithResultState<T>;
  using Merovint::Utils::AsyncTaskWithResult<T>::Process;

  virtual std::unique_ptr<engine::WebRequest> CreateRequest() { return engine::WebRequest::Get(url); }
  engine::Routine Process(std::shared_ptr<State> state) override;

 private:
  // A record's answer to the decoding worker; run once the request is done with a body.
  void StartDecode(engine::WebRequest& request) noexcept;
  engine::Routine AwaitDecode(std::shared_ptr<State> state);
  void TakeResult(State& state, const engine::WebRequest& request);

  StringPairs _responseHeaders;
  std::shared_ptr<const std::string> _responseBody;
  bool _decodeStarted = false;
  bool _statusUnreadable = false;
  std::shared_ptr<UrlRequestDetail::DecodeJobBase> _decodeJob;
  std::exception_ptr _decodeFailure;  // thrown where the wait for the decode begins
};

// Diagnostics shared by every result type (secrets masked).
namespace UrlRequestDetail {
void LogTransportFailure(const std::string& url, const std::string& error);
// Logs the failure and returns the error text for the state.
std::string ProtocolFailureText(const std::string& url, const engine::WebRequest& request);
void LogTextDone(const std::string& url, const std::string& text);
void LogRecordDone(const std::string& url, const std::string& text, bool msgPack);
void NoteSuccess(const std::string& url);
}  // namespace UrlRequestDetail

template <class T>
std::string UrlRequest<T>::ResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : _responseHeaders)
    if (Records::KeyEqualsIgnoreCase(key, name)) return value;
  return {};
}

template <class T>
engine::Routine UrlRequest<T>::Process(std::shared_ptr<State> state) {
  if (url.empty()) throw std::runtime_error("URL Request: Url is empty!");
  std::unique_ptr<engine::WebRequest> request = CreateRequest();
  _decodeStarted = false;
  _decodeJob.reset();
  _decodeFailure = nullptr;
  for (const auto& [key, value] : headers) request->SetRequestHeader(key, value);
  request->SetTimeout(timeout);
  if constexpr (UrlRequestDetail::kIsRecordResult<T>) {
    // The answer goes to the decoding worker the moment it is in, also between frames (the app
    // runs one every 16 ms), rather than when this routine next runs.
    engine::WebRequest* sent = request.get();
    request->SetOnDone([this, sent] {
      if (sent->result() == engine::WebRequest::Result::Success && !sent->text().empty()) StartDecode(*sent);
    });
  }
  request->SendWebRequest();
  while (!request->isDone()) {
    const float step = request->progress() - state->progress();
    if (step > 0) state->IncreaseProgress(step);
    co_await engine::NextFrame();
  }

  switch (request->result()) {
    case engine::WebRequest::Result::Success:
      break;
    case engine::WebRequest::Result::ProtocolError:
      state->SetError(UrlRequestDetail::ProtocolFailureText(url, *request));
      co_return;
    default: {
      const std::string error = request->error().empty() ? std::string("unknown") : request->error();
      UrlRequestDetail::LogTransportFailure(url, error);
      state->SetError(error);
      co_return;
    }
  }

  if constexpr (UrlRequestDetail::kIsRecordResult<T>) {
    if (!_decodeStarted && !request->text().empty()) StartDecode(*request);
    if (!_decodeStarted) {
      _responseHeaders = request->GetResponseHeaders();
      UrlRequestDetail::NoteSuccess(url);
      if (enableVerboseLogging)
        UrlRequestDetail::LogRecordDone(url, request->text(), deserializer == SerializerType::MsgPack);
      state->SetError("Response is empty!");
      co_return;
    }
    request.reset();
    co_await state->SafeContinue(AwaitDecode(state));
    // A reader error already says why there is no result; a second text would be glued onto it.
    if (!state->result() && state->isSuccess()) state->SetError("Empty server response");
  } else {
    _responseHeaders = request->GetResponseHeaders();
    try {
      TakeResult(*state, *request);
    } catch (const std::exception& e) {
      state->SetError(e.what());
    }
  }
}

template <class T>
void UrlRequest<T>::TakeResult(State& state, const engine::WebRequest& request) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (enableVerboseLogging) UrlRequestDetail::LogTextDone(url, request.text());
    state.SetResult(request.text());
  } else if constexpr (std::is_same_v<T, Records::Bytes>) {
    const std::string_view data = request.data();
    state.SetResult(Records::Bytes{std::vector<uint8_t>(data.begin(), data.end())});
  } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::Texture>>) {
    auto texture = Vorl::Utils::Extensions::GetTextureFromBytes(request.data());
    if (!texture) throw std::runtime_error("Couldn't decode the texture");
    state.SetResult(texture);
  } else {
    static_assert(UrlRequestDetail::kIsRecordResult<T>, "UrlRequest: records are results as std::shared_ptr<Record>");
  }
}

template <class T>
void UrlRequest<T>::StartDecode(engine::WebRequest& request) noexcept {
  if constexpr (UrlRequestDetail::kIsRecordResult<T>) {
    using R = typename UrlRequestDetail::IsShared<T>::Element;
    _decodeStarted = true;
    // Whatever goes wrong here is the decode's failure: it is thrown where the routine waits for it.
    try {
      _responseHeaders = request.GetResponseHeaders();
      UrlRequestDetail::NoteSuccess(url);
      const bool msgPack = deserializer == SerializerType::MsgPack;
      if (enableVerboseLogging) UrlRequestDetail::LogRecordDone(url, request.text(), msgPack);
      auto job = std::make_shared<UrlRequestDetail::DecodeJob<R>>();
      job->body = std::make_shared<const std::string>(request.TakeText());
      if (keepResponseBody) _responseBody = job->body;
      job->missingMemberIsError = enableJSONMissingMemberHandling;
      const UrlRequestDetail::AnswerReader* reader = &UrlRequestDetail::AnswerReaderOf<R>();
      AfterDecodeWork work = afterDecode ? afterDecode(_responseHeaders) : AfterDecodeWork{};
      _decodeJob = job;
      UrlRequestDetail::RunOnDecodeWorker([job, msgPack, reader, work = std::move(work)] {
        if (msgPack) UrlRequestDetail::ParseMsgPack(*job, *reader);
        else UrlRequestDetail::ParseJson(*job, *reader);
        if (work && job->result && job->error.empty()) {
          try {
            work(*job->result);
          } catch (...) {
            // The work notes what it got done; the answer is still handed on.
          }
        }
        job->done.store(true, std::memory_order_release);
      });
    } catch (...) {
      _decodeJob.reset();
      _decodeFailure = std::current_exception();
    }
  }
}

template <class T>
engine::Routine UrlRequest<T>::AwaitDecode(std::shared_ptr<State> state) {
  if constexpr (UrlRequestDetail::kIsRecordResult<T>) {
    using R = typename UrlRequestDetail::IsShared<T>::Element;
    if (_decodeFailure) std::rethrow_exception(std::exchange(_decodeFailure, nullptr));
    auto job = std::static_pointer_cast<UrlRequestDetail::DecodeJob<R>>(std::move(_decodeJob));
    // Looked for as each frame's update begins: the caller's work on the record and its own wait
    // for the end of the frame then fit in that same frame.
    while (!job->done.load(std::memory_order_acquire)) co_await engine::NextFrame();
    // Back on the main thread: only now does the result enter the state tree.
    UrlRequestDetail::LogErrorLines(job->errorLines);
    _statusUnreadable = job->statusUnreadable;
    if (job->result) state->SetResult(job->result);
    if (!job->error.empty()) state->SetError(job->error);
  }
}

// ---- The two forms

template <class T>
class UrlGetRequest : public UrlRequest<T> {
 public:
  using ResultHandler = typename Merovint::Utils::AsyncTaskWithResult<T>::ResultHandler;
  using FailedHandler = Merovint::Utils::AsyncTask::FailedHandler;

  // Appended to the address as the query, in order, each key and value escaped.
  StringPairs parameters;

  UrlGetRequest() = default;
  UrlGetRequest(std::string address, StringPairs params, ResultHandler onSuccess, FailedHandler onFailed) {
    this->url = std::move(address);
    parameters = std::move(params);
    this->onCompletedResult.Add(std::move(onSuccess));
    this->onFailed.Add(std::move(onFailed));
  }

  // The address with its query: "?" then "&key=value" per parameter.
  std::string Address() const;

 protected:
  std::unique_ptr<engine::WebRequest> CreateRequest() override;
};

template <class T>
class UrlPostRequest : public UrlRequest<T> {
 public:
  using ResultHandler = typename Merovint::Utils::AsyncTaskWithResult<T>::ResultHandler;
  using FailedHandler = Merovint::Utils::AsyncTask::FailedHandler;
  using BytesPairs = std::vector<std::pair<std::string, Records::Bytes>>;
  using FilePairs = std::vector<std::pair<std::string, FileVorl>>;

  BytesPairs rawDataParameters;  // binary form parts, named by the key
  FilePairs rawDataParametersEx;  // file parts with their file names
  StringPairs parameters;         // text form fields
  // A raw JSON body; when set, the three maps are ignored.
  std::optional<std::string> rawData;

  UrlPostRequest() = default;
  UrlPostRequest(std::string address, BytesPairs rawDataMap, FilePairs rawDataExMap, StringPairs params,
                 ResultHandler onSuccess, FailedHandler onFailed) {
    this->url = std::move(address);
    rawDataParameters = std::move(rawDataMap);
    rawDataParametersEx = std::move(rawDataExMap);
    parameters = std::move(params);
    this->onCompletedResult.Add(std::move(onSuccess));
    this->onFailed.Add(std::move(onFailed));
  }

 protected:
  std::unique_ptr<engine::WebRequest> CreateRequest() override;
};

namespace UrlRequestDetail {
std::string QueryAddress(const std::string& url, const StringPairs& parameters);
void LogGet(const std::string& address);
void LogPost(const std::string& url, const StringPairs& parameters,
             const std::vector<std::pair<std::string, Records::Bytes>>& raw,
             const std::vector<std::pair<std::string, FileVorl>>& files, const std::optional<std::string>& rawData);
std::unique_ptr<engine::WebRequest> MakePost(const std::string& url, const StringPairs& parameters,
                                             const std::vector<std::pair<std::string, Records::Bytes>>& raw,
                                             const std::vector<std::pair<std::string, FileVorl>>& files,
                                             const std::optional<std::string>& rawData);
}  // namespace UrlRequestDetail

template <class T>
std::string UrlGetRequest<T>::Address() const {
  return UrlRequestDetail::QueryAddress(this->url, parameters);
}

template <class T>
std::unique_ptr<engine::WebRequest> UrlGetRequest<T>::CreateRequest() {
  const std::string address = Address();
  if (this->enableVerboseLogging) UrlRequestDetail::LogGet(address);
  return engine::WebRequest::Get(address);
}

template <class T>
std::unique_ptr<engine::WebRequest> UrlPostRequest<T>::CreateRequest() {
  if (this->enableVerboseLogging)
    UrlRequestDetail::LogPost(this->url, parameters, rawDataParameters, rawDataParametersEx, rawData);
  return UrlRequestDetail::MakePost(this->url, parameters, rawDataParameters, rawDataParametersEx, rawData);
}

}  // namespace Vorl::Network
