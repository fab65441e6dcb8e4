// The room screen's conversations panel: found in the layout, set up at every show, opened from
// the chat bar and a seat's menu.
#include "app/Game.h"
#include "engine/ui/Prefab.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "room/screen/PlayerSlot.h"

namespace Vorl::Room {

void RoomScreenView::InitPersonalDialogsPanel() {
  if (!_personalDialogsPanel)
    _personalDialogsPanel = engine::TemplateParts(sceneObject()).Find<RoomPersonalDialogsPanel>("_personalDialogsPanel");
  if (!_personalDialogsPanel) return;
  _personalDialogsPanel->onShow.RemoveRegistration(_personalDialogsShowToken);
  _personalDialogsPanel->onHide.RemoveRegistration(_personalDialogsHideToken);
  _personalDialogsShowToken = _personalDialogsPanel->onShow.Add([this] { OnPersonalDialogsPanelShow(); });
  _personalDialogsHideToken = _personalDialogsPanel->onHide.Add([this] { OnPersonalDialogsPanelHide(); });
  _personalDialogsPanel->Init(game(), chatView(), static_cast<int>(RelationServiceType()));
}

}  // namespace Vorl::Room
