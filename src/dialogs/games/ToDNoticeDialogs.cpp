/*
 * Fills and closes the truth-or-dare notices. The verdict dialog looks its type up in a table of
 * rows and shows that row's title, description and picture, while its model puts the verdict's
 * name into the statistics. Both OK buttons work alike: the click is reported through the model,
 * then the view hides.
 */
#include "dialogs/games/ToDNoticeDialogs.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::Dialogs {

VORL_DIALOG_RESOURCE(ToDVoteInfoDialog, "ToDVoteInfoDlg", ToDVoteInfoDialogView)
VORL_GALLERY_SAMPLE(ToDVoteInfoDialog, "default", [] { return std::any(ToDVoteInfoDialogParameters{Config::ToDInfoTypeEnum::Good}); })
VORL_GALLERY_SAMPLE(ToDVoteInfoDialog, "missing vote", [] {
  return std::any(ToDVoteInfoDialogParameters{Config::ToDInfoTypeEnum::MissingVote});
})
VORL_DIALOG_RESOURCE(ToDVoteOptionsDialog, "ToDVoteOptionsDlg", ToDVoteOptionsDialogView)
VORL_GALLERY_SAMPLE(ToDVoteOptionsDialog, "default", [] { return std::any(); })
VORL_DIALOG_RESOURCE(ToDStrikeWarningDialog, "ToDStrikeWarningDlg", ToDStrikeWarningDialogView)
VORL_GALLERY_SAMPLE(ToDStrikeWarningDialog, "default", [] { return std::any(); })

void ToDVoteInfoDialog::OnParameter(const ToDVoteInfoDialogParameters& parameters) {
  // None leaves the reference empty, which also clears a verdict kept from an earlier parameter.
  _customStatRef = parameters.infoTypeEnum == Config::ToDInfoTypeEnum::None ? std::string() : Records::EnumText(parameters.infoTypeEnum);
}

void ToDVoteInfoDialogView::Fill(const ToDVoteInfoDialogParameters& parameters) {
  const ToDVoteInfoNotificationData* row = FindToDVoteInfoNotificationData(_notificationDatas, parameters.infoTypeEnum);
  // Every verdict the server sends has its row; one this build does not know shows the
  // table's general row rather than the last verdict's texts.
  if (!row) {
    Logg::LogWarning("[ToDVoteInfoDialog] No entry for the verdict " + std::to_string(static_cast<int>(parameters.infoTypeEnum)) +
                     "; the general one is shown");
    row = FindToDVoteInfoNotificationData(_notificationDatas, Config::ToDInfoTypeEnum::None);
  }
  // With no general row either, the title, text and picture already in the view stay as they are.
  if (!row) return;
  auto& texts = LocalizationData::instance();
  // The row holds translation keys with default texts, so a missing translation still shows words.
  if (_title) _title->SetText(texts.GetString(row->titleKey, row->titleDefault));
  if (_description) _description->SetText(texts.GetString(row->descriptionKey, row->descriptionDefault));
  if (_todIcon) _todIcon->SetSprite(row->spriteRef);
}

// Reads the widget itself, so it gives the text as translated, or an empty string when the
// template has no title.
std::string ToDVoteInfoDialogView::shownTitle() const { return _title ? _title->text() : std::string(); }
std::string ToDVoteInfoDialogView::shownDescription() const { return _description ? _description->text() : std::string(); }

void ToDVoteInfoDialogView::OnButtonPressed() {
  RunOnce(_okButton, [this] {
    if (ToDVoteInfoDialog* model = _model()) model->OnButtonPressed();
    Hide();
  });
}

void ToDVoteOptionsDialogView::OnButtonPressed() {
  RunOnce(_okButton, [this] {
    if (ToDVoteOptionsDialog* model = _model()) model->OnButtonPressed();
    Hide();
  });
}

}  // namespace Vorl::UI::Dialogs
