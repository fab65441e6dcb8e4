#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RawPicture;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::UI {

// One known account in the choice list.
class AccountSelectItem : public Vorl::Utils::ValidateComponent, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Network::UserProfile& userProfile, bool selected, std::function<void()> onItemPressed,
                  const std::string& cupUrl);
  void OnPressed();
  bool isSelected() const { return _isSelected; }
  void SetSelected(bool value);
  const std::string& socialId() const { return _userProfile.socialId; }
  const std::string& accessToken() const { return _userProfile.accessToken; }

 protected:
  void OnCreated() override;

 private:
  // The player picture is made from its widget prefab inside this holder.
  VORL_OPTIONAL_PART(engine::SceneObject, _playerIcon);
  Vorl::Widgets::PlayerIcon* _playerIconWidget = nullptr;
  VORL_OPTIONAL_BUTTON(_itemButton, OnPressed());
  VORL_PART(engine::Text, _playerName);
  VORL_PART(engine::Text, _leagueName);
  VORL_OPTIONAL_PART(engine::RawPicture, _leagueCup);
  VORL_PART(engine::SceneObject, _selected);
  Network::UserProfile _userProfile;
  bool _isSelected = false;
  std::function<void()> _onItemPressed;
};

struct AccountSelectDialogParameters {
  std::function<void()> loginAction;
  std::vector<Network::UserProfile> users;
};

class AccountSelectDialogView;

// Lets the player pick one of the accounts known for the device and log in with it.
class AccountSelectDialog : public ADialogWith<AccountSelectDialogParameters, AccountSelectDialogView> {
 public:
  VORL_UI_MODEL(AccountSelectDialog)
  using ShowParameters = AccountSelectDialogParameters;
  bool queued() const override { return false; }
  std::string GetCupUrl(uint32_t leagueId) const;
  void GoToLogin(const std::string& socialId, const std::string& token);

 protected:
  // The accounts and their tokens stay with the list's items, not in the model.
  void OnFilled(AccountSelectDialogParameters& kept) override { kept.users.clear(); }
};

class AccountSelectDialogView : public AnimatedAppearDialogView<AccountSelectDialog> {
 public:
  static constexpr int ITEM_HEIGHT = 124;
  static constexpr int PADDING = 16;
  static constexpr int MAX_SCROLL_PREFERRED_HEIGHT = 480;
  // count × ITEM_HEIGHT + (count − 1) × PADDING, capped.
  static int ListHeight(int count);

  void Fill(const AccountSelectDialogParameters& parameters);
  void OnLogin();
  void OnItemSelected();
  const std::vector<engine::Weak<AccountSelectItem>>& items() const { return _accountSelectItems; }

 private:
  VORL_PART(engine::SceneObject, _noAccountsError);
  VORL_PART(engine::SceneObject, _scrollView);
  VORL_BUTTON(_authButton, OnLogin());
  VORL_PART(engine::SceneObject, _scrollBottomSpacer);
  VORL_PART(engine::SceneObject, _content);
  VORL_PART(engine::LayoutElement, _layout);
  std::vector<engine::Weak<AccountSelectItem>> _accountSelectItems;
};

}  // namespace Vorl::UI
