/*
 * Fills three small views from the values handed to them and hides what has no value. The leaders'
 * view hides each avatar on its own, while the rank and place views hide their whole object. Each
 * class is registered under its name at static initialisation.
 */
#include "games/room_games/ToDCompetitionLeadersAvatarsView.h"

#include <string>

#include "net/records/TruthOrDareRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::ToD {

VORL_PART_BINDING(Widgets::PlayerAvatar);

using UI::Dialogs::SetShown;

namespace {
// A missing leader both hides the avatar and resets it, so the picture of an earlier leader is not
// kept for the next showing.
void ShowLeader(Widgets::PlayerAvatar* avatar, const std::shared_ptr<ShortProfile>& leader) {
  if (!avatar) return;
  SetShown(avatar, static_cast<bool>(leader));
  if (leader) avatar->LoadAvatar(leader->photo, false);
  else avatar->Reset();
}
}  // namespace

void ToDCompetitionLeadersAvatarsView::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void ToDCompetitionLeadersAvatarsView::Initialize(const std::shared_ptr<ShortProfile>& leaderMale,
                                                  const std::shared_ptr<ShortProfile>& leaderFemale) {
  OnCreated();  // the avatars' components may be made after this one's
  ShowLeader(_maleAvatar, leaderMale);
  ShowLeader(_femaleAvatar, leaderFemale);
}

void ToDCompetitionRankView::OnCreated() { engine::TemplateParts(sceneObject()).BindOptional(_rankText, "_rankText"); }

void ToDCompetitionRankView::Initialize(const std::shared_ptr<Config::ToDCompetitionRankInfo>& rankInfo) {
  // No rank hides the view and also empties the text, so an old title cannot linger.
  SetShown(sceneObject(), static_cast<bool>(rankInfo));
  if (_rankText) _rankText->SetText(rankInfo ? rankInfo->title : std::string());
}

void ToDCompetitionPlaceView::OnCreated() { engine::TemplateParts(sceneObject()).BindOptional(_placeText, "_placeText"); }

void ToDCompetitionPlaceView::Initialize(int place) {
  // Places count from 1: a place of 3 shows "3", while 0 or a negative number hides the view and
  // empties its text.
  SetShown(sceneObject(), place > 0);
  if (_placeText) _placeText->SetText(place > 0 ? std::to_string(place) : std::string());
}

// The constant exists for its initialiser, which runs the registrations as a side effect.
[[maybe_unused]] const bool kToDCompetitionViewsRegistered = [] {
  engine::ComponentRegistry::Register<ToDCompetitionLeadersAvatarsView>("ToDCompetitionLeadersAvatarsView");
  engine::ComponentRegistry::Register<ToDCompetitionRankView>("ToDCompetitionRankView");
  engine::ComponentRegistry::Register<ToDCompetitionPlaceView>("ToDCompetitionPlaceView");
  return true;
}();

}  // namespace Vorl::ToD
