/*
 * Listens for the server's automatic translations and sends translate requests to the backend.
 * Pushed translations arrive between Initialize and Clear and go out through
 * onAutoTranslationReceived, while requests need only backendConnection and work without
 * Initialize.
 */
#include "room/chat/TranslatorController.h"

#include "data/config/GameConfig.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TaskRequestsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::MessageAutoTranslate;

// The listener points at this object, so it has to be removed before the object goes.
TranslatorController::~TranslatorController() { Clear(); }

void TranslatorController::Initialize() {
  // Drops the listener of an earlier call, so one message isn't raised twice.
  Clear();
  ++initializeCount;
  initialized = true;
  BackendConnection::AddEventsListener<MessageAutoTranslate>({this, &TranslatorController::OnAutoTranslationReceived});
}

void TranslatorController::Clear() {
  initialized = false;
  // The listener is named by its object and method, so this pair must match the one in Initialize.
  BackendConnection::RemoveListener<MessageAutoTranslate>({this, &TranslatorController::OnAutoTranslationReceived});
}

void TranslatorController::OnAutoTranslationReceived(const MessageAutoTranslate& data) {
  onAutoTranslationReceived.Invoke(data.messageId, data.text);
}

void TranslatorController::RequestTranslate(const std::string& msg, const std::string& lang, const std::string& place,
                                            std::function<void(const Network::GetTranslateResponse*)> onAnswer,
                                            std::function<void(const std::string&)> onFailed) {
  if (!backendConnection) {
    // Runs before RequestTranslate returns, unlike a failure the backend reports later.
    if (onFailed) onFailed("no backend connection");
    return;
  }
  Network::GetTranslateRequest request;
  request.text = msg;
  request.from = lang;
  request.to = GameConfig::hasInstance() ? GameConfig::instance()->translatorLang : std::string();
  request.place = place;
  // Every failure reaches the failure handler, whatever its code, so no caller waits forever.
  backendConnection->SendServerRequestAsync<Network::GetTranslateRequest, Network::GetTranslateResponse>(
      request,
      BackendConnection::SuccessHandler<Network::GetTranslateResponse>(
          [onAnswer](const std::shared_ptr<Network::GetTranslateResponse>& answer) {
            // The pointer may be null and is owned by the shared answer, so a handler has to copy
            // what it wants to keep.
            if (onAnswer) onAnswer(answer.get());
          }),
      BackendConnection::FailureHandler([onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      }));
}

}  // namespace Vorl
