#pragma once
// The players the own player has blocked, each with a remove button. The list comes from the
// server at every showing; removing goes through the own black list, which updates the local
// list at once and tells the server without waiting.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl {

namespace Network {
struct BlackListGetProfilesResponse;
}

// One row: the player's picture, the full name with its icons, clan emblem and medals, and the
// remove button.
class BlackListPlayerSlot : public engine::Component, public Widgets::IItemView<ShortProfile>, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ShortProfile& data, std::function<void(const ShortProfile&)> itemPressed) override;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _name);
  VORL_OPTIONAL_PART(engine::Button, _removeButton);
};

// The rows of the black list, one template; it keeps its own copy of the players.
class BlackLstOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<ShortProfile> {};

// A list shown as it stands in place of the server's; a show without one (or with an empty one)
// loads the server's list.
struct BlackListUsers {
  std::vector<ShortProfile> users;
};

class BlackListScreenView;
class BlackListScreen : public UI::AScreenWith<BlackListUsers, BlackListScreenView> {
 public:
  VORL_UI_MODEL(BlackListScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine GetBlackListProfiles(std::shared_ptr<Merovint::Utils::ProgressWithResultState<
                                           std::shared_ptr<Network::BlackListGetProfilesResponse>>> state);
  void DeleteFromBlackList(uint64_t userId);
  void GoPreviousScreen();

 private:
  void LoadFromServer();
};

class BlackListScreenView : public UI::AScreenView<BlackListScreen> {
 public:
  void Fill(const BlackListUsers& given) { Init(given.users); }
  void Init(const std::vector<ShortProfile>& users);
  void OnDeleteUserPressed(const ShortProfile& profile);
  const std::vector<ShortProfile>& users() const { return _users; }

 private:
  VORL_PART(BlackLstOsaListAdapter, _listAdapter);
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
  std::vector<ShortProfile> _users;
};

}  // namespace Vorl
