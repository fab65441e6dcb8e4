#pragma once
// The relations' popups the server pushes: a relation reached a new level, the relations were
// updated, relations are about to break up, and the rewards a relations page brought. Texts are
// the server's, shown plain; a button acts once and closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RelationsRequestsRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl::Widgets {
class CroppedText;
class PlayerAvatar;
class RemoteImageWithCount;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

// A player's photo with the first name cut to the text's limit.
class PlayerWithCroppedNameView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::CroppedText, name);
  void Initialize(const ShortProfile& profile);

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
};

// What the title-text-button popups share.
struct RelationPopupContent {
  std::string title;
  std::string text;
  std::string buttonText;
  bool isShowCLoseButton = true;
};

struct RelationNewLevelDialogParameters : RelationPopupContent {
  std::shared_ptr<ShortProfile> profile;
  int level = 0;
  // Runs after the dialog went, on its button.
  std::function<void()> onButtonAction;
};
struct RelationsUpdatedDialogParameters : RelationPopupContent {
  std::function<void()> onButtonPressed;
};
struct RelationsWarningDialogParameters {
  std::vector<ShortProfile> profiles;
};
struct RelationsRewardsDialogParameters {
  std::vector<Network::ReceivedReward> rewards;
};

// The parts a popup's view fills: title, text, button and its caption, the close control.
class RelationPopupParts : public virtual UI::DeclaredParts {
 public:
  void Fill(const std::string& title, const std::string& text, const std::string& buttonText, bool closeShown) const;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _closeButton);
};

class RelationNewLevelDialogView;
class RelationNewLevelDialog : public UI::ADialogWith<RelationNewLevelDialogParameters, RelationNewLevelDialogView> {
 public:
  VORL_UI_MODEL(RelationNewLevelDialog)
  using ShowParameters = RelationNewLevelDialogParameters;
  // Closes and runs the popup's action.
  void OnGetRewardButton();

 protected:
  void OnParameter(const RelationNewLevelDialogParameters& parameter) override { _onGetRewardAction = parameter.onButtonAction; }

 private:
  std::function<void()> _onGetRewardAction;
};
class RelationNewLevelDialogView : public UI::AnimatedAppearDialogView<RelationNewLevelDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const RelationNewLevelDialogParameters& parameters);

 private:
  RelationPopupParts _parts;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  void OnButtonPressed();
  VORL_BUTTON(_button, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class RelationsUpdatedDialogView;
class RelationsUpdatedDialog : public UI::ADialogWith<RelationsUpdatedDialogParameters, RelationsUpdatedDialogView> {
 public:
  VORL_UI_MODEL(RelationsUpdatedDialog)
  using ShowParameters = RelationsUpdatedDialogParameters;
  void OnButtonPressed();

 protected:
  void OnParameter(const RelationsUpdatedDialogParameters& parameter) override { _onButtonPressed = parameter.onButtonPressed; }

 private:
  std::function<void()> _onButtonPressed;
};
class RelationsUpdatedDialogView : public UI::AnimatedAppearDialogView<RelationsUpdatedDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const RelationsUpdatedDialogParameters& parameters);

 private:
  RelationPopupParts _parts;
  void OnButtonPressed();
  VORL_BUTTON(_button, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class RelationsWarningDialogView;
class RelationsWarningDialog : public UI::ADialogWith<RelationsWarningDialogParameters, RelationsWarningDialogView> {
 public:
  VORL_UI_MODEL(RelationsWarningDialog)
  using ShowParameters = RelationsWarningDialogParameters;
  // The names of the players, as typed, one a line; at most `kShownNames`, then how many more.
  static constexpr int kShownNames = 5;
  static std::string NamesText(const std::vector<ShortProfile>& profiles);
  // Closes and opens the relations, where the cooling relations can be warmed up.
  void OnButtonPressed();
};
class RelationsWarningDialogView : public UI::AnimatedAppearDialogView<RelationsWarningDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const RelationsWarningDialogParameters& parameters);
  // The players shown with their photos (as many as the names listed).
  const std::vector<PlayerWithCroppedNameView*>& players() const { return _players; }

 private:
  RelationPopupParts _parts;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _playersRoot, "_players");
  std::vector<PlayerWithCroppedNameView*> _players;
  void OnButtonPressed();
  VORL_OPTIONAL_BUTTON(_button, OnButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class RelationsRewardsDialogView;
class RelationsRewardsDialog : public UI::ADialogWith<RelationsRewardsDialogParameters, RelationsRewardsDialogView> {
 public:
  VORL_UI_MODEL(RelationsRewardsDialog)
  using ShowParameters = RelationsRewardsDialogParameters;
  // The picture a reward shows: a personal dialog background's preview (small), or the product's
  // picture (big); empty while the options name none. A reward without a product is left out.
  static std::string RewardPictureUrl(const Network::ReceivedReward& received);
};
class RelationsRewardsDialogView : public UI::AnimatedAppearDialogView<RelationsRewardsDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const RelationsRewardsDialogParameters& parameters);
  // The rewards shown, one picture with its count each.
  const std::vector<Widgets::RemoteImageWithCount*>& rewards() const { return _rewards; }

 private:
  RelationPopupParts _parts;
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardsContainer);
  std::vector<Widgets::RemoteImageWithCount*> _rewards;
  VORL_OPTIONAL_BUTTON(_button, HideClick());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
