#pragma once
// The player's photo uploads for face-checked moderation, and the server's two photo pushes (the
// moderator's verdict and a new gallery photo) relayed to whoever listens.

#include <cstdint>
#include <functional>
#include <string>

#include "core/reactive/Event.h"

namespace Vorl {

namespace Network {
class BackendConnection;
struct FileVorl;
namespace Events {
struct ModerationPhoto;
struct UpdatePhotoGallery;
}  // namespace Events
}  // namespace Network

class UserPhotoUpdateController {
 public:
  ~UserPhotoUpdateController();
  // Keeps the client and starts hearing the two pushes.
  void SetupDependencies(Network::BackendConnection* backendConnection);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  // Stops hearing the pushes.
  void Clear();

  // Uploads the photo. `onCompleted` gets the answer's error text (empty: the photo waits for the
  // moderator); `onError` the failure's text. Either may be empty.
  void SendPhoto(const Network::FileVorl& photo, bool isNeedFaceValidate, std::function<void(const std::string&)> onCompleted,
                 std::function<void(const std::string&)> onError);

  // The moderator's verdict: its error text (empty: the photo passed; "savedAndRejectedFace": saved
  // without a verified face) and the uploads left.
  Utils::Event<std::string, int32_t> onPhotoUpdated;
  // A photo joined the own gallery: its original-size address.
  Utils::Event<std::string> onPhotoGalleryUpdated;

 private:
  void OnModerationPhoto(const Network::Events::ModerationPhoto& event);
  void OnUpdatePhotoGallery(const Network::Events::UpdatePhotoGallery& event);
  Network::BackendConnection* _backendConnection = nullptr;
  bool _listening = false;
};

}  // namespace Vorl
