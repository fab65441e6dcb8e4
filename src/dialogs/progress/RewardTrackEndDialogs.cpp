/*
 * Runs a dialog that presents an ended event's prizes and a smaller one that sends the player to
 * the clan search. BindTemplateParts must have read the header pictures before Initialize chooses
 * one and fills the view with products, pet box and effect icons. The take button books no
 * products: it queues flights for products and effects, and after them the model asks for the pets
 * of a rewarded box and the view hides. _taken and the disabled button hold from that press until
 * the next Initialize.
 */
#include "dialogs/progress/RewardTrackEndDialogs.h"

#include <sstream>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/RewardFlights.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/RewardRecords.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "progress/events/PrizesPanel.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/pass/RewardTrackModel.h"
#include "progress/pets/PetBoxProductView.h"
#include "progress/pets/PetsController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(PrizesPanel);
VORL_PART_BINDING(PetBoxProductView);

VORL_DIALOG_RESOURCE(RewardTrackRewardsDialog, "RewardTrackRewardsDlg", RewardTrackRewardsDialogView)
VORL_DIALOG_ANSWERS(UI::RewardTrackRewardsDialogKey, RewardTrackRewardsDialog)
VORL_GALLERY_SAMPLE(RewardTrackRewardsDialog, "space", [] {
  auto prizes = std::make_shared<PrizesBasic>();
  prizes->products = {ProductBasic{1500, ProductType::Coins}};
  prizes->petBox->type = 1;
  prizes->petBox->count = 2;
  return std::any(UI::RewardTrackRewardsParameters{prizes, static_cast<int32_t>(RewardTrackEventType::Space)});
})
VORL_DIALOG_RESOURCE(RewardTrackNotInClanDialog, "RewardTrackNotInClanDlg", RewardTrackNotInClanDialogView)
VORL_DIALOG_ANSWERS(UI::RewardTrackNotInClanDialogKey, RewardTrackNotInClanDialog)
VORL_GALLERY_SAMPLE(RewardTrackNotInClanDialog, "default", [] { return std::any(); })

namespace {
std::string TrackText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

bool HasRewardedPetBox(const PrizesBasic* prizes) { return prizes && prizes->petBox && prizes->petBox->count > 0; }
}  // namespace

// ---- The ended event's prizes

void RewardTrackRewardsDialog::OnParameter(const UI::RewardTrackRewardsParameters& parameters) {
  _customStatRef = RewardTrackEventTypeName(static_cast<RewardTrackEventType>(parameters.type));
  _prizes = parameters.prizes;
}

// Runs after the flights, or straight from the press when nothing can fly, and asks for pets only
// when the prizes hold a box with a count above 0.
void RewardTrackRewardsDialog::CheckPetBoxReward() {
  if (!HasRewardedPetBox(_prizes.get())) return;
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  if (app && app->petsController) app->petsController->GetRewardedPets();
}

void RewardTrackRewardsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<RewardTrackRewardsDialog>::BindTemplateParts(parts);
  // "1=emoji:🌊;2=Sprites/space.png": each event kind's header picture.
  _imageDataList.clear();
  // A template without the value gives an empty list, and SetHeaderSprite then leaves the header
  // as it is.
  const std::optional<std::string> list = engine::TemplateValue(sceneObject(), "headerSprites");
  std::stringstream entries(list.value_or(""));
  for (std::string entry; std::getline(entries, entry, ';');) {
    const size_t at = entry.find('=');
    // An entry without "=" or with nothing before it is skipped; "2=Sprites/space.png" splits at
    // index 1 into type 2 and "Sprites/space.png".
    if (at == std::string::npos || at == 0) continue;
    RewardTrackRewardsImageData data;
    data.eventType = static_cast<RewardTrackEventType>(std::atoi(entry.substr(0, at).c_str()));
    data.headerSprite = entry.substr(at + 1);
    _imageDataList.push_back(std::move(data));
  }
}

std::string RewardTrackRewardsDialogView::GetEventName(int32_t eventType) {
  switch (static_cast<RewardTrackEventType>(eventType)) {
    case RewardTrackEventType::StickerRush:
    case RewardTrackEventType::StickerRushRetroStore:
      return TrackText("ostrel_sticker_rush_title", "Sticker hunt");
    case RewardTrackEventType::Space:
      return TrackText("ostrel_reward_track_space_title", "Space");
    // Ocean is the fallback, so an event type not listed above gets its title too.
    default:
      return TrackText("ostrel_reward_track_ocean_title", "Ocean");
  }
}

std::string RewardTrackRewardsDialogView::GetTitleText(int32_t eventType) {
  // For Space with the default texts the title reads: Event “Space“ has ended.
  return Utils::TextUtils::ReplaceAll(TrackText("ostrel_reward_track_end_title", "Event “{event_name}“ has ended."), "{event_name}",
                                      GetEventName(eventType));
}

