#pragma once
// The conversation list screen: ordinary conversations and, for mentors, ward conversations on
// two pages; rows show the partner, the last message and the unread count, follow received
// messages live, search by name, load further pages at the end, and open the conversation.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progress/mentors/MentorsSortingPanel.h"
#include "social/messages/DialogsController.h"
#include "ui/framework/Framework.h"

namespace Vorl {

enum class VoiceGameFooterPanelTab;
struct VoiceRoomsCollaborators;

class DialogsScreenView;

class DialogsScreen : public UI::AScreenViewModelWithStat<DialogsScreenView> {
 public:
  VORL_UI_MODEL(DialogsScreen)
  static std::any GallerySample();
  static std::any GalleryWardsSample();
  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  void ShowPreviousScreen();
  void Search(const std::string& searchStr);
  void SortWardDialogs(WardSortType sortType);
  void ShowPersonalDialog(const std::shared_ptr<ShortProfile>& profile, bool isWard);
  void LoadAdditionDialogs();
  // The mentor statistics screen.
  void GoToMentorsScreen();
  // The voice-chat edition, whose voice game is home: the screen carries the voice game's bottom
  // bar, and its other tabs lead back to the voice game's lobby on that tab.
  bool IsVoiceChatEdition() const;
  void GoToVoiceLobbyScreen(VoiceGameFooterPanelTab selectedTab);
  const VoiceRoomsCollaborators* voiceRooms() const;
  void SendPageChangedStat(int idx);
  // One list item per conversation, each collecting a ward's reward through the list controller
  // (no reward without one).
  std::vector<DialogItem> GetOsaElements(const std::vector<Dialog>& dialogs) const;
  // The banner asking to allow push notifications: shown or hidden at showing and each time the
  // app returns to the foreground while the screen shows.
  bool IsPushNotificationViewEnabled() const;
  void InitPushDisabledNotification();
  void OnPushEnablePressed();
  void OnAppForeground();
  bool showWardPage() const;
  int32_t totalUnread() const;
  int32_t totalUnreadWard() const;
  // The redesign's bottom bar in the footer: built while the list shows, reset when it goes.
  void BuildBottomBar(engine::SceneObject* footer);

 private:
  DialogsController* controller() const;
  void SetDialogs(const std::vector<DialogItem>& items, bool botReached);
  void OnWardDialogDeleted();
  void Unsubscribe();

  std::vector<std::function<void()>> _unsubscribe;
  bool _shown = false;
  // The gallery's picture of the wards' page.
  bool _galleryWards = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
