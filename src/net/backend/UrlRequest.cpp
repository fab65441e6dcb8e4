#include "net/backend/UrlRequest.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <simdjson.h>

#include "analytics/CrashlyticsSender.h"
#include "core/utils/log/Logg.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordReaderThreads.h"
#include "net/backend/LogMask.h"

namespace Vorl::Network {

void SetPair(StringPairs& pairs, const std::string& key, std::string value) {
  for (auto& [k, v] : pairs) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  pairs.emplace_back(key, std::move(value));
}

const std::string* FindPair(const StringPairs& pairs, std::string_view key) {
  for (const auto& [k, v] : pairs)
    if (k == key) return &v;
  return nullptr;
}

namespace UrlRequestDetail {
namespace {

static_assert(engine::WebRequest::kBodyPadding >= simdjson::SIMDJSON_PADDING,
              "answers are parsed in place only with the parser's padding behind them");

constexpr bool kDebugBuild =
#ifndef NDEBUG
    true;
#else
    false;
#endif

std::string Utf8(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

namespace {

// One thread for every answer: starting a thread per answer cost more than most decodes.
class DecodeWorker {
 public:
  // A decode still running at exit is waited for here, and may parse until it ends.
  DecodeWorker() { Records::detail::PrepareJsonParsing(); }
  ~DecodeWorker() {
    {
      std::lock_guard lock(_mutex);
      _stopping = true;
      _pending -= static_cast<int>(_queue.size());
      _queue.clear();
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  void Queue(std::function<void()> work) {
    {
      std::lock_guard lock(_mutex);
      if (_stopping) return;
      _queue.push_back(std::move(work));
      ++_pending;
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
  }

  int pending() const {
    std::lock_guard lock(_mutex);
    return _pending;
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;
        work = std::move(_queue.front());
        _queue.pop_front();
      }
      try {
        work();
      } catch (...) {
        // Decoding catches its own errors; nothing may end the worker.
      }
      work = nullptr;  // what the work captured goes before it counts as done
      std::lock_guard lock(_mutex);
      --_pending;
    }
  }

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _queue;
  int _pending = 0;
  bool _stopping = false;
  std::thread _thread;
};

DecodeWorker& Worker() {
  static DecodeWorker worker;
  return worker;
}

}  // namespace

void RunOnDecodeWorker(std::function<void()> work) { Worker().Queue(std::move(work)); }
int DecodeWorkerPending() { return Worker().pending(); }

std::string ParseErrorLine(const Records::ReadError& error) {
  // The reader's message names the path and the types, never a value.
  return std::string("Json parsing error originalObj: ") + error.record + ", path: " + error.path +
         ", erMsg: " + error.message;
}

std::string MoreParseErrorsLine(size_t count) {
  return "Json parsing: " + std::to_string(count) + " more errors in the same answer were not logged";
}

std::string ParseExceptionLine(const std::string& text) { return "Url loader: Failed to parse json: " + text; }

std::string MsgPackFallbackLine(const std::string& text) {
  return "Url loader: Failed to parse msgpack: " + text + ", fall back to json";
}

// ---- Reading answers

struct AnswerReader {
  const Records::RecordOps* record;  // the record itself, or the envelope's response
  bool envelope = false;
  // The envelope's members, the response's slot reading through `record`.
  Records::detail::FieldTable<Records::JsonNode> json;
  Records::detail::FieldTable<Records::MsgPackNode> msgPack;
};

namespace {

template <class Node>
bool ReadThrough(const Records::RecordOps& ops, const Node& node, void* record, Records::ReadContext& ctx) {
  if constexpr (std::is_same_v<Node, Records::JsonNode>) return ops.readJson(node, record, ctx);
  else return ops.readMsgPack(node, record, ctx);
}

// The envelope's response member: read as any record member is, by the response's own readers
// (the slot's `fresh` is the response's ops).
template <class Node>
bool ReadResponseMember(const Node& value, void* member, const void* fresh, Records::ReadContext& ctx) {
  const auto& ops = *static_cast<const Records::RecordOps*>(fresh);
  if (value.kind() == Records::NodeKind::Null) {
    if (ctx.options.nulls == Records::NullHandling::SetNull) ops.reset(member);
    return true;
  }
  return ReadThrough(ops, value, member, ctx);
}

// The envelope's fields are the same around every response; only where they lie differs.
struct ResponsePlaceholder {};
using PlaceholderEnvelope = ServerResponseData<ResponsePlaceholder>;

using EnvelopeFields = std::decay_t<decltype(Records::detail::kFieldsOf<PlaceholderEnvelope>)>;

template <class Node, size_t I>
Records::detail::FieldSlot<Node> EnvelopeSlot(const Records::RecordOps& response, size_t offset) {
  using M = typename std::tuple_element_t<I, EnvelopeFields>::MemberType;
  if constexpr (std::is_same_v<M, ResponsePlaceholder>)
    return Records::detail::FieldSlot<Node>{&ReadResponseMember<Node>, offset, &response};
  else
    return Records::detail::FieldSlot<Node>{Records::detail::MemberReaderOf<Node, M>(), offset, nullptr};
}

template <class Node, size_t... I>
void AddEnvelopeFields(Records::detail::FieldTable<Node>& table, const Records::RecordOps& response,
                       const std::vector<size_t>& offsets, std::index_sequence<I...>) {
  constexpr auto& fields = Records::detail::kFieldsOf<PlaceholderEnvelope>;
  (Records::detail::AddFieldReader(table, std::get<I>(fields).key, std::get<I>(fields).flags,
                                   EnvelopeSlot<Node, I>(response, offsets[I])),
   ...);
}

template <class Node>
void BuildEnvelopeTable(Records::detail::FieldTable<Node>& table, const Records::RecordOps& response,
                        const std::vector<size_t>& offsets) {
  AddEnvelopeFields(table, response, offsets, std::make_index_sequence<std::tuple_size_v<EnvelopeFields>>{});
  table.recordName = Records::RecordName<PlaceholderEnvelope>();
  table.index.Build(table.keys);
}

template <class Node>
bool ReadAnswer(const AnswerReader& reader, const Node& node, void* record, Records::ReadContext& ctx) {
  if (!reader.envelope) return ReadThrough(*reader.record, node, record, ctx);
  if constexpr (std::is_same_v<Node, Records::JsonNode>) return Records::detail::ReadObjectFields(node, record, reader.json, ctx);
  else return Records::detail::ReadObjectFields(node, record, reader.msgPack, ctx);
}

// The new record an answer is read into, as the reader's entry points take it: read as the
// record itself would be. It has no default, so a null document leaves the new record as it is.
struct AnswerRecord {
  AnswerRecord(const AnswerReader& r, void* p) : reader(&r), record(p) {}
  const AnswerReader* reader;
  void* record;
};

template <class Node>
bool VorlReadCustom(const Node& node, AnswerRecord& answer, Records::ReadContext& ctx) {
  return ReadAnswer(*answer.reader, node, answer.record, ctx);
}

}  // namespace

const AnswerReader* MakeRecordReader(const Records::RecordOps& ops) { return new AnswerReader{&ops}; }

const AnswerReader* MakeEnvelopeReader(const Records::RecordOps& response, const std::vector<size_t>& offsets) {
  // Kept for the life of the process, like the record tables.
  auto* reader = new AnswerReader{&response, true};
  BuildEnvelopeTable(reader->json, response, offsets);
  BuildEnvelopeTable(reader->msgPack, response, offsets);
  return reader;
}

namespace {

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Logs each reader error once. A wrong value costs only itself, except where callers tell a
// refusal by it: a document of another kind than its record (an error object where a list was
// asked for, a text where the envelope's response should be) and an error member that is no text.
void NoteReadErrors(DecodeJobBase& job, bool envelope, const std::vector<Records::ReadError>& errors, size_t count) {
  for (const auto& e : errors) {
    job.errorLines.push_back(ParseErrorLine(e));
    const std::string path = Lowered(e.path);
    const bool refusal = path == "(root)" || (envelope ? path == "response" || path == "response.error" : path == "error");
    if (refusal) job.error = e.message;
    if (envelope && (path == "status" || path.rfind("status.", 0) == 0)) job.statusUnreadable = true;
  }
  if (count > errors.size()) {
    job.errorLines.push_back(MoreParseErrorsLine(count - errors.size()));
    if (envelope) job.statusUnreadable = true;
  }
}

}  // namespace

void ParseJson(DecodeJobBase& job, const AnswerReader& reader) {
  try {
    // An answer's bytes come with the parser's padding behind them and are read where they are;
    // other bytes are copied into the parser first. A large answer is parsed in pieces on the
    // reader's threads.
    Records::JsonText text;
    if (!text.Parse(*job.body, job.error)) {
      job.errorLines.push_back(ParseExceptionLine(job.error));
      return;
    }
    if (text.root().kind() == Records::NodeKind::Null) return;
    AnswerRecord answer(reader, job.NewRecord());
    std::vector<Records::ReadError> errors;
    Records::ReadOptions options;
    options.missingMemberIsError = job.missingMemberIsError;
    const size_t count = Records::ReadJsonTextSpread(text, answer, errors, options);
    NoteReadErrors(job, reader.envelope, errors, count);
    job.EndRecord(true);
  } catch (const std::exception& e) {
    job.EndRecord(false);
    job.error = e.what();
    job.errorLines.push_back(ParseExceptionLine(e.what()));
  }
}

void ParseMsgPack(DecodeJobBase& job, const AnswerReader& reader) {
  std::string error;
  try {
    // A nil is no answer, as a JSON null is.
    if (!job.body->empty() && static_cast<unsigned char>(job.body->front()) == 0xc0) return;
    AnswerRecord answer(reader, job.NewRecord());
    std::vector<Records::ReadError> errors;
    size_t count = 0;
    Records::ReadOptions options;
    options.missingMemberIsError = job.missingMemberIsError;
    if (Records::ReadMsgPackSpread(job.body->data(), job.body->size(), answer, errors, count, error, options)) {
      // Bytes that are one value of another kind than the record are no MessagePack answer at
      // all: a JSON text begins with a byte that reads as a small number.
      auto atRoot = std::find_if(errors.begin(), errors.end(), [](const Records::ReadError& e) { return e.path == "(root)"; });
      if (atRoot == errors.end()) {
        NoteReadErrors(job, reader.envelope, errors, count);
        job.EndRecord(true);
        return;
      }
      error = atRoot->message;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  job.EndRecord(false);
  job.errorLines.push_back(MsgPackFallbackLine(error));
  ParseJson(job, reader);
}

void LogErrorLines(const std::vector<std::string>& lines) {
  for (const auto& line : lines) Logg::LogError(line);
}

bool LogReadErrors(const std::vector<Records::ReadError>& errors, size_t count, std::string_view under,
                   std::string* error) {
  bool ofItsKind = true;
  for (Records::ReadError e : errors) {
    const bool atRoot = e.path == "(root)";
    if (atRoot && ofItsKind) {
      ofItsKind = false;
      if (error) *error = e.message;
    }
    if (!under.empty()) {
      if (atRoot) e.path = std::string(under);
      else e.path = std::string(under) + (e.path.front() == '[' ? "" : ".") + e.path;
    }
    Logg::LogError(ParseErrorLine(e));
  }
  if (count > errors.size()) Logg::LogError(MoreParseErrorsLine(count - errors.size()));
  return ofItsKind;
}

void LogTransportFailure(const std::string& url, const std::string& error) {
  Logg::LogError("URL Loader: Failed to perform \"" + LogMask::Url(url) + "\": " + error);
}

std::string ProtocolFailureText(const std::string& url, const engine::WebRequest& request) {
  const std::string masked = LogMask::Url(url);
  const std::string code = std::to_string(request.responseCode());
  Logg::LogError("URL Loader: Failed to perform \"" + masked + "\": status ProtocolError, code: " + code);
  // The server's error body reaches the caller verbatim: start-up reads its code and message.
  if (!request.text().empty()) return request.text();
  return "Failed to perform \"" + masked + "\": status " + code;
}

void LogTextDone(const std::string& url, const std::string& text) {
  if (kDebugBuild) Logg::DebugLog("URL Loader: \"" + LogMask::Url(url) + "\" done.\nResponse: " + LogMask::Text(text));
  else Logg::DebugLog("URL Loader: \"" + LogMask::Url(url) + "\" done.");
}

void LogRecordDone(const std::string& url, const std::string& text, bool msgPack) {
  if (msgPack) Logg::DebugLog("URL Loader: \"" + LogMask::Url(url) + "\" done");
  else Logg::DebugLog("URL Loader: \"" + LogMask::Url(url) + "\" done.\nResponse:\n" + LogMask::Text(text));
}

void NoteSuccess(const std::string& url) { CrashlyticsSender::SetCustomKey("lastSuccessRequest", LogMask::Url(url)); }

std::string QueryAddress(const std::string& url, const StringPairs& parameters) {
  if (parameters.empty()) return url;
  std::string address = url + "?";
  for (const auto& [key, value] : parameters)
    address += "&" + engine::WebRequest::EscapeURL(key) + "=" + engine::WebRequest::EscapeURL(value);
  return address;
}

void LogGet(const std::string& address) { Logg::DebugLog(">>> GET: " + LogMask::Url(address)); }

void LogPost(const std::string& url, const StringPairs& parameters,
             const std::vector<std::pair<std::string, Records::Bytes>>& raw,
             const std::vector<std::pair<std::string, FileVorl>>& files, const std::optional<std::string>& rawData) {
  std::string text = ">>> POST: " + LogMask::Url(url) + "\n";
  if (!parameters.empty()) {
    text += "Parameters:\n";
    for (const auto& [key, value] : parameters) text += key + " - " + LogMask::Value(key, value) + "\n";
  }
  if (!raw.empty()) {
    text += "Raw data parameters:\n";
    for (const auto& [key, value] : raw) text += key + " - " + LogMask::Value(key, Utf8(value.data)) + "\n";
  }
  if (!files.empty()) {
    text += "Raw data ex parameters:\n";
    for (const auto& [key, file] : files)
      text += key + " - " + file.fileName + " - " + LogMask::Value(key, Utf8(file.data.data)) + "\n";
  }
  if (rawData && !rawData->empty()) text += "Raw data: " + LogMask::Json(*rawData);
  Logg::DebugLog(text);
}

std::unique_ptr<engine::WebRequest> MakePost(const std::string& url, const StringPairs& parameters,
                                             const std::vector<std::pair<std::string, Records::Bytes>>& raw,
                                             const std::vector<std::pair<std::string, FileVorl>>& files,
                                             const std::optional<std::string>& rawData) {
  if (rawData) return engine::WebRequest::Post(url, *rawData, "application/json");
  std::vector<engine::MultipartFormSection> sections;
  for (const auto& [key, value] : raw) sections.push_back(engine::MultipartFormSection::Binary(key, Utf8(value.data)));
  for (const auto& [key, file] : files)
    sections.push_back(engine::MultipartFormSection::File(key, file.fileName, Utf8(file.data.data)));
  for (const auto& [key, value] : parameters) sections.push_back(engine::MultipartFormSection::Field(key, value));
  return engine::WebRequest::PostForm(url, std::move(sections));
}

}  // namespace UrlRequestDetail
}  // namespace Vorl::Network
