#pragma once
// The sandbox's statistics endpoints:
//   eventlog                 the event log: a POST body of JSON event lines (packs separated by an
//                            empty line); answers 200 with an empty body
//   api/statistics/send      tutorial steps {"action", "options": {"giftId", "photo"}}; answers the
//                            backend's envelope with an empty response
// Both keep what arrives (Sandbox::RequestsTo). A test that wants a fault sets its own answer on
// the path (Answer::Error, Dropped, Stalled, ResetMidAnswer) and clears it again.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

constexpr const char* kEventLogPath = "eventlog";
constexpr const char* kStatisticsSendPath = "api/statistics/send";

// The non-empty lines of every event-log upload received so far, in order.
std::vector<std::string> EventLogLines(const Sandbox& sandbox);
// The same lines read as JSON (a line that is not JSON is null).
std::vector<nlohmann::json> EventLogEvents(const Sandbox& sandbox);

}  // namespace sandbox
