/*
 * Runs the editing of the own profile's facts over one in-memory model. Initialize builds the
 * model from the settings and fills it from the profile; the dialogs then change only that model,
 * and each dialog's callback leads to the next dialog. TrySaveFacts sends the model to the server
 * through the controller and, on success, writes it back to the player state. Server pushes come
 * in through the controller's events and open the dialogs as well. SetupDependencies has to run
 * before Initialize, which needs the player state for its subscription and first filling.
 */
#include "social/profile/FactsService.h"

#include <algorithm>
#include <stdexcept>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/mapping/RecordMapping.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "social/profile/FactsController.h"
#include "social/profile/services/EditorDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

using namespace FeatureDialogs;
using Merovint::Utils::FunctionalTaskWithResultAndParameter;
using Network::SaveProfileFactResponse;

namespace {

const char* SlotButtonName(SlotButtonType type) {
  switch (type) {
    case SlotButtonType::AddNewFact: return "AddNewFact";
    case SlotButtonType::EditFact: return "EditFact";
    case SlotButtonType::DeleteFact: return "DeleteFact";
    case SlotButtonType::ReplaceFact: return "ReplaceFact";
  }
  // The switch covers the four named values; a number cast from outside them ends here instead of
  // being reported under a wrong name.
  throw std::out_of_range("buttonType");
}

}  // namespace

void FactsService::SetupDependencies(FactsController* factsController, PlayerStats* playerStats) {
  // Detaches from the previous controller and player state while the members still point at them;
  // after the assignments below they could no longer be reached. The profile handler is added
  // later, in Initialize.
  Dispose();
  _factsController = factsController;
  _playerStats = playerStats;
  if (_playerStats) _playerStatsHandle = _playerStats->weak<PlayerStats>();
  if (_factsController) {
    _factsController->onFactsModerationResult += {this, &FactsService::OnModerationResult};
    _factsController->onFactsUpdateProfile += {this, &FactsService::OnFactsUpdateProfile};
  }
}

void FactsService::Dispose() {
  if (_factsController) {
    _factsController->onFactsModerationResult -= {this, &FactsService::OnModerationResult};
    _factsController->onFactsUpdateProfile -= {this, &FactsService::OnFactsUpdateProfile};
  }
  // The player state is a scene component: it may be gone before the service.
  if (auto* stats = _playerStatsHandle.get(); stats && _profileSubscribed)
    stats->onProfileChanged -= {this, &FactsService::UpdateModelByProfileData};
  _profileSubscribed = false;
}

ProfileReadOnly* FactsService::OwnProfile() const { return _playerStats ? _playerStats->profile().readOnly() : nullptr; }

void FactsService::Initialize(std::shared_ptr<Config::FactsSettings> settings) {
  if (!settings) {
    Logg::LogError("[FactsService] FactsSettings is null! Service cannot be initialized.");
    return;
  }
  // From here the settings are shared with the caller, and IsEnabled and GetRewardInfo read them
  // on every call.
  _factsSettings = std::move(settings);
  _profileFactsModel.emplace(_factsSettings->slotsAmount, _factsSettings->facts);
  // Initialize may run again with new settings. The flag keeps the handler single and tells
  // Dispose whether there is one to remove.
  if (_playerStats && !_profileSubscribed) {
    _playerStats->onProfileChanged += {this, &FactsService::UpdateModelByProfileData};
    _profileSubscribed = true;
  }
  // The subscription reports later changes only, so the profile as it stands now is read by hand.
  UpdateModelByProfileData(OwnProfile());
}

// Fills the model from a profile. A null profile, a null list and an empty list all clear the
// slots, so facts of an earlier profile cannot linger. As the handler of onProfileChanged it also
// replaces unsaved edits whenever the profile changes.
void FactsService::UpdateModelByProfileData(ProfileReadOnly* const& profileReadOnly) {
  const std::vector<UserFactModel>* facts = profileReadOnly ? profileReadOnly->facts() : nullptr;
  if (facts && !facts->empty()) {
    if (_profileFactsModel) _profileFactsModel->SetFacts(*facts);
  } else if (_profileFactsModel) {
    _profileFactsModel->ClearSlots();
  }
}

std::shared_ptr<ProductBasic> FactsService::GetRewardInfo() const {
  // The reward is offered until the first successful save. Nothing in the service sets the flag
  // back, so later dialogs get null, even after another Initialize.
  if (_isSaveCompleted || !_factsSettings) return nullptr;
  return _factsSettings->reward;
}

// ---- Dialogs

void FactsService::ShowFactsInitialDialog(int32_t slotId, bool isNew, const std::string& fromPlace) {
  if (!IsEnabled() || !_profileFactsModel) return;
  if (_profileFactsModel->IsEmptyFacts()) ShowFactsSelectionDialog(slotId, isNew, fromPlace);
  else ShowUserFactsDialog(fromPlace);
}

void FactsService::ShowUserFactsDialog(const std::string& fromPlace) {
  if (!_profileFactsModel) return;
  UserFactsDialog::ShowParameters p;
  p.facts = _profileFactsModel->slotToUserFacts();
  p.reward = GetRewardInfo();
  // The dialog can outlive the service while its callback holds a plain this. _life is owned by
  // the service alone, so the weak copy expires with it and a late press does nothing. The other
  // dialogs and the save use the same guard.
  std::weak_ptr<char> life = _life;
  p.onSlotAction = [this, life](SlotButtonType type, int32_t slotId) {
    if (!life.expired()) OnSlotAction(type, slotId);
  };
  p.fromPlace = fromPlace;
  QueueEditorDialog<UserFactsDialog>(std::move(p));
}

void FactsService::ShowFactsSelectionDialog(int32_t slotId, bool isNew, const std::string& fromPlace) {
  if (!_profileFactsModel) return;
  FactsSelectionDialog::ShowParameters p;
  p.slotId = slotId;
  // The questions come from the model, not straight from the settings, so the choice can take the
  // current slots into account.
  p.facts = _profileFactsModel->GetFactsForSelection();
  p.reward = GetRewardInfo();
  std::weak_ptr<char> life = _life;
  p.onFactSelected = [this, life](const Config::FactItem& item, int32_t slot, const std::string& errorText) {
    if (!life.expired()) ShowEditFactDialog(item, slot, errorText);
  };
  p.onSkipPressed = [this, life] {
    if (!life.expired()) BackFromSelectionDialog();
  };
  p.skipButtonText = UI::Dialogs::Loc(GetSkipButtonLocKey(isNew, _profileFactsModel->IsEmptyFacts()), "Skip");
  p.fromPlace = fromPlace;
  QueueEditorDialog<FactsSelectionDialog>(std::move(p));
}

// Picks the label by the first rule that fits. A new player gets "skip" whatever the rest says;
// without facts it is "later", even after a save. With facts it is "back" once a save has
// succeeded: isNew false, isNoFacts false and _isSaveCompleted true give "ostrel_back", while the
// same call before a save gives "later".
std::string FactsService::GetSkipButtonLocKey(bool isNew, bool isNoFacts) const {
  if (isNew) return LOC_KEY_SKIP;
  if (isNoFacts) return LOC_KEY_LATER;
  return _isSaveCompleted ? LOC_KEY_BACK : LOC_KEY_LATER;
}

void FactsService::ShowEditFactDialog(const Config::FactItem& factItem, int32_t slotId, const std::string& errorText,
                                      const std::string& answerText) {
  FactAnswerDialog::ShowParameters p;
  p.slotId = slotId;
  p.factItem = factItem;
  p.errorText = errorText;
  p.answerText = answerText;
  std::weak_ptr<char> life = _life;
  p.onCompleted = [this, life](const Config::FactItem& item, int32_t slot, const std::string& answer) {
    if (!life.expired()) OnAnswerFinished(item, slot, answer);
  };
  // Going back stores nothing in the model. The way leads through ShowFactsInitialDialog, so an
  // empty model returns to the question picker and a filled one to the list.
  p.onBackPressed = [this, life, slotId] {
    if (!life.expired()) ShowFactsInitialDialog(slotId, false, "FactAnswerDialog");
  };
  QueueEditorDialog<FactAnswerDialog>(std::move(p));
}

void FactsService::ShowDeleteFactsDialog(int32_t slotId) {
  FactDeleteDialog::ShowParameters p;
  p.slotId = slotId;
  std::weak_ptr<char> life = _life;
  p.onCompleted = [this, life](int32_t slot) {
    if (!life.expired()) DeleteFact(slot);
  };
  p.onBackPressed = [this, life] {
    if (!life.expired()) BackFromDeleteDialog();
  };
  QueueEditorDialog<FactDeleteDialog>(std::move(p));
}

void FactsService::OnSlotAction(SlotButtonType buttonType, int32_t slotId) {
  // Sent before the model is checked, so the press is counted even if no dialog follows.
  Statistic::Send("click_button", SlotButtonName(buttonType), std::to_string(slotId));
  if (!_profileFactsModel) return;
  switch (buttonType) {
    case SlotButtonType::EditFact: {
      const UserFactModel& slot = _profileFactsModel->GetFactBySlotId(slotId);
      // The slot's moderation error and present answer travel along, so the answer dialog can show
      // why the fact was refused and start from the old text.
      ShowEditFactDialog(Config::FactItem{slot.factId, slot.factText, slot.answerText}, slotId, slot.moderationError,
                         slot.answerText);
      return;
    }
    case SlotButtonType::DeleteFact:
      ShowDeleteFactsDialog(slotId);
      return;
    case SlotButtonType::AddNewFact:
    // Adding and replacing both start with a question; the slot id carried through the dialogs
    // decides which slot the answer lands in.
    case SlotButtonType::ReplaceFact:
      ShowFactsSelectionDialog(slotId, false, "UserFactsDialog");
      return;
  }
}

void FactsService::OnAnswerFinished(const Config::FactItem& factItem, int32_t slotId, const std::string& answer) {
  if (TrySetFactAnswer(factItem, slotId, answer)) ShowUserFactsDialog("FactAnswerDialog");
  else Logg::LogError("[FactsService] Failed to add new fact with ID " + std::to_string(factItem.factId) + ".");
}

