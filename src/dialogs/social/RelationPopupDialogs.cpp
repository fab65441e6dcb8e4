/*
 * Fills four relation popups and carries their button presses on to the caller or to the relations
 * screen. Each view binds its own parts first and then the shared `_parts` from the same template;
 * Fill writes the common texts through that helper before adding what is special to the popup. A
 * press handled here passes a one-time guard in the view and reaches the model, which hides the
 * view before it acts. The warning popup reuses its player rows between fills, while the rewards
 * popup destroys its tiles and builds them again.
 */
#include "dialogs/social/RelationPopupDialogs.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProductBasic.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/lists/ImageWithText.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::CroppedText);
VORL_PART_BINDING(Widgets::PlayerAvatar);

VORL_PART_BINDING(engine::Text);
namespace {

// The action is the caller's: a copy runs once, after the dialog went (which may drop its own).
void RelationPopupsCloseThenRun(UI::IDialogView* view, std::function<void()> action) {
  if (view) view->Hide();
  // An empty action is allowed; the press then just closes the popup.
  if (action) action();
}

}  // namespace

void PlayerWithCroppedNameView::BindParts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void PlayerWithCroppedNameView::Initialize(const ShortProfile& profile) {
  // A row is instantiated on its own, outside the dialog's binding, so it finds its parts in its
  // own subtree. A reused row simply binds again.
  BindParts();
  if (playerAvatar) playerAvatar->LoadAvatar(profile.photo, false);
  // A name is player text: cut and shown as typed.
  if (name) name->Init(profile.firstName);
}

void RelationPopupParts::Fill(const std::string& titleValue, const std::string& textValue, const std::string& buttonValue,
                              bool closeShown) const {
  // The server's texts, shown as they came (the template's texts are plain).
  UI::Dialogs::SetText(_title, titleValue);
  UI::Dialogs::SetText(_text, textValue);
  // An empty value keeps the label the template came with; the warning and rewards popups rely on
  // this by passing "".
  if (!buttonValue.empty()) UI::Dialogs::SetText(_buttonText, buttonValue);
  UI::Dialogs::SetShown(_closeButton, closeShown);
}

// ---- A new level

void RelationNewLevelDialog::OnGetRewardButton() { RelationPopupsCloseThenRun(_view(), _onGetRewardAction); }

void RelationNewLevelDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  // The shared parts live in a member, so the base call above does not reach them. Without this
  // line they would still be unbound when Fill writes to them.
  _parts.BindDeclaredParts(parts);
}

void RelationNewLevelDialogView::Fill(const RelationNewLevelDialogParameters& parameters) {
  _parts.Fill(parameters.title, parameters.text, parameters.buttonText, parameters.isShowCLoseButton);
  // A negative level is shown as 0.
  UI::Dialogs::SetText(_levelText, std::to_string(std::max(parameters.level, 0)));
  UI::Dialogs::SetText(_levelDescription, parameters.text);
  // The profile may be null; the name line is then emptied, so no earlier name stays in it.
  UI::Dialogs::SetText(_nameText, parameters.profile ? parameters.profile->firstName : std::string());
}

void RelationNewLevelDialogView::OnButtonPressed() {
  // The guard keeps a second press from running the caller's action again. The model is looked up
  // inside the press, and nothing happens if it is gone.
  RunOnce(_button, [this] {
    if (auto* m = _model()) m->OnGetRewardButton();
  });
}

// ---- The relations updated

void RelationsUpdatedDialog::OnButtonPressed() { RelationPopupsCloseThenRun(_view(), _onButtonPressed); }

void RelationsUpdatedDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _parts.BindDeclaredParts(parts);
}

void RelationsUpdatedDialogView::Fill(const RelationsUpdatedDialogParameters& parameters) {
  _parts.Fill(parameters.title, parameters.text, parameters.buttonText, parameters.isShowCLoseButton);
}

void RelationsUpdatedDialogView::OnButtonPressed() {
  RunOnce(_button, [this] {
    if (auto* m = _model()) m->OnButtonPressed();
  });
}

