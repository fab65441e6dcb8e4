/*
 * Turns three truth-or-dare socket events into dialogs, or into a callback for the notification
 * form of the vote information. Initialize adds the listeners and Clear removes them. The
 * listeners point at this object, so the destructor calls Clear as well.
 */
#include "games/room_games/ToDSocketDialogsService.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "dialogs/games/ToDNoticeDialogs.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Network::BackendConnection;
using Network::Events::ToDShowInfo;
using Network::Events::ToDShowStrikeWarning;
using Network::Events::ToDUserOnlineCheck;

namespace {
// Null while there is no Openers instance; the handlers then show no dialog.
UI::Openers* ToDSocketDialogsOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

void ToDSocketDialogsService::Initialize(int showDuration) {
  // Dropping the earlier listeners first keeps a repeated Initialize from handling each event
  // twice.
  Clear();
  onlineCheckDlgShowDuration = showDuration;
  BackendConnection::AddEventsListener<ToDUserOnlineCheck>({this, &ToDSocketDialogsService::OnUserOnlineCheck});
  BackendConnection::AddEventsListener<ToDShowStrikeWarning>({this, &ToDSocketDialogsService::OnUserShowStrikeWarning});
  BackendConnection::AddEventsListener<ToDShowInfo>({this, &ToDSocketDialogsService::OnVoteInfo});
  _listening = true;
}

void ToDSocketDialogsService::Clear() {
  // Makes Clear harmless before Initialize and when called twice.
  if (!_listening) return;
  BackendConnection::RemoveListener<ToDUserOnlineCheck>({this, &ToDSocketDialogsService::OnUserOnlineCheck});
  BackendConnection::RemoveListener<ToDShowStrikeWarning>({this, &ToDSocketDialogsService::OnUserShowStrikeWarning});
  BackendConnection::RemoveListener<ToDShowInfo>({this, &ToDSocketDialogsService::OnVoteInfo});
  _listening = false;
}

void ToDSocketDialogsService::OnUserOnlineCheck(const ToDUserOnlineCheck& event) {
  // A missing callback counts as nobody signed in, and the check is then ignored.
  const uint64_t own = _ownUserId ? _ownUserId() : 0;
  // The check of another player is not this player's to answer.
  if (own == 0 || event.userId != own) return;
  UI::Dialogs::UserInactivityDialog::ShowParameters parameters;
  parameters.onPressed = _sendOnlineCheck;
  // A positive configured duration overwrites the stored one and stays for later checks. With 10
  // from Initialize and 15 in the config, the dialog gets 15; with 0 in the config it gets 10.
  if (auto config = GameConfig::ModuleConfig<Config::ToDConfig>(); config && config->onlineCheckDlgShowDuration > 0)
    onlineCheckDlgShowDuration = config->onlineCheckDlgShowDuration;
  // Without the server's time the dialog keeps its own.
  if (onlineCheckDlgShowDuration > 0) parameters.showDuration = onlineCheckDlgShowDuration;
  // The dialog takes the current value before the flip, so from the default the first check is not
  // reversed and the second is.
  parameters.isButtonsReversed = isOnlineCheckButtonsReversed;
  isOnlineCheckButtonsReversed = !isOnlineCheckButtonsReversed;
  if (UI::Openers* ui = ToDSocketDialogsOpeners()) ui->ShowDialogOverOthers<UI::Dialogs::UserInactivityDialog>(parameters);
}

void ToDSocketDialogsService::OnUserShowStrikeWarning(const ToDShowStrikeWarning&) {
  if (UI::Openers* ui = ToDSocketDialogsOpeners()) ui->ShowDialogImmediately<UI::Dialogs::ToDStrikeWarningDialog>();
}

void ToDSocketDialogsService::OnVoteInfo(const ToDShowInfo& event) {
  switch (event.viewType) {
    case Network::Events::ToDVoteInfoViewTypeEnum::Dialog:
      if (UI::Openers* ui = ToDSocketDialogsOpeners())
        ui->ShowDialogImmediately<UI::Dialogs::ToDVoteInfoDialog>(UI::Dialogs::ToDVoteInfoDialog::ShowParameters{event.infoId});
      break;
    case Network::Events::ToDVoteInfoViewTypeEnum::Notify:
      Logg::Log("[ToDSocketDialogsService] Vote information " + Records::EnumText(event.infoId) + " as a notification");
      // The callback is optional; without it the information is only logged.
      if (showVoteInfoNotification) showVoteInfoNotification(event.infoId);
      break;
    // Other view types show nothing.
    default: break;
  }
}

}  // namespace Vorl
