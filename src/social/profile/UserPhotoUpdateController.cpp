/*
 * Uploads photos and passes two server pushes on to local listeners. SetupDependencies registers
 * the push handlers and Clear removes them, with _listening recording which state holds. An
 * upload's direct answer goes to the callbacks given to SendPhoto, whereas the pushes arrive on
 * their own and go out through the two events.
 */
#include "social/profile/UserPhotoUpdateController.h"

#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::ModerationPhoto;
using Network::Events::UpdatePhotoGallery;

// The registered handlers hold a plain pointer to this object, so they must be removed before it
// goes.
UserPhotoUpdateController::~UserPhotoUpdateController() { Clear(); }

void UserPhotoUpdateController::SetupDependencies(BackendConnection* backendConnection) {
  _backendConnection = backendConnection;
  // Drops an earlier registration, so a second setup does not make each push arrive twice. The
  // listeners belong to the connection class and not to one connection, so it does not matter that
  // the pointer has already changed.
  Clear();
  BackendConnection::AddEventsListener<ModerationPhoto>({this, &UserPhotoUpdateController::OnModerationPhoto});
  BackendConnection::AddEventsListener<UpdatePhotoGallery>({this, &UserPhotoUpdateController::OnUpdatePhotoGallery});
  _listening = true;
}

void UserPhotoUpdateController::Clear() {
  if (!_listening) return;
  _listening = false;
  // The same object and method pair as in SetupDependencies identifies the listener to remove.
  BackendConnection::RemoveListener<ModerationPhoto>({this, &UserPhotoUpdateController::OnModerationPhoto});
  BackendConnection::RemoveListener<UpdatePhotoGallery>({this, &UserPhotoUpdateController::OnUpdatePhotoGallery});
}

void UserPhotoUpdateController::SendPhoto(const Network::FileVorl& photo, bool isNeedFaceValidate,
                                          std::function<void(const std::string&)> onCompleted,
                                          std::function<void(const std::string&)> onError) {
  if (!_backendConnection) {
    if (onError) onError("no backend connection");
    return;
  }
  Network::PhotoUpdateRequest request;
  request.photo = photo;
  request.isNeedFaceValidate = isNeedFaceValidate;
  _backendConnection->SendServerRequestAsync<Network::PhotoUpdateRequest, Network::PhotoUpdateResponse>(
      std::move(request),
      [onCompleted](const std::shared_ptr<Network::PhotoUpdateResponse>& answer) {
        if (onCompleted) onCompleted(answer ? answer->error : std::string());
      },
      [onError](const std::string& error) {
        if (onError) onError(error);
      });
}

void UserPhotoUpdateController::OnModerationPhoto(const ModerationPhoto& event) { onPhotoUpdated.Invoke(event.error, event.limitCount); }

void UserPhotoUpdateController::OnUpdatePhotoGallery(const UpdatePhotoGallery& event) {
  onPhotoGalleryUpdated.Invoke(event.photoOriginal);
}

}  // namespace Vorl
