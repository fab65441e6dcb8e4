#pragma once
// The dating routes' partner onboarding at the table: the partners the server suggests, loaded as
// the dialog opens, one tapped and then chosen. A list that fails or does not come in time ends
// the wait with a message and a way to ask again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

struct DatingRoutesOnboardingChoosePartnerDialogParameters {
  std::string fromPlace;
  std::string description;
  std::function<void(const ShortProfile&)> onChoosePressed;
  // Asks the server for the partners: `done` with the list or `failed`, at most one of them once.
  std::function<void(std::function<void(const std::vector<ShortProfile>&)> done, std::function<void()> failed)> getPartners;
};

// One suggested partner: the name and photo, marked while selected.
class OnboardingChoosePartnerRow : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ShortProfile& partner, std::function<void(const ShortProfile&)> onPressed);
  void SetSelected(bool selected);
  bool selected() const { return _selected; }
  const ShortProfile& partner() const { return _partner; }
  void Press();

 protected:
  void OnCreated() override;

 private:
  ShortProfile _partner;
  std::function<void(const ShortProfile&)> _onPressed;
  bool _selected = false;
  bool _hooked = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _selectedMark, "_selected");
};

class DatingRoutesOnboardingChoosePartnerDialogView;

class DatingRoutesOnboardingChoosePartnerDialog
    : public UI::ADialogWith<DatingRoutesOnboardingChoosePartnerDialogParameters, DatingRoutesOnboardingChoosePartnerDialogView> {
 public:
  VORL_UI_MODEL(DatingRoutesOnboardingChoosePartnerDialog)
  using ShowParameters = DatingRoutesOnboardingChoosePartnerDialogParameters;
  // How long the list may take before the wait ends as a failure.
  static constexpr float kPartnersWaitSeconds = 15.f;

 protected:
  void OnParameter(const DatingRoutesOnboardingChoosePartnerDialogParameters& parameters) override {
    _customStatPlc = parameters.fromPlace;
  }
};

class DatingRoutesOnboardingChoosePartnerDialogView : public UI::AnimatedAppearDialogView<DatingRoutesOnboardingChoosePartnerDialog> {
 public:
  static constexpr const char* LOC_KEY_LOAD_FAILED = "ostrel_ds_onboarding_partners_failed";
  void Fill(const DatingRoutesOnboardingChoosePartnerDialogParameters& parameters);
  void OnHide() override;
  // Asks for the partners again after a failure or a time-out.
  void RequestPartners();
  const std::vector<OnboardingChoosePartnerRow*>& rows() const { return _rows; }
  bool loadingShown() const;
  const ShortProfile* selectedPartner() const { return _selectedPartner ? &*_selectedPartner : nullptr; }

 private:
  void OnPartnersLoaded(const std::vector<ShortProfile>& partners);
  void OnPartnersFailed();
  void OnPartnerSelected(const ShortProfile& partner);
  void OnChoosePressed();
  void OnClosePressed();
  void ClearRows();
  engine::Routine PartnersTimeout(int request);
  VORL_BUTTON(_button, OnChoosePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
  VORL_BUTTON(_retryButton, RequestPartners());
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::SceneObject, _partnersWidget);
  VORL_PART(engine::SceneObject, _loading);
  VORL_PART(engine::Text, _errorText);
  std::function<void(const ShortProfile&)> _onChoosePressed;
  std::optional<ShortProfile> _selectedPartner;
  std::vector<OnboardingChoosePartnerRow*> _rows;
  std::function<void(std::function<void(const std::vector<ShortProfile>&)>, std::function<void()>)> _getPartners;
  // Each request's number: an answer or a time-out of an older one is dropped.
  int _request = 0;
  bool _waiting = false;
  engine::RoutineHandle _timeout;
};

}  // namespace Vorl::FeatureDialogs
