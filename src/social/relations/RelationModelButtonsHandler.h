#pragma once
// A pressed button of a relation item (a row of the relations screen, the relation row of a
// private conversation) turned into its action: the reward collected, the conversation, the
// profile or its gift shop, the partner's room, the relations screen or the pair settings.

#include <memory>

#include "social/relations/ButtonType.h"
#include "social/relations/IRelationViewModel.h"

namespace Vorl {

class RelationsService;

class IRelationButtonsHandler {
 public:
  virtual ~IRelationButtonsHandler() = default;
  virtual void OnElementPressed(const std::shared_ptr<Relations::IRelationViewModel>& relationViewModel,
                                Relations::ButtonType buttonType) = 0;
};

class RelationModelButtonsHandler final : public IRelationButtonsHandler {
 public:
  explicit RelationModelButtonsHandler(RelationsService* relationsService) : _relationsService(relationsService) {}
  // A button this client does not know is logged and ignored.
  void OnElementPressed(const std::shared_ptr<Relations::IRelationViewModel>& relationViewModel,
                        Relations::ButtonType buttonType) override;
  // A pair-settings load is under way: another press waits for it.
  bool isProcessing() const { return _isProcessing; }
  // A partner's room that could not be joined: the player is told the room was not found.
  static void OnJoinFailed();
  // The account went: a load it started ends nothing of the next one.
  void Reset() {
    _isProcessing = false;
    _life = std::make_shared<char>();
  }

 private:
  RelationsService* _relationsService = nullptr;
  bool _isProcessing = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
