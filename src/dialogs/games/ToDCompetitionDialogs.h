#pragma once
// The truth-or-dare competition's two dialogs: the table of a running competition with its round
// progress, and the result of a finished one (the winners, the player's own rank and result, the
// full table on request). Both read the competition's state and ask the board for the table.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class TemplateParts;
class Text;
}  // namespace engine

namespace Vorl {
class IToDCompetitionBoard;
namespace ToD {
class ToDCompetitionLeaderWithPlaceView;
class ToDCompetitionMyResultPanel;
class ToDCompetitionPanel;
class ToDCompetitionProgressView;
class ToDCompetitionRanksPanel;
struct ToDCompetitionUserRankItemDataAction;
}  // namespace ToD
namespace Widgets {
class PopupWithTextAndTitle;
}
struct ToDCompetitionState;
namespace Config {
struct ToDCompetitionLeader;
struct ToDCompetitionLeaderPair;
struct ToDCompetitionUserRankItem;
}  // namespace Config
}  // namespace Vorl

namespace Vorl::UI::Dialogs {

struct ToDCompetitionDialogParameters {
  std::shared_ptr<ToDCompetitionState> state;
  std::string fromPlc;
  // The game's competition service; none shows the state alone.
  IToDCompetitionBoard* board = nullptr;
};

// What both views share: the board's lifetime, the table's rows, the help page.
class ToDCompetitionViewBase {
 protected:
  void Attach(const ToDCompetitionDialogParameters& parameters);
  IToDCompetitionBoard* board() const;
  // The pairs, a row each; none while the panel is hidden.
  static int RowsShown(const ToD::ToDCompetitionPanel* panel);
  std::shared_ptr<ToDCompetitionState> _state;
  IToDCompetitionBoard* _board = nullptr;
  std::weak_ptr<const bool> _boardAlive;
};

class ToDCompetitionLeaderboardDialogView;
class ToDCompetitionLeaderboardDialog : public ADialogWith<ToDCompetitionDialogParameters, ToDCompetitionLeaderboardDialogView> {
 public:
  VORL_UI_MODEL(ToDCompetitionLeaderboardDialog)
  using ShowParameters = ToDCompetitionDialogParameters;
  void SendFaqClick() const { SendPopupButtonClick("faq"); }

 protected:
  void OnParameter(const ToDCompetitionDialogParameters& parameters) override;
};

class ToDCompetitionLeaderboardDialogView : public AnimatedAppearDialogView<ToDCompetitionLeaderboardDialog>, ToDCompetitionViewBase {
 public:
  ~ToDCompetitionLeaderboardDialogView() override;
  void Fill(const ToDCompetitionDialogParameters& parameters);
  // Resets the view and asks for the table again.
  void UpdateViewState();
  bool isLoading() const;
  // A table that did not come offers to ask again.
  bool isRetryShown() const;
  engine::Button* retryButton() const { return _retryButton; }
  bool isWinnerShown() const;
  int rowsShown() const;
  std::string progressMarks() const;
  static constexpr int kMaxMarks = 50;

 protected:
  void OnHide() override;

 private:
  void OnLeaderboardLoaded();
  void OnLeaderboardFailed();
  void OnInfoPressed();
  void Unsubscribe();
  VORL_PART(engine::SceneObject, _loadingSpinner);
  VORL_DECLARED_PART(ToD::ToDCompetitionPanel, _competitionPanel);
  VORL_DECLARED_PART(ToD::ToDCompetitionProgressView, _competitionProgress);
  VORL_PART(engine::Text, _currentRoundText);
  VORL_PART(engine::SceneObject, _winnerImage);
  VORL_BUTTON(_infoButton, OnInfoPressed());
  VORL_OPTIONAL_BUTTON(_retryButton, UpdateViewState());
  uint64_t _statusRegistration = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class ToDCompetitionResultDialogView;
class ToDCompetitionResultDialog : public ADialogWith<ToDCompetitionDialogParameters, ToDCompetitionResultDialogView> {
 public:
  VORL_UI_MODEL(ToDCompetitionResultDialog)
  using ShowParameters = ToDCompetitionDialogParameters;
  void SendButtonClick(const std::string& name) const { SendPopupButtonClick(name); }

 protected:
  void OnParameter(const ToDCompetitionDialogParameters& parameters) override;
};

class ToDCompetitionResultDialogView : public AnimatedAppearDialogView<ToDCompetitionResultDialog>, ToDCompetitionViewBase {
 public:
  void Fill(const ToDCompetitionDialogParameters& parameters);
  void OnShowLeadersPressed();
  void OnBackPressed();
  // A rank item's tap: the rank's title and description in the bubble at the item.
  void OnPressed(const std::shared_ptr<ToD::ToDCompetitionUserRankItemDataAction>& data);
  // The same for an item of the list (its place on the screen found by its tile).
  void OnPressed(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& item);
  bool isLeaderboardShown() const;
  bool isLoading() const;
  // A table that did not come offers to ask again.
  bool isRetryShown() const;
  engine::Button* retryButton() const { return _retryButton; }
  bool isWinnerShown() const;
  int rowsShown() const;
  // The rank items' titles in the order shown.
  std::vector<std::string> rankTitles() const;
  std::string popupText() const;

 private:
  void FillLists();
  void OnInfoPressed();
  VORL_PART(engine::SceneObject, _loadingSpinner);
  VORL_PART(engine::SceneObject, _winnerImage);
  VORL_DECLARED_PART(ToD::ToDCompetitionPanel, _competitionPanel);
  VORL_DECLARED_PART(ToD::ToDCompetitionRanksPanel, _competitionRanksPanel);
  VORL_PART(engine::SceneObject, _leaderboardPanel);
  VORL_PART(engine::SceneObject, _resultPanel);
  VORL_DECLARED_PART(ToD::ToDCompetitionMyResultPanel, _myResultPanel);
  VORL_DECLARED_PART(ToD::ToDCompetitionLeaderWithPlaceView, _maleLeaderView);
  VORL_DECLARED_PART(ToD::ToDCompetitionLeaderWithPlaceView, _femaleLeaderView);
  VORL_DECLARED_PART(Widgets::PopupWithTextAndTitle, _popupWithTextAndTitle);
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_BUTTON(_showLeadersButton, OnShowLeadersPressed());
  VORL_BUTTON(_infoButton, OnInfoPressed());
  VORL_OPTIONAL_BUTTON(_retryButton, OnShowLeadersPressed());
  std::vector<std::shared_ptr<Config::ToDCompetitionUserRankItem>> _rankItems;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl::UI::Dialogs
