#include "progress/leagues/ClanDialogWidgets.h"

#include "core/utils/common/Extensions.h"
#include "data/config/CompetitionRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;
using Widgets::BindPart;

// ---- Candidate

void ClanParticipaterVerticalView::OnCreated() { Bind(); }

void ClanParticipaterVerticalView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindPart(_avatar, root, "_avatar");
  BindPart(_nameLabel, root, "_nameLabel");
  BindPart(_select, root, "_select");
  if (_button) return;
  _button = root->FindComponent<engine::Button>();
  if (!_button) BindPart(_button, root, "_button");
  if (_button)
    _button->onClick.AddListener([self = weak<ClanParticipaterVerticalView>()] {
      if (auto* view = self.get()) view->Press();
    });
}

void ClanParticipaterVerticalView::Initialize(const std::shared_ptr<Profile>& user) {
  Bind();
  _user = user;
  SetSelected(false);
  if (!user) return;
  // A name is player text: shown as typed, shortened, never read as markup.
  const std::string name = user->age >= 1 ? user->firstName + ", " + std::to_string(user->age) : user->firstName;
  if (_nameLabel) _nameLabel->SetText(Utils::Extensions::GetShortString(name, _maxCharInName));
  if (_avatar) {
    PlayerStats* stats = PlayerStats::Current();
    if (stats && stats->blackList().IsPlayerInBlackList(user->userId)) _avatar->Reset();
    else _avatar->LoadAvatar(user->photo, false);
  }
}

void ClanParticipaterVerticalView::SetSelected(bool selected) { Shown(_select, selected); }

bool ClanParticipaterVerticalView::selected() const { return _select && _select->isActive(); }

void ClanParticipaterVerticalView::Press() {
  if (onButtonClick) onButtonClick(_avatar ? _avatar->sceneObject() : sceneObject(), _user);
}

// ---- Emblem

void ClanEmblemElementWidget::OnCreated() { Bind(); }

void ClanEmblemElementWidget::Bind() {
  engine::SceneObject* root = sceneObject();
  BindPart(_image, root, "_image");
  BindPart(_nameLabel, root, "_nameLabel");
  BindPart(_select, root, "_select");
  if (_button) return;
  _button = root->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<ClanEmblemElementWidget>()] {
      if (auto* widget = self.get()) widget->Press();
    });
}

void ClanEmblemElementWidget::Initialize(const EmblemData& data) {
  Bind();
  _data = data;
  if (_nameLabel) {
    Shown(_nameLabel->sceneObject(), !data.name.empty());
    _nameLabel->SetText(Utils::Extensions::GetShortString(data.name, maxCharInName));
  }
  const GameConfig* config = TheConfig();
  if (_image && config && config->clans) _image->Load(config->clans->GetClanEmblemUrl(data.icon), 0.3f);
}

void ClanEmblemElementWidget::SetSelected(bool selected) { Shown(_select, selected); }

bool ClanEmblemElementWidget::selected() const { return _select && _select->isActive(); }

void ClanEmblemElementWidget::Press() {
  if (onButtonClick) onButtonClick(sceneObject(), _data);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kClanDialogWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ClanParticipaterVerticalView>("ClanParticipaterVerticalView");
  engine::ComponentRegistry::Register<Vorl::ClanEmblemElementWidget>("ClanEmblemElementWidget");
  return true;
}();
}  // namespace
