#include "platform/RuntimePermissions.h"

#include <cstdlib>
#include <deque>
#include <set>
#include <sstream>

namespace platform {

namespace {
struct RuntimePermissionsState {
  RuntimePermissions::System system = RuntimePermissions::System::Desktop;
  RuntimePermissions::Answer answer = RuntimePermissions::Answer::Grant;
  std::set<std::string> granted;
  bool microphoneAuthorized = false;
  int requests = 0;
  // Answers still to give, in turn, before `answer` holds for every request.
  std::deque<RuntimePermissions::Answer> queued;
};

// A run may play a phone whose player has not allowed the microphone yet: VORL_MICROPHONE_ASKS
// lists how the player answers the system's asks in turn ("deny,grant": the first refused, the
// next allowed; the last answer holds for every ask after it). The phone asks as iOS does, whose
// request completes with the player's answer.
void ReadMicrophoneAsks(RuntimePermissionsState& state) {
  const char* asks = std::getenv("VORL_MICROPHONE_ASKS");
  if (!asks || !*asks) return;
  std::istringstream list(asks);
  std::string word;
  while (std::getline(list, word, ',')) {
    if (word == "grant") state.queued.push_back(RuntimePermissions::Answer::Grant);
    else if (word == "deny") state.queued.push_back(RuntimePermissions::Answer::Deny);
    else if (word == "never") state.queued.push_back(RuntimePermissions::Answer::Never);
  }
  if (state.queued.empty()) return;
  state.system = RuntimePermissions::System::Ios;
  state.answer = state.queued.back();
  state.queued.pop_back();
}

RuntimePermissionsState& TheState() {
  static RuntimePermissionsState state = [] {
    RuntimePermissionsState made;
    ReadMicrophoneAsks(made);
    return made;
  }();
  return state;
}

RuntimePermissions::Answer NextAnswer(RuntimePermissionsState& s) {
  if (s.queued.empty()) return s.answer;
  const RuntimePermissions::Answer next = s.queued.front();
  s.queued.pop_front();
  return next;
}
}  // namespace

RuntimePermissions::System RuntimePermissions::CurrentSystem() { return TheState().system; }

bool RuntimePermissions::HasPermission(const std::string& name) { return TheState().granted.count(name) > 0; }

void RuntimePermissions::RequestPermission(const std::string& name) {
  RuntimePermissionsState& s = TheState();
  ++s.requests;
  if (NextAnswer(s) == Answer::Grant) s.granted.insert(name);
}

bool RuntimePermissions::HasMicrophoneAuthorization() { return TheState().microphoneAuthorized; }

void RuntimePermissions::RequestMicrophoneAuthorization(std::function<void()> onCompleted) {
  RuntimePermissionsState& s = TheState();
  ++s.requests;
  const Answer answer = NextAnswer(s);
  if (answer == Answer::Never) return;
  s.microphoneAuthorized = answer == Answer::Grant;
  if (onCompleted) onCompleted();
}

void RuntimePermissions::SetAnswerForTests(Answer answer) {
  TheState().answer = answer;
  TheState().queued.clear();
}
void RuntimePermissions::SetSystemForTests(System system) { TheState().system = system; }
int RuntimePermissions::requestCount() { return TheState().requests; }
void RuntimePermissions::ResetForTests() { TheState() = RuntimePermissionsState(); }

}  // namespace platform
