#pragma once
// The players who liked the player, one page each: who it is, and a way to write to them. Truth or
// dare's matching opens it with the players who liked the player's answer; the relations open it
// with one partner and the title of the partner's last action.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
}

namespace Vorl {
class Profile;
namespace Widgets {
class HorizontalPager;
class PlayerAvatar;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

struct MatchDialogParameters {
  std::vector<std::shared_ptr<Profile>> profiles;
  std::string title;
  int firstMatchToShowIdx = 0;
  bool isAutomatic = false;
  // The opener's list of first matches is done with (the close button).
  std::function<void()> onClearFirstMatches;
};

// One match's page: the photo and the name.
class MatchElement : public engine::Component, public ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _name);
  void Init(const std::shared_ptr<Profile>& match);
  std::string name() const;

 protected:
  void OnCreated() override;
};

class MatchDialogView;
class MatchDialog : public ::Vorl::UI::ADialogWith<MatchDialogParameters, MatchDialogView> {
 public:
  VORL_UI_MODEL(MatchDialog)
  using ShowParameters = MatchDialogParameters;
  // The back key leaves it open: only its own close button closes it.
  bool canClose() const override { return false; }
  // Opens the conversation with the match, then closes.
  void GoToMessenger(const std::shared_ptr<Profile>& match);
  void SendSlideStat(uint64_t userId);
  void ClearFirstMatches();

 protected:
  void OnParameter(const MatchDialogParameters& parameters) override;

 private:
  std::function<void()> _onClearFirstMatches;
};

class MatchDialogView : public ::Vorl::UI::AnimatedAppearDialogView<MatchDialog> {
 public:
  ~MatchDialogView() override;
  void Fill(const MatchDialogParameters& parameters);
  void UpdateView(int page);
  void OnButtonPressed();
  void OnClosePressed();

  int currentPage() const { return _currentPage; }
  std::string titleText() const;
  std::string countText() const;
  bool isCountShown() const;
  std::string descriptionText() const;
  std::string buttonText() const;
  int elementsShown() const { return static_cast<int>(_elements.size()); }
  Widgets::HorizontalPager* pager() const { return _pager; }

 protected:
  void OnHide() override;
  // The page asked for is scrolled to a moment after the show, once the dialog has its size.
  void Update() override;

 private:
  void SetupView(const std::string& title);
  void ClearElements();
  VORL_DECLARED_PART(Widgets::HorizontalPager, _pager);
  // The pages' parent; the pager itself without one.
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _countText);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_mainButton, OnButtonPressed());
  VORL_BUTTON(_closeButton, OnClosePressed());
  std::vector<std::shared_ptr<Profile>> _matches;
  std::vector<engine::SceneObject*> _elements;
  std::shared_ptr<Profile> _currentMatch;
  int _currentPage = -1;
  uint64_t _pageRegistration = 0;
  int _firstPage = -1;
  double _scrollAt = 0;
};

}  // namespace Vorl::FeatureDialogs
