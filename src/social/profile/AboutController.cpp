/*
 * Carries the about-me traffic between the backend connection and the code above it. Pushes
 * registered by SubscribeToSockets come in through the handlers and leave through the controller's
 * own events, so listeners need not know the connection. The senders fill a request record and
 * hand it, with the caller's state, to SendWithErrorCode, whose routine the caller runs.
 * SetupDependencies has to supply the connection before a request is sent.
 */
#include "social/profile/AboutController.h"

#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "social/profile/services/ErrorCodeRequest.h"
#include "data/player/ProfileAboutModel.h"

namespace Vorl {

using Network::BackendConnection;
using namespace Network::Events;

AboutController::~AboutController() { Clear(); }

void AboutController::SubscribeToSockets() {
  // Dropping earlier registrations first lets this run again at a later load without a push being
  // delivered twice.
  Clear();
  BackendConnection::AddEventsListener<AboutUpdateProfile>({this, &AboutController::OnAboutUpdateProfile});
  BackendConnection::AddEventsListener<AboutModerationResult>({this, &AboutController::OnAboutModerationResult});
  BackendConnection::AddEventsListener<AboutGenerationResult>({this, &AboutController::OnAboutGenerationComplete});
  _subscribed = true;
}

void AboutController::Clear() {
  // The flag turns a repeated Clear into a no-op, as when the destructor follows an explicit call.
  if (!_subscribed) return;
  _subscribed = false;
  BackendConnection::RemoveListener<AboutUpdateProfile>({this, &AboutController::OnAboutUpdateProfile});
  BackendConnection::RemoveListener<AboutModerationResult>({this, &AboutController::OnAboutModerationResult});
  BackendConnection::RemoveListener<AboutGenerationResult>({this, &AboutController::OnAboutGenerationComplete});
}

void AboutController::OnAboutUpdateProfile(const AboutUpdateProfile& data) { onAboutUpdateProfile.Invoke(data); }
void AboutController::OnAboutModerationResult(const AboutModerationResult& data) { onAboutModerationResult.Invoke(data); }
void AboutController::OnAboutGenerationComplete(const AboutGenerationResult& data) { onAboutGenerationComplete.Invoke(data.text); }

namespace {

// An absent field gives nullopt, which keeps it apart from an empty answer. The field's isEnabled
// is not consulted.
std::optional<std::string> ValueOf(const ProfileAboutModel& model, AboutModelFieldType type) {
  const auto& field = model.GetField(type);
  if (!field) return std::nullopt;
  return field->value;
}

// An absent field counts as switched off.
bool EnabledOf(const ProfileAboutModel& model, AboutModelFieldType type) {
  const auto& field = model.GetField(type);
  return field && field->isEnabled;
}

}  // namespace

engine::Routine AboutController::SendGenerateTextRequest(ResultState<Network::GenerateAboutResponse> state,
                                                         const ProfileAboutModel& model) {
  Network::GenerateAboutRequest request;
  request.height = ValueOf(model, AboutModelFieldType::Height);
  request.constitution = ValueOf(model, AboutModelFieldType::Constitution);
  request.work = ValueOf(model, AboutModelFieldType::Work);
  request.education = ValueOf(model, AboutModelFieldType::Education);
  // The city goes whatever its flag says; the flags below choose what else the text may use.
  request.city = ValueOf(model, AboutModelFieldType::City);
  request.description = ValueOf(model, AboutModelFieldType::Description);
  request.tone = ValueOf(model, AboutModelFieldType::Tone);
  // Sex, age and name go as permissions only: their values are not filled in here, just whether
  // the text may use them.
  request.useSex = EnabledOf(model, AboutModelFieldType::Gender);
  request.useAge = EnabledOf(model, AboutModelFieldType::Age);
  request.useName = EnabledOf(model, AboutModelFieldType::Name);
  // This is a plain function returning a routine, not a coroutine, so model is read in full before
  // it returns. The caller's model may end right after the call; with a coroutine body the
  // reference could outlive it.
  return SendWithErrorCode<Network::GenerateAboutRequest, Network::GenerateAboutResponse>(_backendConnection, std::move(state),
                                                                                     std::move(request));
}

engine::Routine AboutController::SaveAboutRequest(ResultState<Network::SaveAboutResponse> state, std::string text, bool isGenerated) {
  Network::SaveAboutRequest request;
  request.text = std::move(text);
  request.isGenerated = isGenerated;
  return SendWithErrorCode<Network::SaveAboutRequest, Network::SaveAboutResponse>(_backendConnection, std::move(state), std::move(request));
}

engine::Routine AboutController::SendCancel(ResultState<Network::AboutCancelResponse> state) {
  return SendWithErrorCode<Network::AboutCancelRequest, Network::AboutCancelResponse>(_backendConnection, std::move(state),
                                                                                 Network::AboutCancelRequest{});
}

}  // namespace Vorl
