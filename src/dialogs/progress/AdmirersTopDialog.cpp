/*
 * Fills the admirers list and handles its two ways out, to a player's profile and to the room.
 * Taps enter through the view and are passed to the model, which holds the profile callback, acts
 * and then hides the view. The gallery samples show the dialog with three rows and with none.
 */
#include "dialogs/progress/AdmirersTopDialog.h"

#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

namespace {
std::vector<ZivEriDuvu> GalleryAdmirers() {
  std::vector<ZivEriDuvu> list;
  const char* names[] = {"Ada", "<b>Bo</b>", "Ｃｙ 🌹"};
  int32_t place = 1;
  for (const char* name : names) {
    ZivEriDuvu entry;
    entry.profile = std::make_shared<ShortProfile>();
    entry.profile->userId = 700 + static_cast<uint64_t>(place);
    entry.profile->firstName = name;
    entry.place = place;
    // Integer division gives 1200, 600 and 400 for places 1 to 3, so the points fall as the place
    // number grows.
    entry.points = 1200 / place;
    list.push_back(std::move(entry));
    ++place;
  }
  return list;
}
}  // namespace

VORL_DIALOG_RESOURCE(AdmirersTopDialog, "AdmirersTopDlg", AdmirersTopDialogView)
VORL_GALLERY_SAMPLE(AdmirersTopDialog, "default", [] { return std::any(AdmirersTopDialog::ShowParameters{GalleryAdmirers(), {}}); })
VORL_GALLERY_SAMPLE(AdmirersTopDialog, "empty", [] { return std::any(AdmirersTopDialog::ShowParameters{}); })

void AdmirersTopDialog::ShowTargetProfile(const ZivEriDuvu& admirer) {
  // A copy: the callback may show this dialog again with another parameter.
  const auto pressed = _onAdmirerPressed;
  // Without a callback or a profile nothing is opened, but the dialog still hides.
  if (pressed && admirer.profile) pressed(admirer.profile->readOnly());
  if (auto* view = _view()) view->Hide();
}

void AdmirersTopDialog::GoToRoom() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenRoomScreen(std::any(), "AdmirersTopDialog", "");
  if (auto* view = _view()) view->Hide();
}

void AdmirersTopDialogView::Init(const std::vector<ZivEriDuvu>& users) {
  // Set before the list is checked, so the empty state is right even when there is no list.
  if (_stub) _stub->SetActive(users.empty());
  if (!_osa) return;
  // The list keeps this handler and may outlive the view, so it holds a weak reference; a tap
  // after the view is gone does nothing.
  _osa->Initialization([self = weak<AdmirersTopDialogView>()](const ZivEriDuvu& user) {
    if (auto* v = self.get()) v->OnUserClicked(user);
  });
  _osa->SetData(users);
}

void AdmirersTopDialogView::OnUserClicked(const ZivEriDuvu& user) {
  if (auto* m = _model()) m->ShowTargetProfile(user);
}

void AdmirersTopDialogView::OnRoomButtonPressed() {
  if (auto* m = _model()) m->GoToRoom();
}

}  // namespace Vorl::FeatureDialogs
