#include "net/backend/UrlRequest.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "analytics/CrashlyticsSender.h"
#include "analytics/Logg.h"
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

void LogErrorLines(const std::vector<std::string>& lines) {
  for (const auto& line : lines) Logg::LogError(line);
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
