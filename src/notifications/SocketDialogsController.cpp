/*
 * Shows the server's push event as a dialog while notifications are not allowed. Initialize
 * subscribes if the messenger record asks for the check, OnPushPopupShow decides for each event,
 * and Clear, which the destructor also runs, ends the subscription. The _listening flag pairs each
 * registration with one removal.
 */
#include "notifications/SocketDialogsController.h"

#include "app/shell/PushNotifications.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::PushNotificationShow;

SocketDialogsController::~SocketDialogsController() { Clear(); }

void SocketDialogsController::Clear() {
  initialized = false;
  if (_listening) BackendConnection::RemoveListener<PushNotificationShow>({this, &SocketDialogsController::OnPushPopupShow});
  _listening = false;
}

void SocketDialogsController::Initialize(std::shared_ptr<Config::MessengerConfig> messengerConfig) {
  // Ending the earlier subscription first keeps a repeated load from registering the handler
  // twice, and leaves none when the new record is absent or has the check off.
  Clear();
  ++initializeCount;
  initialized = true;
  _messengerConfig = std::move(messengerConfig);
  if (!_messengerConfig || !_messengerConfig->isCheckPushNotifications) return;
  BackendConnection::AddEventsListener<PushNotificationShow>({this, &SocketDialogsController::OnPushPopupShow});
  _listening = true;
}

void SocketDialogsController::OnPushPopupShow(const PushNotificationShow& event) {
  if (Notifications::PushNotifications::hasInstance() && Notifications::PushNotifications::instance()->IsNotificationsAllowed()) return;
  // An injected Openers wins over the singleton; with neither, the event is dropped, not queued.
  UI::Openers* ui = _openers ? _openers : (UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr);
  if (!ui) return;
  UI::Dialogs::PushNotificationsGenderedDialogParameters parameters;
  parameters.titleText = event.title;
  parameters.descriptionText = event.text;
  ui->ShowDialogImmediately<UI::Dialogs::PushNotificationsGenderedDialog>(std::any(parameters));
}

}  // namespace Vorl
