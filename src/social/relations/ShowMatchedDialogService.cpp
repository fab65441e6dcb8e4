/*
 * Keeps the latest action title for each partner from two relation pushes and opens the match
 * dialog with it on request. Setup subscribes to the controller, and disposal removes those
 * subscriptions while the controller still lives. The set of ignored partners, filled by the
 * progress push, stops the dialog before any title is looked up.
 */
#include "social/relations/ShowMatchedDialogService.h"

#include "core/utils/log/Logg.h"
#include "net/records/Profile.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "net/records/ProfileCarriedRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/relations/RelationsController.h"
#include "ui/framework/Openers.h"

namespace Vorl {

ShowMatchedDialogService::~ShowMatchedDialogService() { Dispose(); }

void ShowMatchedDialogService::SetupDependencies(RelationsController* relationsController) {
  // Earlier subscriptions go first, so a second setup doesn't leave the old controller calling in
  // here.
  Dispose();
  _relationsController = relationsController;
  if (!_relationsController) return;
  // The weak handle tells disposal whether the raw controller pointer may still be used.
  _life = _relationsController->lifetime();
  _newRelationToken = _relationsController->onNewRelationAdded.Add([this](const Network::Events::NewRelationAdded& push) {
    // An empty title leaves the remembered one in place.
    if (!push.lastActionTitle.empty()) usersLastActions[push.userId] = push.lastActionTitle;
  });
  _progressToken = _relationsController->onRelationProgressChanged.Add([this](const Network::Events::RelationProgressChanged& push) {
    // The first push that says the two write to each other ends the dialog for that partner.
    if (push.isMessagingStarted && !ignoredUsers.count(push.userId)) {
      ignoredUsers.insert(push.userId);
      // This push's own title is not stored; later pushes for the same partner pass the check and
      // can still update it.
      return;
    }
    if (!push.lastActionTitle.empty()) usersLastActions[push.userId] = push.lastActionTitle;
  });
}

// The handlers capture this object, so they must be removed before it goes away.
void ShowMatchedDialogService::Dispose() {
  if (_relationsController && !_life.expired()) {
    _relationsController->onNewRelationAdded.RemoveRegistration(_newRelationToken);
    _relationsController->onRelationProgressChanged.RemoveRegistration(_progressToken);
  }
  _newRelationToken = _progressToken = 0;
}

std::string ShowMatchedDialogService::lastActionOf(uint64_t userId) const {
  auto it = usersLastActions.find(userId);
  return it == usersLastActions.end() ? std::string() : it->second;
}

void ShowMatchedDialogService::TryShowMatchDialog(const Profile& profile) {
  const auto& progress = profile.datingGoalsAdvancedProgress;
  if ((progress && progress->isMessagingStarted) || ignoredUsers.count(profile.userId)) return;
  std::string title = lastActionOf(profile.userId);
  // The remembered push title comes first; the profile's own is used only when none is stored.
  if (title.empty() && progress) title = progress->lastActionTitle;
  if (title.empty()) {
    Logg::LogError("[ShowMatchedDialogService] Can't show match dialog for user " + std::to_string(profile.userId) +
                   ", no last action found!");
    return;
  }
  if (!UI::Openers::hasInstance()) return;
  FeatureDialogs::MatchDialog::ShowParameters parameters;
  // The dialog gets its own copy of the profile, so it doesn't depend on the caller's reference.
  parameters.profiles.push_back(std::make_shared<Profile>(profile));
  parameters.title = title;
  UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::MatchDialog>(std::any(std::move(parameters)));
}

}  // namespace Vorl
