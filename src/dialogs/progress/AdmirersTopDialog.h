/*
 * Splits one set of parameters between two classes: the view's Fill takes the admirers and the
 * model's OnParameter takes the callback. A tapped row goes from the view back to the model, where
 * the two meet again.
 */
#pragma once
// The players who court the profile's owner, best first; a tap on one opens their profile.

#include <any>
#include <functional>
#include <vector>

#include "net/records/RelationsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/SimpleTopOsaListAdapter.h"

namespace engine {
class SceneObject;
}

namespace Vorl::FeatureDialogs {

struct AdmirersTopDialogParameters {
  // Init passes these on in the order given, so the caller has to sort them best first.
  std::vector<ZivEriDuvu> admirers;
  // May be left empty; a tap then only hides the dialog. The profile comes as a plain pointer,
  // which gives the receiver no ownership.
  std::function<void(const ShortProfileReadOnly*)> onAdmirerPressed;
};

class AdmirersTopDialogView;

class AdmirersTopDialog : public UI::ADialogWith<AdmirersTopDialogParameters, AdmirersTopDialogView> {
 public:
  VORL_UI_MODEL(AdmirersTopDialog)
  using ShowParameters = AdmirersTopDialogParameters;
  void ShowTargetProfile(const ZivEriDuvu& admirer);
  void GoToRoom();

 protected:
  // Replaces the earlier callback each time it runs, even with an empty one, so none is left over
  // from a previous show.
  void OnParameter(const AdmirersTopDialogParameters& parameters) override { _onAdmirerPressed = parameters.onAdmirerPressed; }

 private:
  std::function<void(const ShortProfileReadOnly*)> _onAdmirerPressed;
};

class AdmirersTopDialogView : public UI::AnimatedAppearDialogView<AdmirersTopDialog> {
 public:
  void Fill(const AdmirersTopDialogParameters& parameters) { Init(parameters.admirers); }
  void Init(const std::vector<ZivEriDuvu>& users);
  void OnUserClicked(const ZivEriDuvu& user);
  void OnRoomButtonPressed();
  Widgets::SimpleTopOsaListAdapter* list() const { return _osa; }

 private:
  VORL_PART(Widgets::SimpleTopOsaListAdapter, _osa);
  VORL_PART(engine::SceneObject, _stub);
  VORL_OPTIONAL_BUTTON(_roomButton, OnRoomButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
