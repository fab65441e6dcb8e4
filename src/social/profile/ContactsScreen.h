#pragma once
// The own contacts as a grid of cards, three to a row, with a search by first name; a tap on a
// card opens that player's profile. The list is the player state's contacts, loaded at every
// showing.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class ContactsElementData : public Widgets::AScrollElementData {
 public:
  explicit ContactsElementData(ShortProfile user) : userInfo(std::move(user)) {}
  std::string type() const override { return "ContactsElement"; }
  ShortProfile userInfo;
};

class ContactsLineData : public Widgets::AScrollElementData {
 public:
  std::string type() const override { return "ContactsLine"; }
  std::vector<std::shared_ptr<ContactsElementData>> contactsElementData;
};

// One card of a row.
class ContactsElementWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr int maxCharInName = 10;
  void SetupData(const std::shared_ptr<ContactsElementData>& data);
  // Draws the kept contact: photo (none for a blocked player), online mark, short name.
  void UpdateContactInfo();
  // The name and age as a card shows them: up to 10 characters whole, a longer text its first 9
  // followed by "..".
  static std::string GetShortName(const std::string& text);
  std::function<void(const std::shared_ptr<ContactsElementData>&)> onClicked;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _statusIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userName);
  void OnCardPressed();
  VORL_OPTIONAL_BUTTON(_cardButton, OnCardPressed());
  std::shared_ptr<ContactsElementData> _data;
};

// A row of up to three cards.
class ContactsLineWidget : public Widgets::AScrollElementWidget {
 public:
  static constexpr size_t maxElementsInWidget = 3;
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;

 protected:
  void OnCreated() override;

 private:
  std::vector<ContactsElementWidget*> _contacsElementWidget;
  void BindCards();
};

class ContactsScreenView;
// Contacts shown as they stand in place of the player's; a show without them (or with none)
// loads the player's.
struct ContactsList {
  std::vector<ShortProfile> contacts;
};

class ContactsScreen : public UI::AScreenWith<ContactsList, ContactsScreenView> {
 public:
  VORL_UI_MODEL(ContactsScreen)
  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  void Search(const std::string& searchStr);
  static std::vector<std::shared_ptr<Widgets::AScrollElementData>> GetContactsLineDataList(const std::vector<ShortProfile>& usersInfo);
  void ShowTargetProfile(const ShortProfile& userInfo);
  void Back();
  const std::vector<std::shared_ptr<Widgets::AScrollElementData>>& data() const { return _data; }

 private:
  std::vector<std::shared_ptr<Widgets::AScrollElementData>> _data;
};

class ContactsScreenView : public UI::SpinnerLoadingScreen<ContactsScreen> {
 public:
  void OnInitialized() override;
  void ShowSearchStub() { SetShown(_searchStub, true); }
  void HideSearchStub() { SetShown(_searchStub, false); }
  void ShowContactsStub() { SetShown(_contactsStub, true); }
  void HideContactsStub() { SetShown(_contactsStub, false); }
  bool contactsStubShown() const;
  bool searchStubShown() const;
  void SetContactsList(const std::vector<std::shared_ptr<Widgets::AScrollElementData>>& contactsData);
  Widgets::VerticalScrollerOsaAdapter* scroller() const { return _verticalScroller; }
  engine::InputField* searchInput() const { return _searchInputField; }

 private:
  static void SetShown(engine::SceneObject* object, bool shown);
  void OnSearchPressed();
  void OnClearSearchPressed();
  VORL_PART(Widgets::VerticalScrollerOsaAdapter, _verticalScroller);
  VORL_PART(engine::InputField, _searchInputField);
  VORL_PART(engine::SceneObject, _searchBar);
  VORL_PART(engine::SceneObject, _contactsStub);
  VORL_PART(engine::SceneObject, _searchStub);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->Back());
  VORL_BUTTON(_searchButton, OnSearchPressed());
  VORL_BUTTON(_clearSearchButton, OnClearSearchPressed());
};

}  // namespace Vorl