void RewardTrackRewardsDialogView::Initialize(const std::shared_ptr<PrizesBasic>& prizes, int32_t eventType) {
  _prizes = prizes;
  // This and the next line reopen the dialog for a new press after an earlier take.
  _taken = false;
  _getRewardButton->SetInteractable(true);
  if (_titleText) _titleText->SetText(GetTitleText(eventType));
  if (_prizesProductPanel) _prizesProductPanel->Initialize(prizes.get());
  if (prizes) InitializeEffects(*prizes);
  if (prizes) InitializePetBox(*prizes);
  else if (_petBoxProductView) _petBoxProductView->sceneObject()->SetActive(false);
  SetHeaderSprite(eventType);
}

void RewardTrackRewardsDialogView::InitializePetBox(const PrizesBasic& prizes) {
  if (!_petBoxProductView) return;
  const bool shown = prizes.petBox && prizes.petBox->count >= 1;
  _petBoxProductView->sceneObject()->SetActive(shown);
  if (!shown) return;
  _petBoxProductView->Initialize(*prizes.petBox);
  if (auto* rect = engine::RectTransform::Of(_petBoxProductView->sceneObject())) rect->MoveToFront();
}

void RewardTrackRewardsDialogView::InitializeEffects(const PrizesBasic& prizes) {
  // Icons of the previous fill go first, or a second fill would add to them and OnGetRewardPressed
  // would fly the old effects as well.
  for (LeagueRewardEffect* icon : _effectIcons) engine::SceneObject::Destroy(icon->sceneObject());
  _effectIcons.clear();
  if (!_effectsPanel) return;
  EffectsList effects = prizes.effects;
  std::vector<EffectItem> all = effects.allEffects();
  engine::SceneObject* prefab = engine::Prefabs::FindTemplate(_effectsPanel, "_effectPrefab");
  // An empty effects list or a missing template hides the whole panel rather than leaving it empty
  // on screen.
  _effectsPanel->SetActive(!all.empty() && prefab);
  if (all.empty() || !prefab) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  for (EffectItem& effect : all) {
    engine::SceneObject* made = engine::Instantiate(prefab, _effectsPanel);
    auto* icon = made ? made->FindComponent<LeagueRewardEffect>() : nullptr;
    if (!icon) continue;
    made->SetActive(true);
    // The rarity is written to this local copy, so the prizes stay unchanged; without a config the
    // effect keeps the rarity it came with.
    if (config && config->effects) effect.rarity = config->effects->GetEffectRarity(effect);
    icon->Initialize(effect);
    _effectIcons.push_back(icon);
  }
}

void RewardTrackRewardsDialogView::SetHeaderSprite(int32_t eventType) {
  if (!_headerImage) return;
  for (const RewardTrackRewardsImageData& data : _imageDataList)
    if (static_cast<int32_t>(data.eventType) == eventType) {
      // An entry with an empty picture still ends the search and keeps the header already set.
      if (!data.headerSprite.empty()) _headerImage->SetSprite(data.headerSprite);
      return;
    }
}

void RewardTrackRewardsDialogView::OnGetRewardPressed() {
  if (_taken) return;
  _taken = true;
  _getRewardButton->SetInteractable(false);
  if (auto* model = _model()) model->SendPopupButtonClick("get_reward");
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // Handed to the animator for later, so it is tied to the view: the box check and the hiding need
  // a view that still exists.
  auto done = UI::WhileAlive(this, [](RewardTrackRewardsDialogView& self) {
    if (auto* model = self._model()) model->CheckPetBoxReward();
    self.Hide();
  });
  if (!animator || !_prizes) {
    done();
    return;
  }
  // The server paid these when the event ended: they only fly to their counters.
  if (_prizesProductPanel) {
    engine::RectTransform* from = engine::RectTransform::Of(_prizesProductPanel->sceneObject());
    // Several coin products may be listed, so they are summed and the panel steps back once: 1500
    // and 500 lower it by 2000.
    int64_t coins = 0;
    for (const ProductBasic& product : _prizes->products)
      if (product.id == ProductType::Coins) coins += static_cast<int64_t>(product.count);
    // Comes before the flights are queued, so the landing coins count up from the lowered figure.
    ShowCoinsBeforePaidFlight(coins);
    for (const ProductBasic& product : _prizes->products)
      animator->Animate(product.id, from, static_cast<int64_t>(product.count), nullptr, "", true);
  }
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The effects' picture addresses come from the config, so without it they do not fly, while
  // products still do.
  if (config && config->effects)
    for (LeagueRewardEffect* icon : _effectIcons)
      animator->Animate(config->effects->GetEffectImgUrl(icon->effect()), "all", icon->imageRect(), 1, nullptr);
  // Starts the queued flights and passes on done, which closes the dialog after them.
  animator->Flush(nullptr, done);
}

// ---- Not in a clan

void RewardTrackNotInClanDialog::GoToClan() {
  SendPopupButtonClick("go_to_clan");
  // The view hides whether or not the search screen could be opened.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->TryOpenClanSearchScreen("RewardTrackNotInClanDialog");
  if (auto* view = _view()) view->Hide();
}

void RewardTrackNotInClanDialogView::OnGoToClanPressed() {
  if (auto* model = _model()) model->GoToClan();
}

}  // namespace Vorl::FeatureDialogs
