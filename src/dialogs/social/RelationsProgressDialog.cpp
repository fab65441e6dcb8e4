/*
 * Runs the relations summary from data to button: Fill gives the whole summary to the list part,
 * and a press goes from the view to the model, which hides the view and asks the openers for the
 * relations screen. The gallery samples supply made-up summaries, one with all three kinds of
 * change and one with attention points.
 */
#include "dialogs/social/RelationsProgressDialog.h"

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

void RelationsProgressDialog::OnButtonPressed() {
  // The view is hidden before the next screen is asked for; with no openers instance the press
  // only hides the dialog.
  if (auto* view = _view()) view->Hide();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenRelationsScreen("from_progress_dialog");
}

void RelationsProgressDialogView::OnButtonPressed() {
  RunOnce(_button, [this] {
    if (auto* m = _model()) m->OnButtonPressed();
  });
}

void RelationsProgressDialogView::Fill(const RelationsProgressDialogParameters& parameters) {
  _scrollAdapter->ShowSummary(parameters.progressData);
}

VORL_DIALOG_RESOURCE(RelationsProgressDialog, "RelationsProgressDlg", RelationsProgressDialogView)

VORL_GALLERY_SAMPLE(RelationsProgressDialog, "summary", [] {
  auto person = [](uint64_t id, const char* name) {
    auto profile = std::make_shared<ShortProfile>();
    profile->userId = id;
    profile->firstName = name;
    return profile;
  };
  RelationsProgressDialog::ShowParameters parameters;
  parameters.progressData.newRelations = {{person(1, "Mia"), 1}};
  parameters.progressData.increasedRelations = {{person(2, "Leo"), 4}, {person(3, "Noor"), 3}};
  parameters.progressData.decreasedRelations = {{person(4, "Kai"), 2}};
  // std::any keeps the exact type put in, so the value must be ShowParameters itself for a cast to
  // that type to succeed.
  return std::any(parameters);
})
VORL_GALLERY_SAMPLE(RelationsProgressDialog, "attention-restored", [] {
  auto person = std::make_shared<ShortProfile>();
  person->userId = 5;
  person->firstName = "Mia";
  RelationsProgressDialog::ShowParameters parameters;
  parameters.progressData.attentionPoints = Relations::RelationsAttentionPoints{0, 12, "Your points come back by tomorrow"};
  parameters.progressData.newRelations = {{person, 1}};
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs
