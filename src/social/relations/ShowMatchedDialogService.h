#pragma once
// The dialog that shows a new match with a seated player: its title is the last thing that
// happened between the two, remembered from the relation pushes; once the two started writing
// to each other it no longer shows.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Vorl {

class Profile;
class RelationsController;

class ShowMatchedDialogService {
 public:
  ~ShowMatchedDialogService();
  // Remembers the last actions the controller's pushes tell.
  void SetupDependencies(RelationsController* relationsController);
  RelationsController* relationsController() const { return _relationsController; }
  void Dispose();

  // The player pressed the relation mark of `profile`'s seat.
  void TryShowMatchDialog(const Profile& profile);

  // The last action remembered for a partner, empty when none.
  std::string lastActionOf(uint64_t userId) const;
  bool isIgnored(uint64_t userId) const { return ignoredUsers.count(userId) > 0; }
  // The titles and the partners who write to each other belong to the account: the next one
  // starts without them.
  void ClearForLogout() {
    usersLastActions.clear();
    ignoredUsers.clear();
  }

 private:
  RelationsController* _relationsController = nullptr;
  std::weak_ptr<char> _life;
  uint64_t _progressToken = 0, _newRelationToken = 0;
  std::map<uint64_t, std::string> usersLastActions;
  std::set<uint64_t> ignoredUsers;
};

}  // namespace Vorl
