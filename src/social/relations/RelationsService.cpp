#include "social/relations/RelationsService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/relations/RelationsController.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/ShortProfile.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/profile/screen/ProfileScreen.h"
#include "ui/framework/Openers.h"

namespace Vorl {

void RelationsService::SendInvite(uint64_t userId) {
  Network::BackendConnection* backend = _relationsController ? _relationsController->backendConnection : nullptr;
  if (!backend) return;
  Merovint::Utils::CoroutinesHost::StartCoroutine([](Network::BackendConnection* backend, uint64_t userId) -> engine::Routine {
    Network::SendInviteRequest request;
    request.relUserId = userId;
    auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::SendInviteResponse>>>();
    co_await backend->SendServerRequestAsync<Network::SendInviteRequest, Network::SendInviteResponse>(state, request);
    if (state->isFailed()) Logg::LogWarning("[RelationsService] The invitation report failed: " + state->error());
  }(backend, userId));
}

std::string RelationsService::InviteMessageText() {
  return LocalizationData::instance().GetString("ostrel_relation_private_invite_msg", "Hi! Let's play today?");
}

void RelationsService::HandleButton(const std::shared_ptr<Relations::IRelationViewModel>& model, Relations::ButtonType buttonType) {
  using Relations::ButtonType;
  std::shared_ptr<ShortProfile> partner = model ? model->GetProfile() : nullptr;
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!partner) return;
  switch (buttonType) {
    case ButtonType::Reward:
      CollectRewardByUserId(partner->userId, nullptr);
      return;
    case ButtonType::Message:
    case ButtonType::Preview:
    case ButtonType::Invite: {
      PersonalDialogScreen::ScreenParams params;
      params.profile = std::make_shared<ShortProfile>(*partner);
      if (buttonType == ButtonType::Invite) params.startWithMessage = InviteMessageText();
      if (ui) ui->ShowScreenNamed("PersonalDialogScreen", params);
      return;
    }
    case ButtonType::Gift:
    case ButtonType::Profile: {
      ProfileScreen::ShowParameters params;
      params.user = std::make_shared<ShortProfile>(*partner);
      params.openGiftShop = buttonType == ButtonType::Gift;
      if (ui) ui->OpenProfileScreen(std::any(params), params.user->userId);
      return;
    }
    case ButtonType::GoToRelations:
      if (ui) ui->ShowScreenNamed("AdvancedRelationsScreen", {});
      return;
    case ButtonType::Settings: {
      if (_isProcessingSettings) return;
      _isProcessingSettings = true;
      std::weak_ptr<char> life = _life;
      // Both answers end the load; a late one after the service went changes nothing.
      GetUserRelationSettings(
          partner->userId,
          [this, life, partner, ui](const std::vector<RelationSetting>& settings) {
            if (life.expired()) return;
            _isProcessingSettings = false;
            RelationSettingsScreenParameters params;
            params.settings = settings;
            if (ui) ui->ShowScreenNamed("RelationSettingsScreen", params);
          },
          [this, life] {
            if (!life.expired()) _isProcessingSettings = false;
          });
      return;
    }
    case ButtonType::Room:
    case ButtonType::ChatMessage:
      Logg::LogWarning("[RelationsService] Joining the room of " + std::to_string(partner->userId) + " comes with the relations screen");
      return;
    default:
      Logg::LogError("[RelationsService] buttonType out of range: " + std::to_string(static_cast<int>(buttonType)));
  }
}

}  // namespace Vorl
