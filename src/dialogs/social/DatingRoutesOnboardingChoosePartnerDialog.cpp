/*
 * Loads suggested partners, shows a row for each and lets the player pick one and confirm it. Fill
 * stores the opener's callbacks and calls RequestPartners, which ends in OnPartnersLoaded or
 * OnPartnersFailed; PartnersTimeout forces the failure when neither answer has come. The shared
 * _waiting flag and _request number decide whether an answer still counts. A row tap returns
 * through OnPartnerSelected, which enables the confirm button, and OnChoosePressed then hides the
 * dialog and hands the partner to the opener.
 */
#include "dialogs/social/DatingRoutesOnboardingChoosePartnerDialog.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::Widgets::PlayerAvatar);

namespace Vorl::FeatureDialogs {

using Merovint::Utils::CoroutinesHost;
using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;

VORL_DIALOG_RESOURCE(DatingRoutesOnboardingChoosePartnerDialog, "DatingRoutesOnboardingChoosePartnerDlg",
                     DatingRoutesOnboardingChoosePartnerDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesOnboardingChoosePartnerDialog, "default", [] {
  DatingRoutesOnboardingChoosePartnerDialogParameters p{"after_girl_left", "Lena has left the room, but other girls are available for dating", {}, {}};
  // Answers inside the call itself, so the sample goes straight to the filled list.
  p.getPartners = [](auto done, auto) {
    std::vector<ShortProfile> partners(3);
    const char* names[] = {"Mira", "<i>Ann</i>", "Zoe"};
    for (int i = 0; i < 3; ++i) {
      partners[static_cast<size_t>(i)].userId = 900 + static_cast<uint64_t>(i);
      partners[static_cast<size_t>(i)].firstName = names[i];
    }
    done(partners);
  };
  return std::any(p);
})
VORL_GALLERY_SAMPLE(DatingRoutesOnboardingChoosePartnerDialog, "failed", [] {
  DatingRoutesOnboardingChoosePartnerDialogParameters p{"unsuccessful_join", "", {}, {}};
  // Fails inside the call, which brings up the error text and the retry button; the empty
  // description is hidden as well.
  p.getPartners = [](auto, auto failed) { failed(); };
  return std::any(p);
})

// ---- A partner row

void OnboardingChoosePartnerRow::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Initialize calls this method again, so the parts may be bound more than once, but the click
  // listener must be added once: a second one would report each tap twice.
  if (_hooked) return;
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    _hooked = true;
    button->onClick.AddListener([self = weak<OnboardingChoosePartnerRow>()] {
      if (auto* row = self.get()) row->Press();
    });
  }
}

void OnboardingChoosePartnerRow::Initialize(const ShortProfile& partner, std::function<void(const ShortProfile&)> onPressed) {
  // The parts have to be bound before the name, photo and mark are set below.
  OnCreated();
  _partner = partner;
  _onPressed = std::move(onPressed);
  // The name as the player typed it.
  SetText(_name, partner.firstName);
  if (_avatar) _avatar->LoadAvatar(partner.photo, false);
  SetSelected(false);
}

void OnboardingChoosePartnerRow::SetSelected(bool selected) {
  _selected = selected;
  SetShown(_selectedMark, selected);
}

void OnboardingChoosePartnerRow::Press() {
  if (_onPressed) _onPressed(_partner);
}

// ---- View

void DatingRoutesOnboardingChoosePartnerDialogView::Fill(const DatingRoutesOnboardingChoosePartnerDialogParameters& p) {
  SetShown(_description, !p.description.empty());
  SetText(_description, p.description);
  _onChoosePressed = p.onChoosePressed;
  _getPartners = p.getPartners;
  _selectedPartner.reset();
  // Nothing is selected yet, so there is nothing to confirm; OnPartnerSelected enables the button.
  _button->SetInteractable(false);
  RequestPartners();
}

bool DatingRoutesOnboardingChoosePartnerDialogView::loadingShown() const { return _loading && _loading->isActive(); }

void DatingRoutesOnboardingChoosePartnerDialogView::ClearRows() {
  // The list holds plain pointers to rows living in the scene, so it is emptied together with
  // destroying them; a pointer left behind would dangle.
  for (OnboardingChoosePartnerRow* row : _rows) engine::SceneObject::Destroy(row->sceneObject());
  _rows.clear();
}

void DatingRoutesOnboardingChoosePartnerDialogView::RequestPartners() {
  ClearRows();
  _selectedPartner.reset();
  _button->SetInteractable(false);
  SetShown(_errorText, false);
  SetShown(_retryButton->sceneObject(), false);
  SetShown(_loading, true);
  // Both callbacks and the timer keep this number. If request 1 times out and the retry becomes
  // request 2, a late answer to 1 compares 1 with 2 and is dropped, even though the view is
  // waiting again.
  const int request = ++_request;
  _waiting = true;
  CoroutinesHost::StopCoroutine(_timeout);
  // With nobody to ask, the wait ends at once as a failure and no timer is started.
  if (!_getPartners) {
    OnPartnersFailed();
    return;
  }
  // Started before the partners are asked for, because the answer may come inside that call:
  // OnPartnersLoaded then has a timer to stop. Started afterwards, it would keep running for a
  // request already answered.
  _timeout = CoroutinesHost::StartCoroutine(PartnersTimeout(request));
  auto self = weak<DatingRoutesOnboardingChoosePartnerDialogView>();
  _getPartners(
      [self, request](const std::vector<ShortProfile>& partners) {
        auto* view = self.get();
        if (view && view->_waiting && view->_request == request) view->OnPartnersLoaded(partners);
      },
      [self, request] {
        auto* view = self.get();
        if (view && view->_waiting && view->_request == request) view->OnPartnersFailed();
      });
}