// ---- Relations about to break up

std::string RelationsWarningDialog::NamesText(const std::vector<ShortProfile>& profiles) {
  std::string names;
  int shown = 0;
  for (const ShortProfile& profile : profiles) {
    // Names past the cap are only counted. If the cap were 3, five profiles would give three lines
    // and then "+2".
    if (shown == kShownNames) break;
    if (!names.empty()) names += "\n";
    names += profile.firstName;
    ++shown;
  }
  // `shown` never passes the size of the list, so this unsigned subtraction cannot wrap.
  const size_t more = profiles.size() - static_cast<size_t>(shown);
  if (more > 0) names += "\n+" + std::to_string(more);
  return names;
}

void RelationsWarningDialog::OnButtonPressed() {
  // Hides first and opens the screen second, the same order as RelationPopupsCloseThenRun keeps.
  if (auto* view = _view()) view->Hide();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenRelationsScreen("from_warning_dialog");
}

void RelationsWarningDialogView::OnButtonPressed() {
  RunOnce(_button, [this] {
    if (auto* m = _model()) m->OnButtonPressed();
  });
}

void RelationsWarningDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _parts.BindDeclaredParts(parts);
}

void RelationsWarningDialogView::Fill(const RelationsWarningDialogParameters& parameters) {
  // The names fill the shared text line, the button keeps the template's label, and the close
  // button is always shown.
  _parts.Fill(UI::Dialogs::Loc("ostrel_relations_warning_title", "Your relations are cooling down"),
              RelationsWarningDialog::NamesText(parameters.profiles), "", true);
  // Every row is hidden first and only the needed ones are shown again. After a fill with three
  // profiles, a fill with one leaves the other two rows hidden instead of showing old names.
  for (PlayerWithCroppedNameView* player : _players) player->sceneObject()->SetActive(false);
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("_playerPrefab");
  const size_t shown = std::min(parameters.profiles.size(), static_cast<size_t>(RelationsWarningDialog::kShownNames));
  for (size_t i = 0; i < shown; ++i) {
    // Rows are made only when the index reaches the end of the pool, so a later fill reuses the
    // existing ones and the pool never grows past the cap.
    if (i == _players.size()) {
      engine::SceneObject* made = prefab && _playersRoot ? engine::Instantiate(prefab, _playersRoot) : nullptr;
      auto* player = made ? made->FindComponent<PlayerWithCroppedNameView>() : nullptr;
      // Stopping here is needed: without a new row, `_players[i]` below would read past the end.
      if (!player) break;
      _players.push_back(player);
    }
    _players[i]->sceneObject()->SetActive(true);
    _players[i]->Initialize(parameters.profiles[i]);
  }
}

// ---- Rewards received

std::string RelationsRewardsDialog::RewardPictureUrl(const Network::ReceivedReward& received) {
  // Fill skips the same rewards, so the two conditions should stay alike.
  if (!received.reward || received.reward->id == ProductType::Unknown) return {};
  const GameConfig* config = GameConfig::instance();
  if (!config) return {};
  // A dialog background is told apart by its sub id, so its picture is looked up by that: sub id 3
  // asks for "3". Other products use the product id itself.
  if (received.reward->id == ProductType::PersonalDialogBg)
    return config->GetDialogsBgPreviewUrl(std::to_string(received.rewardSubId), ProductSize::small).value_or("");
  return config->GetProductNewImageUrl(static_cast<int>(received.reward->id), ProductSize::big);
}

void RelationsRewardsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _parts.BindDeclaredParts(parts);
}

