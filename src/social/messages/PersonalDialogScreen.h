#pragma once
// The conversation screen's model: opens the partner's conversation in the messages controller,
// follows its pushes and pages while shown, and turns the view's actions into sends, read marks,
// clearing, black-list changes and link openings.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "net/backend/ServerRecords.h"
#include "net/records/InternalLinkType.h"
#include "net/records/MessagesRecords.h"
#include "social/SocialCollaborators.h"
#include "social/messages/PersonalDialogConversation.h"
#include "social/messages/PersonalDialogMessageData.h"
#include "social/relations/ButtonType.h"
#include "ui/framework/Framework.h"
#include "ui/framework/PersonalDialogShowParameter.h"

namespace Vorl {

namespace Network::Events {
struct MessageData;
struct NewRelationAdded;
struct RelationProgressChanged;
}  // namespace Network::Events
class DailyTask;
class DailyTaskContext;
namespace Relations {
class IRelationViewModel;
}
class MessagesController;
struct VoiceServices;
class PersonalDialogScreenView;
class Profile;
class ShakeButtonMediator;
class ShortProfileReadOnly;


class PersonalDialogScreen
    : public UI::AScreenWith<PersonalDialogShowParameter, PersonalDialogScreenView,
                             UI::AScreenViewModelWithStat<PersonalDialogScreenView>>,
      public PersonalDialogConversationModel {
 public:
  VORL_UI_MODEL(PersonalDialogScreen)
  static constexpr const char* FROM_PLC = "fromPersonalDialog";
  using ScreenParams = PersonalDialogScreenParams;
  PersonalDialogScreen();
  ~PersonalDialogScreen() override;

  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void Back();
  void LoadHistoryMessages() override;
  engine::Routine SendMessageInDialog(std::string msg, int32_t stickerId, std::shared_ptr<Network::FileVorl> image,
                                      bool isInvite) override;
  // Clears the conversation on the server and goes back once it is cleared.
  engine::Routine ClearStory(UI::ProgressStatePtr state);
  void AddInBlacklist();
  void RemoveFromBlacklist();
  bool IsPartnerBlocked() const;
  void OnRelationButtonPressed(const std::shared_ptr<Relations::IRelationViewModel>& model, Relations::ButtonType buttonType);
  // The master's padawan quests; none when the player is no master or has no quest list.
  DailyTaskContext* GetMastersDailyTaskContext() const;
  // The master starts the padawan's quest (one request; a failure shows nothing).
  void AcceptTask(const std::shared_ptr<DailyTask>& task);
  // The master lets the partner go; once the server agrees, the partner leaves the finished list.
  engine::Routine RemoveFromPadawan(UI::ProgressStatePtr state);
  // Switches to another partner in place (a message toast's tap).
  void OnMessageNotificationPressed(const std::shared_ptr<ShortProfile>& sender);
  // The banner asking to allow push notifications: set at showing and again each time the app
  // returns to the foreground while the screen shows.
  void InitPushDisabledNotification();
  void OnEnablePushPressed();
  void OnAppForeground();

  const std::shared_ptr<ShortProfile>& partner() const override { return _baseProfile; }
  bool isWard() const { return _isWard; }
  bool isShown() const { return _shown; }
  const SocialCollaborators* app() const override { return SocialCollaborators::Of(_links); }
  ShakeButtonMediator* shakeButtonMediator() const { return _shakeButtonMediator.get(); }

 private:
  // `isNeedToUpdateProfile`: the partner's full profile is asked for quietly, and its relation and
  // background replace the card's once it comes.
  void InitProfile(const std::shared_ptr<ShortProfile>& profile, bool isWard, bool isNeedToUpdateProfile,
                   const std::string& startWithMessage);
  void OnProfileUpdated(const std::shared_ptr<Profile>& profile);
  void OnDialogBackgroundChanged(int32_t bgId);

  void ShowWithoutController(const std::shared_ptr<ShortProfile>& profile, bool isWard);
  void OnMessageReceived(const std::shared_ptr<Network::Events::MessageData>& data);
  void OnRelationProgressChanged(const Network::Events::RelationProgressChanged& change);
  void OnNewRelationAdded(const Network::Events::NewRelationAdded& data);
  void SubscribeToRelations();
  void SubscribeToMasters();
  // 1 where the relations have their advanced progress (the heart shows), else 0.
  int relationServiceType() const;
  void OnMessagesLoaded(const std::vector<Message>& messages, bool atStart);
  void Unsubscribe();
  void InitializeShakeButton() override;

  std::shared_ptr<ShortProfile> _baseProfile;
  // Made at the first partner and kept for the screen's life; cleared at each hide.
  std::unique_ptr<ShakeButtonMediator> _shakeButtonMediator;
  bool _isWard = false;
  bool _shown = false;
  std::vector<std::function<void()>> _unsubscribe;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