// Writes the answer into the model only. The server and the player state learn of it when
// TrySaveFacts runs, and ResetFacts can still drop it. False means there was no model.
bool FactsService::TrySetFactAnswer(const Config::FactItem& factItem, int32_t slotId, const std::string& answer) {
  if (!_profileFactsModel) {
    Logg::LogError("[FactsService] ProfileFactsModel is null! Cannot add new fact.");
    return false;
  }
  _profileFactsModel->SetFactAnswer(slotId, factItem, answer);
  return true;
}

void FactsService::DeleteFact(int32_t slotId) {
  if (!_profileFactsModel) return;
  // Clears the slot in the model only, like an answer; the server is not told here.
  _profileFactsModel->ClearSlotById(slotId);
  const auto& slots = _profileFactsModel->slotToUserFacts();
  // With the last fact gone the list would have nothing to show, so the picker opens for slot 0.
  // If two slots were filled and one is cleared, the list comes back with the other.
  if (std::all_of(slots.begin(), slots.end(), [](const UserFactModel& f) { return IsEmpty(f); }))
    ShowFactsSelectionDialog(0, false, "FactDeleteDialog");
  else ShowUserFactsDialog("FactDeleteDialog");
}

void FactsService::BackFromDeleteDialog() { ShowUserFactsDialog("FactDeleteDialog"); }

void FactsService::BackFromSelectionDialog() {
  if (!_profileFactsModel) return;
  const auto& slots = _profileFactsModel->slotToUserFacts();
  // Leaving the picker with every slot empty closes the flow by saving that empty state, so a
  // deletion of the last fact also reaches the server. If any slot is filled, the list opens and
  // nothing is sent yet.
  if (std::all_of(slots.begin(), slots.end(), [](const UserFactModel& f) { return IsEmpty(f); })) TrySaveFacts(nullptr);
  else ShowUserFactsDialog("FactsSelectionDialog");
}

void FactsService::ResetFacts() { UpdateModelByProfileData(OwnProfile()); }

// ---- Saving and moderation

void FactsService::TrySaveFacts(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed) {
  if (!IsEnabled() || !_profileFactsModel || !_factsController) {
    // Here the failure callback runs before TrySaveFacts returns; in the normal case it comes from
    // the task. Both callbacks may be empty.
    if (onFailed) onFailed("facts are not enabled");
    return;
  }
  // The task's function captures this copy and not the service, so starting the request does not
  // depend on the service's lifetime.
  FactsController* controller = _factsController;
  using Facts = std::vector<Network::FactData>;
  auto task = std::make_shared<FunctionalTaskWithResultAndParameter<std::shared_ptr<SaveProfileFactResponse>, Facts>>(
      [controller](auto state, Facts facts) { return controller->SaveFacts(state, std::move(facts)); },
      _profileFactsModel->GetModelAsFactData());
  std::weak_ptr<char> life = _life;
  task->onCompleted += [this, life, onCompleted] {
    if (life.expired()) return;
    _isSaveCompleted = true;
    if (_playerStats && _profileFactsModel) {
      // A copy, because an update that raises onProfileChanged would bring
      // UpdateModelByProfileData back to rewrite the model's slots while they are being read.
      const std::vector<UserFactModel> saved = _profileFactsModel->slotToUserFacts();
      _playerStats->UpdateProfileFacts(saved, false);
    }
    if (onCompleted) onCompleted();
  };
  // A refusal with a code fails the save as much as a lost connection.
  task->AddFailedHandler([life, onFailed](const std::string& error) {
    // On failure the model is left alone: the edits stay and the save can be tried again.
    if (life.expired()) return;
    Logg::LogError("[FactsService] Failed to save facts: " + error);
    if (onFailed) onFailed(error);
  });
  task->Start();
}

void FactsService::OnModerationResult(const Network::Events::FactsModerationResult& result) {
  // A verdict without errors changes nothing and opens nothing.
  if (!result.IsErrorExists()) return;
  // A verdict before the feature's settings have arrived has no editor to open.
  if (!_profileFactsModel) {
    Logg::LogWarning("[FactsService] A facts moderation result came before the facts settings; it is not shown");
    return;
  }
  // The facts of the verdict replace the whole editing copy, unsaved edits included; a verdict
  // without a list counts as an empty one. OnSlotAction later hands a slot's error on to the
  // answer dialog.
  _profileFactsModel->SetFacts(result.facts.value_or(std::vector<UserFactModel>{}));
  ShowUserFactsDialog(MODERATION_PLC);
}

void FactsService::OnFactsUpdateProfile(const Network::Events::FactsUpdateProfile& eventData) {
  (void)eventData;
  // The push serves only as a signal. The usual entry is taken, so disabled facts open nothing,
  // and an empty model opens the picker for slot 0.
  ShowFactsInitialDialog(0, false, BACKEND_PLC);
}

}  // namespace Vorl
