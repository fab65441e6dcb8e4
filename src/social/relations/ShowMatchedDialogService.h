#pragma once
// The dialog that shows a new match. Only what the composition root hands it so far.

namespace Vorl {

class RelationsController;

class ShowMatchedDialogService {
 public:
  void SetupDependencies(RelationsController* relationsController) { _relationsController = relationsController; }
  RelationsController* relationsController() const { return _relationsController; }

 private:
  RelationsController* _relationsController = nullptr;
};

}  // namespace Vorl
