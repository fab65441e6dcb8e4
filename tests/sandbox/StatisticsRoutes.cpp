/*
 * Answers event-log uploads and tutorial steps with fixed replies, and reads the uploads back as
 * lines or JSON. The handlers keep nothing; the readers work from the requests the sandbox
 * recorded.
 */
#include "sandbox/SandboxServer.h"
#include "sandbox/Statistics.h"

namespace sandbox {

void InstallStatisticsRoutes(Sandbox::Impl& impl) {
  impl.builtIn[kEventLogPath] = [](const ReceivedRequest& request) {
    if (request.method != "POST") return Answer::Error(405, 405, "POST only");
    return Answer::Text("", 200);
  };
  impl.builtIn[kStatisticsSendPath] = [](const ReceivedRequest& request) {
    const nlohmann::json body = request.Json();
    if (!body.is_object() || !body.contains("action")) return Answer::Error(400, 400, "action missing");
    return Answer::Envelope(nlohmann::json::object());
  };
}

std::vector<std::string> EventLogLines(const Sandbox& sandbox) {
  std::vector<std::string> lines;
  for (const auto& request : sandbox.RequestsTo(kEventLogPath)) {
    size_t start = 0;
    const std::string& body = request.body;
    while (start < body.size()) {
      // For "a\n\nb" this gives "a" and "b": the empty line has end equal to start, and a last
      // line without a newline ends at the body's end.
      size_t end = body.find('\n', start);
      if (end == std::string::npos) end = body.size();
      if (end > start) lines.push_back(body.substr(start, end - start));
      start = end + 1;
    }
  }
  return lines;
}

std::vector<nlohmann::json> EventLogEvents(const Sandbox& sandbox) {
  std::vector<nlohmann::json> events;
  // With exceptions off a malformed line still yields an element, so events match EventLogLines
  // index for index.
  for (const auto& line : EventLogLines(sandbox)) events.push_back(nlohmann::json::parse(line, nullptr, false));
  return events;
}

}  // namespace sandbox