void RelationsRewardsDialogView::Fill(const RelationsRewardsDialogParameters& parameters) {
  _parts.Fill(UI::Dialogs::Loc("ostrel_relations_rewards_title", "Your rewards"), "", "", true);
  // These are plain pointers, so the list is cleared right after the tiles are destroyed; no
  // pointer to a destroyed tile is left for the next fill.
  for (Widgets::RemoteImageWithCount* shown : _rewards) engine::SceneObject::Destroy(shown->sceneObject());
  _rewards.clear();
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("_rewardPrefab");
  if (!prefab || !_rewardsContainer) return;
  for (const Network::ReceivedReward& received : parameters.rewards) {
    if (!received.reward || received.reward->id == ProductType::Unknown) continue;
    const std::string url = RelationsRewardsDialog::RewardPictureUrl(received);
    // A known reward gets its tile even when its picture address is empty, so its count is still
    // passed on.
    engine::SceneObject* made = engine::Instantiate(prefab, _rewardsContainer);
    if (made) made->SetActive(true);
    auto* reward = made ? made->FindComponent<Widgets::RemoteImageWithCount>() : nullptr;
    if (!reward) continue;
    reward->Init(url, received.reward->count, "");
    reward->ShowSign(Utils::Extensions::ProductSign(received.reward->id));
    _rewards.push_back(reward);
  }
}

VORL_DIALOG_RESOURCE(RelationNewLevelDialog, "RelationNewLevelDlg", RelationNewLevelDialogView)
VORL_DIALOG_RESOURCE(RelationsUpdatedDialog, "RelationsUpdatedDlg", RelationsUpdatedDialogView)
VORL_DIALOG_RESOURCE(RelationsWarningDialog, "RelationsWarningDlg", RelationsWarningDialogView)
VORL_DIALOG_RESOURCE(RelationsRewardsDialog, "RelationsRewardsDlg", RelationsRewardsDialogView)

namespace {
std::shared_ptr<ShortProfile> RelationPopupsGalleryPerson(uint64_t id, const char* name) {
  auto profile = std::make_shared<ShortProfile>();
  profile->userId = id;
  profile->firstName = name;
  return profile;
}
}  // namespace

VORL_GALLERY_SAMPLE(RelationNewLevelDialog, "default", [] {
  RelationNewLevelDialogParameters parameters;
  // The tags in the name let the gallery show how the name line treats markup.
  parameters.profile = RelationPopupsGalleryPerson(1, "<b>Mia</b>");
  parameters.level = 3;
  parameters.title = "A new level!";
  parameters.text = "You and Mia are closer now";
  parameters.buttonText = "To my relations";
  return std::any(parameters);
})
VORL_GALLERY_SAMPLE(RelationsUpdatedDialog, "default", [] {
  RelationsUpdatedDialogParameters parameters;
  parameters.title = "Relations updated";
  parameters.text = "See who came closer";
  parameters.buttonText = "Open";
  return std::any(parameters);
})
VORL_GALLERY_SAMPLE(RelationsWarningDialog, "default", [] {
  RelationsWarningDialogParameters parameters;
  for (const char* name : {"Leo", "Noor & Co", "Kai"}) parameters.profiles.push_back(*RelationPopupsGalleryPerson(2, name));
  return std::any(parameters);
})
VORL_GALLERY_SAMPLE(RelationsRewardsDialog, "default", [] {
  RelationsRewardsDialogParameters parameters;
  Network::ReceivedReward coins;
  coins.reward = std::make_shared<ProductBasic>();
  coins.reward->id = ProductType::Coins;
  coins.reward->count = 50;
  // Together the two rewards take both branches of RewardPictureUrl: coins go by product id, the
  // background by its sub id.
  Network::ReceivedReward background;
  background.reward = std::make_shared<ProductBasic>();
  background.reward->id = ProductType::PersonalDialogBg;
  background.reward->count = 1;
  background.rewardSubId = 3;
  parameters.rewards = {coins, background};
  return std::any(parameters);
})

}  // namespace Vorl::FeatureDialogs

namespace {
// The flag exists only to run the registration during static initialization, which ties the row's
// type to its component name.
[[maybe_unused]] const bool kPlayerWithCroppedNameViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::PlayerWithCroppedNameView>("PlayerWithCroppedNameView");
  return true;
}();
}  // namespace
