/*
 * Shows the albums' promo from the game config and leads to the album screen. The show first waits
 * for the base dialog, then reports the popup to the server, fills the view and sends the
 * statistic. The view hides itself when it is given no promo.
 */
#include "dialogs/progress/AlbumsPromoDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiElements.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/PopupSaveRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(::RemoteRawImage);

VORL_DIALOG_RESOURCE(AlbumsPromoDialog, "AlbumsPromoDlg", AlbumsPromoDialogView)
VORL_DIALOG_ANSWERS(UI::AlbumsPromoDialogKey, AlbumsPromoDialog)
// The albums' promo as the options bring it.
VORL_GALLERY_SAMPLE(AlbumsPromoDialog, "default", [] {
  // The gallery may run without a loaded game, so a config is created when none exists.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  // Albums already present are kept, and just the promo's title and description are overwritten.
  if (!config->albums) config->albums = std::make_shared<Albums::AlbumsConfig>();
  config->albums->promo.title = "Sticker albums";
  config->albums->promo.promoDescription = "Collect stickers :question: and fill the albums for prizes!";
  return std::any();
})

engine::Routine AlbumsPromoDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // Awaited first, because the code below needs the view; state is moved away here and must not be
  // read afterwards.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  Network::ShownPopupSaveRequest request;
  request.popup = kPopupName;
  // Sent before the promo is looked up, so the server hears of the show even when the dialog then
  // closes at once. No callbacks are attached, so a failed request changes nothing here.
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Points into the config instead of copying; Initialize reads it during the call and does not
  // keep it.
  if (auto* view = _view()) view->Initialize(config && config->albums ? &config->albums->promo : nullptr);
  Statistic::Send("albums_promo_popup_shown");
}

void AlbumsPromoDialog::GoToAlbums() {
  // Wrapped as std::string because std::any matches the exact type: a bare literal would be stored
  // as const char* and a cast to std::string would fail.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("AlbumScreen", std::any(std::string("from_promo")));
}

std::string AlbumsPromoDialogView::Description(const std::string& promoDescription) {
  // Just the mark is cut out, so "stickers :question: and" keeps the spaces from both sides of it.
  return Utils::TextUtils::ReplaceAll(promoDescription, ":question:", "");
}

void AlbumsPromoDialogView::Initialize(const Albums::Promo* promo) {
  if (!promo) {
    Hide();
    return;
  }
  // The promo's texts are the game's own content: their tags style and their sprite codes draw.
  if (_title) _title->SetMarkup(Widgets::RichText::GameText(promo->title));
  if (_description) _description->SetMarkup(Widgets::RichText::GameText(Description(promo->promoDescription)));
  // With no address the icon keeps whatever picture it already has. Otherwise "{resolution}" in
  // the address is replaced by the current resolution's name before loading.
  if (_albumIcon && !promo->promoImageUrl.empty())
    _albumIcon->Load(Utils::TextUtils::ReplaceAll(promo->promoImageUrl, "{resolution}", GameConfig::CurrentResolutionName()), 0.3f);
}

void AlbumsPromoDialogView::OnToAlbumsBtnPressed() {
  RunOnce(_toAlbumsButton, [this] {
    // The hide does not depend on the model, so the dialog closes even if there is none.
    if (auto* model = _model()) model->GoToAlbums();
    Hide();
  });
}

}  // namespace Vorl::FeatureDialogs
