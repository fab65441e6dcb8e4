#pragma once
// The voice game's task screen: a pager of the voice-game list of the voice-game controller, the
// daily and the event lists of the daily tasks with their super prizes, and the player's own
// (novice) tasks; one card a task with its title, description, progress and a go or take-reward
// button. Opened from the tasks button of the voice-game lobby.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/voice_rooms/VoiceGameTaskPanels.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"
#include "ui/framework/VoiceGameTasksShowParameters.h"

namespace Vorl {

class DailyTaskContext;
struct VoiceRoomsCollaborators;
class VoiceGameController;
namespace Widgets {
class HorizontalPager;
}

class VoiceGameTasksScreenView;
class VoiceGameTasksScreen : public UI::AScreenWith<VoiceGameTasksShowParameters, VoiceGameTasksScreenView> {
 public:
  VORL_UI_MODEL(VoiceGameTasksScreen)
  bool canGoBack() const override { return true; }
  bool destroyingOnHide() const override { return false; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  VoiceGameController* voiceGameController() const;
  const VoiceRoomsCollaborators* links() const;
  void GoPreviousScreen();
  static std::string GetStatValByPage(int page) { return page == 0 ? "voice_tasks" : "tasks"; }
  static void SendStatistic(int page, const std::string& plc);
};

// Page 0 holds the voice-game list, then the daily, the event and the novice lists.
class VoiceGameTasksScreenView : public UI::AScreenView<VoiceGameTasksScreen> {
 public:
  void Initialize(int currentPage, const VoiceGameTasksShowParameters* shown = nullptr);
  void OnHide();
  void OnPageChanged(int page);
  VoiceGameTasksPanelVoiceRoom* voiceGameTasksPanel() const { return _voiceGameTasksPanel; }
  VoiceGameTasksPanel* dailyTasksPanel() const { return _dailyTasksPanel; }
  VoiceGameTasksPanel* eventTasksPanel() const { return _eventTasksPanel; }
  VoiceGameNoviceTasksPanel* noviceTasksPanel() const { return _noviceTasksPanel; }
  Widgets::HorizontalPager* pager() const;

 private:
  VORL_PART(VoiceGameTasksPanelVoiceRoom, _voiceGameTasksPanel);
  VORL_OPTIONAL_PART(VoiceGameTasksPanel, _dailyTasksPanel);
  VORL_OPTIONAL_PART(VoiceGameTasksPanel, _eventTasksPanel);
  VORL_OPTIONAL_PART(VoiceGameNoviceTasksPanel, _noviceTasksPanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _horizontalPager);
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
  void OnActiveTasksUpdate();
  void DropActiveTasksHook();
  IDailyTaskController* _hookedController = nullptr;
  uint64_t _pageListener = 0;
};

}  // namespace Vorl
