#include "platform/RuntimePermissions.h"

#include <set>

namespace platform {

namespace {
struct RuntimePermissionsState {
  RuntimePermissions::System system = RuntimePermissions::System::Desktop;
  RuntimePermissions::Answer answer = RuntimePermissions::Answer::Grant;
  std::set<std::string> granted;
  bool microphoneAuthorized = false;
  int requests = 0;
};
RuntimePermissionsState& TheState() {
  static RuntimePermissionsState state;
  return state;
}
}  // namespace

RuntimePermissions::System RuntimePermissions::CurrentSystem() { return TheState().system; }

bool RuntimePermissions::HasPermission(const std::string& name) { return TheState().granted.count(name) > 0; }

void RuntimePermissions::RequestPermission(const std::string& name) {
  RuntimePermissionsState& s = TheState();
  ++s.requests;
  if (s.answer == Answer::Grant) s.granted.insert(name);
}

bool RuntimePermissions::HasMicrophoneAuthorization() { return TheState().microphoneAuthorized; }

void RuntimePermissions::RequestMicrophoneAuthorization(std::function<void()> onCompleted) {
  RuntimePermissionsState& s = TheState();
  ++s.requests;
  if (s.answer == Answer::Never) return;
  s.microphoneAuthorized = s.answer == Answer::Grant;
  if (onCompleted) onCompleted();
}

void RuntimePermissions::SetAnswerForTests(Answer answer) { TheState().answer = answer; }
void RuntimePermissions::SetSystemForTests(System system) { TheState().system = system; }
int RuntimePermissions::requestCount() { return TheState().requests; }
void RuntimePermissions::ResetForTests() { TheState() = RuntimePermissionsState(); }

}  // namespace platform
