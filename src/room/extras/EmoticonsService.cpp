/*
 * Keeps the player's emoticon list in a model and connects it to the controller's requests and
 * events. `SetupDependencies` subscribes to the controller, and `Initialize` supplies the
 * configuration and starts an empty model, which the first successful `GetEmoticons` fills.
 * Availability pushes and confirmed slot saves then change that model in place. Coroutines and
 * event handlers carry a weak reference to `_life`, which expires with the service, and check it
 * before touching the service again.
 */
#include "room/extras/EmoticonsService.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "room/extras/EmoticonsController.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::ProgressWithResultState;

// With the template "{resolution}/{id}.png" and id 12, the result is the current resolution's name
// followed by "/12.png".
std::string EmoticonListModel::GetUrlById(int id, const std::string& urlTemplate) {
  using Config::ReplaceAll;
  return ReplaceAll(ReplaceAll(urlTemplate, "{resolution}", GameConfig::CurrentResolutionName()), "{id}", std::to_string(id));
}

void EmoticonListModel::SetDataFromResponse(const std::vector<Network::EmoticonData>& list) {
  for (const auto& e : list) _emoticons.push_back(EmoticonModel{e.id, GetUrlById(e.id, _urlTemplate), e.slotId, e.isAvailable});
}

// Changes the first entry with this id. An id that is not in the list is ignored, so a push that
// comes before the list has loaded has no effect.
void EmoticonListModel::UpdateEmoticonState(int id, bool isAvailable) {
  for (EmoticonModel& e : _emoticons)
    if (e.id == id) {
      e.isAvailable = isAvailable;
      return;
    }
}

void EmoticonListModel::SaveEquippedEmoticons(const std::vector<EmoticonModel>& equippedList) {
  for (EmoticonModel& e : _emoticons) {
    // Reset first, so an emoticon missing from the new selection loses its slot. If 9 held slot 1
    // and the selection is just 4 in slot 2, then 4 ends with slot 2 and 9 with 0. Should an id
    // appear twice, the last entry wins.
    e.slotId = 0;
    for (const EmoticonModel& equipped : equippedList)
      if (equipped.id == e.id) e.slotId = equipped.slotId;
  }
}

EmoticonsService::~EmoticonsService() { Dispose(); }

void EmoticonsService::SetupDependencies(EmoticonsController* emoticonsController) {
  // Drops the registrations at the previous controller while its pointer is still held; after the
  // assignment below they could no longer be reached.
  Dispose();
  _emoticonsController = emoticonsController;
  if (!_emoticonsController) return;
  std::weak_ptr<char> life = _life;
  _stateToken = _emoticonsController->onEmoticonStateUpdated.Add([this, life](int id, bool available) {
    if (!life.expired()) _model.UpdateEmoticonState(id, available);
  });
  _showToken = _emoticonsController->onEmoticonShow.Add([this, life](uint64_t userId, int id, int roomId) {
    if (!life.expired()) onEmoticonShow.Invoke(userId, id, roomId);
  });
}

// Uses the controller, so that has to be alive still. The pointer itself is kept, and requests
// through it go on working.
void EmoticonsService::Dispose() {
  if (!_emoticonsController) return;
  _emoticonsController->onEmoticonStateUpdated.RemoveRegistration(_stateToken);
  _emoticonsController->onEmoticonShow.RemoveRegistration(_showToken);
  _stateToken = _showToken = 0;
}

void EmoticonsService::Initialize(std::shared_ptr<Config::EmoticonsData> emoticonsConfig,
                                  std::shared_ptr<Config::CommonPathTemplate> commonPathTemplate) {
  _config = std::move(emoticonsConfig);
  _urlTemplate = commonPathTemplate ? commonPathTemplate->urlTemplate : std::string();
  // A fresh model forgets the loaded list, so the next `GetEmoticons` asks the server again. It
  // takes its own copy of the template, which therefore has to be set before this.
  _model = EmoticonListModel(_urlTemplate);
  ++initializeCount;
  initialized = true;
}

bool EmoticonsService::IsEnabled() const { return _config && _config->isEnabled && !_urlTemplate.empty(); }

void EmoticonsService::GetEmoticons(std::function<void(bool)> onCompleted) {
  // A filled list is answered at once, inside this call. An empty answer from the server still
  // reports true but leaves the model not ready, so the next call sends a new request.
  if (_model.IsReady()) {
    if (onCompleted) onCompleted(true);
    return;
  }
  if (!_emoticonsController) {
    if (onCompleted) onCompleted(false);
    return;
  }
  auto state = std::make_shared<ProgressWithResultState<std::shared_ptr<Network::GetEmoticonsResponse>>>();
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](EmoticonsService* self, std::weak_ptr<char> alive, decltype(state) s,
                                    std::function<void(bool)> done) -> engine::Routine {
    co_await self->_emoticonsController->GetEmoticons(s);
    // The service may have gone during the request. `self` must not be used then, and the callback
    // is not called either.
    if (alive.expired()) co_return;
    if (s->isFailed()) {
      Logg::LogError("[EmoticonsService] Failed to get emoticons: " + s->error());
      if (done) done(false);
      co_return;
    }
    if (!s->result()) {
      Logg::LogError("[EmoticonsService] GetEmoticonsResponse is null");
      if (done) done(false);
      co_return;
    }
    self->_model.SetDataFromResponse(s->result()->list);
    if (done) done(true);
  }(this, life, state, std::move(onCompleted)));
}

void EmoticonsService::SendEmoticon(int emoticonId) {
  // Ids of zero and below are dropped without a request.
  if (!_emoticonsController || emoticonId <= 0) return;
  // The request needs a state to report into, but its outcome is not read here.
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  CoroutinesHost::StartCoroutine(_emoticonsController->SendEmoticon(state, emoticonId));
}

void EmoticonsService::SaveEquippedEmoticons(const std::vector<EmoticonModel>& emoticons, std::function<void()> onFailed,
                                             std::function<void()> onCompleted) {
  if (!_emoticonsController) {
    if (onFailed) onFailed();
    return;
  }
  std::vector<int32_t> ids;
  // Only the ids go to the server, in the order of the list. The slot numbers travel in the copy
  // of `emoticons` and are applied after the answer.
  for (const EmoticonModel& e : emoticons) ids.push_back(e.id);
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  CoroutinesHost::StartCoroutine([](EmoticonsService* self, std::weak_ptr<char> alive, Merovint::Utils::ProgressStatePtr s,
                                    std::vector<int32_t> list, std::vector<EmoticonModel> equipped, std::function<void()> failed,
                                    std::function<void()> done) -> engine::Routine {
    co_await self->_emoticonsController->SaveEquippedEmoticons(s, std::move(list));
    if (alive.expired()) co_return;
    if (s->isFailed()) {
      Logg::LogError("[EmoticonsService] Failed to save equipped emoticons: " + s->error());
      if (failed) failed();
      co_return;
    }
    // The model changes only once the save has succeeded, so a failed one leaves the earlier slots
    // as they were.
    self->_model.SaveEquippedEmoticons(equipped);
    if (done) done();
  }(this, life, state, std::move(ids), emoticons, std::move(onFailed), std::move(onCompleted)));
}

}  // namespace Vorl