engine::Routine DatingRoutesOnboardingChoosePartnerDialogView::PartnersTimeout(int request) {
  // The weak reference is taken before the wait, as the view may be gone when the routine resumes;
  // nothing of the view is touched until the reference has been checked.
  auto self = weak<DatingRoutesOnboardingChoosePartnerDialogView>();
  co_await engine::WaitSeconds(DatingRoutesOnboardingChoosePartnerDialog::kPartnersWaitSeconds);
  auto* view = self.get();
  if (!view || !view->_waiting || view->_request != request) co_return;
  Logg::LogWarning("[DatingRoutesOnboardingChoosePartnerDialog] the partners did not come in time");
  view->OnPartnersFailed();
}

void DatingRoutesOnboardingChoosePartnerDialogView::OnPartnersLoaded(const std::vector<ShortProfile>& partners) {
  // Cleared first, so a second answer to the same request, or its time-out, finds nobody waiting.
  // An empty list also counts as loaded: no rows, no error, and the confirm button stays disabled.
  _waiting = false;
  CoroutinesHost::StopCoroutine(_timeout);
  SetShown(_loading, false);
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("_partnerPrefab");
  auto self = weak<DatingRoutesOnboardingChoosePartnerDialogView>();
  for (const ShortProfile& partner : partners) {
    engine::SceneObject* made = prefab ? engine::Instantiate(prefab, _partnersWidget) : nullptr;
    auto* row = made ? made->FindComponent<OnboardingChoosePartnerRow>() : nullptr;
    // Without the template or its row component no row can be made for the other partners either,
    // so the loop ends.
    if (!row) break;
    made->SetActive(true);
    row->Initialize(partner, [self](const ShortProfile& chosen) {
      if (auto* view = self.get()) view->OnPartnerSelected(chosen);
    });
    _rows.push_back(row);
  }
  Statistic::Send("dating_routes_onboarding_show", "choose_partners", _model() ? _model()->statsName() : "",
                  std::to_string(partners.size()));
}

void DatingRoutesOnboardingChoosePartnerDialogView::OnPartnersFailed() {
  _waiting = false;
  CoroutinesHost::StopCoroutine(_timeout);
  SetShown(_loading, false);
  SetText(_errorText, Loc(LOC_KEY_LOAD_FAILED, "Could not load the partners"));
  SetShown(_errorText, true);
  SetShown(_retryButton->sceneObject(), true);
  _retryButton->SetInteractable(true);
}

void DatingRoutesOnboardingChoosePartnerDialogView::OnPartnerSelected(const ShortProfile& partner) {
  _selectedPartner = partner;
  // One pass marks the new choice and clears the old one, comparing user ids. With rows 900, 901
  // and 902, a tap on 901 sets false, true, false.
  for (OnboardingChoosePartnerRow* row : _rows) row->SetSelected(row->partner().userId == partner.userId);
  _button->SetInteractable(true);
  Statistic::Send("partner_selection", _model() ? _model()->statsName() : "", std::to_string(partner.userId));
}

void DatingRoutesOnboardingChoosePartnerDialogView::OnChoosePressed() {
  if (!_selectedPartner) return;
  RunOnce(_button, [this, partner = *_selectedPartner] {
    Statistic::Send("partner_choosing", _model() ? _model()->statsName() : "", std::to_string(partner.userId));
    // The callback is copied out and the partner captured by value, so what follows Hide does not
    // depend on the view's members.
    auto chosen = _onChoosePressed;
    Hide();
    if (chosen) chosen(partner);
  });
}

void DatingRoutesOnboardingChoosePartnerDialogView::OnClosePressed() {
  Statistic::Send("close_pressed", _model() ? _model()->statsName() : "", "");
  HideClick();
}

void DatingRoutesOnboardingChoosePartnerDialogView::OnHide() {
  // Ends the wait, so an answer arriving after the dialog is hidden fills nothing and shows no
  // error.
  _waiting = false;
  CoroutinesHost::StopCoroutine(_timeout);
  AnimatedAppearDialogView::OnHide();
}

}  // namespace Vorl::FeatureDialogs

namespace {
// Registers the row type while static objects are initialized. The constant exists for that side
// effect alone and is not read, hence the attribute.
[[maybe_unused]] const bool kOnboardingChoosePartnerRowRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::OnboardingChoosePartnerRow>("OnboardingChoosePartnerRow");
  return true;
}();
}  // namespace
