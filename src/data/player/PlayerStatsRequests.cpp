// The player state's requests: cosmetic activations sent without waiting, and the loads of the
// sub-stores.
#include "core/reactive/CoroutinesHost.h"
#include "data/player/ContestStats.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/InventoryItemActions.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "net/records/RewardRecords.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/MessagesRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"

namespace Vorl {

namespace {

// Raw answer text of an HTTP request: the loads build their sub-stores from the answer's JSON.
struct RawAnswer {
  // The text is kept unparsed, and each load hands it to its own sub-store.
  Records::RawJson json;
};
VORL_RAW_RECORD(RawAnswer)

}  // namespace

template <class TRequest>
void PlayerStats::SendFireAndForget(const TRequest& request) {
  // Without a backend nothing is sent, yet the callers still switch the profile. The two null
  // arguments mean that no one here waits for the answer or hears of a failure.
  if (_backend) _backend->SendServerRequestAsync<TRequest, IgnoredAnswer>(request, nullptr, nullptr);
}

template <class TRequest, class TId>
void PlayerStats::ActivateGood(TId TRequest::*id, const ExpiredGood& good) {
  // The requests name their id field differently, for example id for a hat and bottleId for a
  // bottle. The member pointer says which field to fill, so one body serves four kinds of good.
  TRequest request;
  request.*id = good.id;
  SendFireAndForget(request);
  _profile->SwitchActiveGood(good);
}

// ---- Cosmetic activations: the request goes out, the profile switches at once.

void PlayerStats::ActivateEffect(const EffectItem& effect) {
  // The effect type travels as text, while the profile is switched with the item itself.
  // AddPrizeEffects also comes through here for every effect it puts on.
  Network::ActivateEffectRequest request;
  request.effectId = effect.effectId;
  request.effectType = GetTypeString(effect.type);
  SendFireAndForget(request);
  _profile->SwitchActiveEffect(effect);
}

// The inventory controller changes the card's colour or badge and sends the one request; the
// worn good switches after it.
void PlayerStats::ActivateItem(const ExpiredGood& good) {
  // Exactly one side sends the request: the controller if there is one, otherwise the branch
  // below. Sending in both places would activate the item twice.
  if (_inventoryController) {
    _inventoryController->ActivateItem(good);
  } else {
    Network::ActivateItemRequest request;
    request.id = good.id;
    request.type = good.type;
    SendFireAndForget(request);
  }
  _profile->SwitchActiveGood(good);
}

void PlayerStats::DeactivateItem(Artifact::Type type) {
  // The same split as in ActivateItem, but the item is named by its type alone, as the profile
  // takes off whatever is worn of that kind.
  if (_inventoryController) {
    _inventoryController->DeactivateItem(type);
  } else {
    Network::DeactivateItemRequest request;
    request.type = type;
    SendFireAndForget(request);
  }
  _profile->DeactivateGood(type);
}

void PlayerStats::ActivateFrame(const ExpiredGood& good) {
  // Does not use ActivateGood, because a frame's request carries the level as well as the id.
  Network::ActivateFrameReqeust request;
  request.id = good.id;
  request.level = good.level;
  SendFireAndForget(request);
  _profile->SwitchActiveGood(good);
}

void PlayerStats::ActivateHat(const ExpiredGood& good) { ActivateGood(&Network::ActivateHatReqeust::id, good); }

void PlayerStats::ActivateIcon(const ExpiredGood& good) { ActivateGood(&Network::ActivateIconReqeust::id, good); }

void PlayerStats::ActivateBottle(const ExpiredGood& good) { ActivateGood(&Network::ActivateBottleRequest::bottleId, good); }

// Still and animated backgrounds share this request; the profile tells them apart by the good it
// is given.
void PlayerStats::ActivateBackground(const ExpiredGood& good) {
  ActivateGood(&Network::ActivateBackgroundRequest::backgroundId, good);
}

void PlayerStats::DeactivateHat() {
  SendFireAndForget(Network::DeactivateHatReqeust());
  _profile->DeactivateGood(Artifact::Type::Hats);
}

void PlayerStats::DeactivateIcon() {
  SendFireAndForget(Network::DeactivateIconReqeust());
  _profile->DeactivateGood(Artifact::Type::Icons);
}

void PlayerStats::DeactivateBottle() {
  SendFireAndForget(Network::DeactivateBottleRequest());
  _profile->DeactivateGood(Artifact::Type::Bottles);
}

void PlayerStats::DeactivateBackground() {
  SendFireAndForget(Network::DeactivateBackgroundRequest());
  // One request covers both kinds of background, so both are taken off locally. Leaving out either
  // line could keep a background on the profile after the request went out.
  _profile->DeactivateGood(Artifact::Type::Backgrounds);
  _profile->DeactivateGood(Artifact::Type::AnimatedBackground);
}

// ---- Loads: each request runs under a separate sub-progress, so a failed load leaves the
// previous sub-store and does not fail the caller.

engine::Routine PlayerStats::LoadContest(Merovint::Utils::ProgressStatePtr progress) {
  if (!_backend) co_return;
  auto state = progress->SeparateSubProgressWithResult<std::shared_ptr<RawAnswer>>(0.9f);
  co_await _backend->SendServerRequestAsync<Network::ContestGetRequest, RawAnswer>(state, Network::ContestGetRequest());
  // A request can succeed and still carry no result, so both are checked before the answer is
  // read.
  if (state->isSuccess() && state->result()) {
    // The answer is parsed into a separate object and moved over just when parsing succeeds, so a
    // broken answer cannot leave a half-filled standing. The move assigns into the existing
    // object, so pointers to it stay valid.
    ContestStats loaded;
    std::string error;
    try {
      if (loaded.UpdateFromJson(state->result()->json.text, &error)) *_contestStats = std::move(loaded);
      else state->SetError(error);
    } catch (const std::exception& e) {
      // A parser that throws ends up like one that returns false: the error is set on the
      // sub-progress and does not reach the caller as an exception.
      state->SetError(e.what());
    }
  }
  // Reached after a good answer, a bad one and a failed request alike.
  state->Complete();
}

engine::Routine PlayerStats::LoadInventory(Merovint::Utils::ProgressStatePtr progress) {
  if (_backend) {
    auto state = progress->SeparateSubProgressWithResult<std::shared_ptr<RawAnswer>>(0.9f);
    co_await _backend->SendServerRequestAsync<Network::InventoryBagsRequest, RawAnswer>(state,
                                                                                       Network::InventoryBagsRequest());
    if (state->isSuccess() && state->result()) {
      // The config is a local whose address is lent to Load for the length of the call.
      const NewItemsConfig config = NewItemsConfig::Load();
      _inventory->Load(state->result()->json.text, &config);
    }
  }
  progress->Complete();
  // Raised after a failed request and without a backend too, so listeners may take it as the end
  // of the load but not as proof of new contents. It comes after the progress is complete.
  onInventoryLoaded.Invoke();
}

engine::Routine PlayerStats::LoadEffectsInventory(Merovint::Utils::ProgressStatePtr progress) {
  // With effects switched off in the config no request is made and the present effects inventory
  // stays.
  if (!PlayerConfigSource::Current().effectsEnabled()) co_return;
  if (_backend) {
    auto state = progress->SeparateSubProgressWithResult<std::shared_ptr<RawAnswer>>(0.9f);
    co_await _backend->SendServerRequestAsync<Network::InventoryEffectsRequest, RawAnswer>(
        state, Network::InventoryEffectsRequest());
    if (state->isSuccess() && state->result()) {
      // The new inventory is built in full from the answer and then assigned into the existing
      // object, so references handed out by effectsInventory() still point to the live one.
      const NewEffectItemsConfig config = NewEffectItemsConfig::Load();
      *_effectsInventory = EffectsInventory(state->result()->json.text, &config);
    }
  }
  progress->Complete();
}

}  // namespace Vorl
