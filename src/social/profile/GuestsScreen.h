#pragma once
// The visitors of a profile: the own visitors (GuestsScreen) and another player's (PeekGuestsScreen),
// both one list of the same rows with a placeholder for an empty list. A tap opens the visitor's
// profile unless the visit was anonymous; an anonymous visit shows no identity at all.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PlayerListRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl {

class ShortProfile;

// One row of a visitors list.
class GuestsElementData : public Widgets::AScrollElementData {
 public:
  explicit GuestsElementData(Guest guest) : userInfo(std::move(guest)) {}
  std::string type() const override { return "GuestsElement"; }
  Guest userInfo;
};

class GuestsElementWidget : public Widgets::AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  // The name line of a row: none for an anonymous visit.
  static std::string NameLine(const Guest& guest, const std::string& anonymousText);
  // The rows of a list of visits, in the order received.
  static std::vector<std::shared_ptr<Widgets::AScrollElementData>> GetGuestsDataList(const std::vector<Guest>& guests);
  void UpdateStatusIcon(bool isOnline);
  void OnGuestButtonPressed();

 protected:
  void OnCreated() override;

 private:
  void UpdateGuestInfo();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _statusIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _anonymousMark);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _lastVisitDate);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _visitCounter);
  VORL_OPTIONAL_BUTTON(_rowButton, OnGuestButtonPressed());
  std::shared_ptr<GuestsElementData> _data;
};

// What both visitors screens share: the list, its placeholder and the tap on a row.
class GuestsListView : public UI::SpinnerLoadingScreen<UI::IScreenViewModel> {
 public:
  void OnInitialized() override;
  void OnHide() override;
  void ShowGuestsStub() { SetStub(true); }
  void HideGuestsStub() { SetStub(false); }
  void SetGuestsList(const std::vector<Guest>& guests);
  void Clear();
  Widgets::VerticalScrollerOsaAdapter* scroller() const { return _verticalScroller; }
  bool stubShown() const;
  // Hiding the peek screen empties its list, so a new showing starts empty.
  bool clearOnHide = false;

 protected:
  virtual void OnBackButtonPressed() = 0;
  virtual void OnGuestElementClicked(const Guest& guest) = 0;
  VORL_PART(Widgets::VerticalScrollerOsaAdapter, _verticalScroller);
  VORL_PART(engine::SceneObject, _guestsStub);
  VORL_OPTIONAL_PART(engine::Text, _headerText);
  VORL_BUTTON(_backButton, OnBackButtonPressed());

 private:
  void SetStub(bool shown);
  uint64_t _clickToken = 0;
};

// Visitors shown as they stand until the server's list arrives (the own visitors screen asks the
// server at every showing).
struct GuestsList {
  std::vector<Guest> guests;
};

class GuestsScreenView;
class GuestsScreen : public UI::AScreenWith<GuestsList, GuestsScreenView> {
 public:
  VORL_UI_MODEL(GuestsScreen)
  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  void Back();
  void ShowTargetProfile(const Guest& guest);
  const std::vector<std::shared_ptr<Widgets::AScrollElementData>>& data() const { return _data; }

 private:
  std::vector<std::shared_ptr<Widgets::AScrollElementData>> _data;
};

class GuestsScreenView : public GuestsListView {
 public:
  void Fill(const GuestsList& given) { SetGuestsList(given.guests); }

 protected:
  void OnBackButtonPressed() override;
  void OnGuestElementClicked(const Guest& guest) override;
};

// Whose visitors to show; a show without a player keeps the one shown last.
struct PeekGuestsParameters {
  std::shared_ptr<const ShortProfile> user;
};

class PeekGuestsScreenView;
class PeekGuestsScreen : public UI::AScreenWith<PeekGuestsParameters, PeekGuestsScreenView> {
 public:
  VORL_UI_MODEL(PeekGuestsScreen)
  using ShowParameters = PeekGuestsParameters;
  bool destroyingOnHide() const override { return false; }
  bool canGoBack() const override { return true; }
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  void Back();
  void ShowTargetProfile(const Guest& guest);
  const std::shared_ptr<const ShortProfile>& user() const { return _parameter.user; }

 protected:
  bool Accepts(const PeekGuestsParameters& given) const override { return given.user != nullptr; }
  void OnParameter(const PeekGuestsParameters& given) override;
};

class PeekGuestsScreenView : public GuestsListView {
 public:
  PeekGuestsScreenView() { clearOnHide = true; }
  void Fill(const PeekGuestsParameters& given) { Initialize(given.user->firstName); }
  void Initialize(const std::string& firstName);

 protected:
  void OnBackButtonPressed() override;
  void OnGuestElementClicked(const Guest& guest) override;
};

}  // namespace Vorl
