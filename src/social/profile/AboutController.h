#pragma once
// The about-me requests (generation, save, skip) and the three pushes of the feature, each passed
// on through an event of its own. Initialize re-registers the pushes at every options load.

#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "ui/framework/AboutFlow.h"

namespace Vorl {

class ProfileAboutModel;

namespace Network {
class BackendConnection;
struct GenerateAboutResponse;
struct SaveAboutResponse;
struct AboutCancelResponse;
namespace Events {
struct AboutUpdateProfile;
struct AboutModerationResult;
struct AboutGenerationResult;
}  // namespace Events
}  // namespace Network

class AboutController {
 public:
  template <class T>
  using ResultState = std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<T>>>;

  AboutController() = default;
  ~AboutController();
  AboutController(const AboutController&) = delete;
  AboutController& operator=(const AboutController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection) { _backendConnection = backendConnection; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }

  void Initialize() { SubscribeToSockets(); }
  void Clear();

  Utils::Event<Network::Events::AboutUpdateProfile> onAboutUpdateProfile;
  Utils::Event<Network::Events::AboutModerationResult> onAboutModerationResult;
  Utils::Event<std::string> onAboutGenerationComplete;

  void OnAboutUpdateProfile(const Network::Events::AboutUpdateProfile& data);
  void OnAboutModerationResult(const Network::Events::AboutModerationResult& data);
  void OnAboutGenerationComplete(const Network::Events::AboutGenerationResult& data);

  // An answer whose errorCode is above 0 fails `state` with its error text and that code.
  engine::Routine SendGenerateTextRequest(ResultState<Network::GenerateAboutResponse> state, const ProfileAboutModel& model);
  engine::Routine SaveAboutRequest(ResultState<Network::SaveAboutResponse> state, std::string text, bool isGenerated);
  engine::Routine SendCancel(ResultState<Network::AboutCancelResponse> state);

 private:
  void SubscribeToSockets();

  Network::BackendConnection* _backendConnection = nullptr;
  bool _subscribed = false;
};

}  // namespace Vorl
