#include "progress/inventory/AlbumScreen.h"

#include <algorithm>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/AlbumsRecords.h"
#include "progress/ProgressCollaborators.h"
#include "progress/inventory/AlbumStickerPreviewPopup.h"
#include "progress/inventory/AlbumStickersLine.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/StickerRushLine.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(AlbumScreen, "AlbumScreen", AlbumScreenView)

using Merovint::Utils::ProgressState;

// ---- Model

AlbumScreen::~AlbumScreen() { Unsubscribe(); }

const Albums::AlbumsConfig* AlbumScreen::albums() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->albums ? config->albums.get() : nullptr;
}

AlbumsController* AlbumScreen::albumsController() const {
  const ProgressCollaborators* links = ProgressCollaborators::Of(_links);
  return links && !links->lifetime.expired() ? links->albumsController : nullptr;
}

PlayerStats* AlbumScreen::playerStats() const {
  if (_links && _links->playerStats) return _links->playerStats;
  return PlayerStats::Current();
}

engine::Routine AlbumScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  AlbumsController* controller = albumsController();
  if (auto* view = _view()) {
    view->SetNewStickers(controller ? controller->newStickers() : std::vector<int32_t>());
    UpdateScreen();
    view->StopCoroutine(_loadingAlbumsTask);
    _loadingAlbumsTask = view->StartCoroutine(LoadAlbums());
  }
  Unsubscribe();
  if (controller) {
    _subscribed = controller;
    if (const ProgressCollaborators* links = ProgressCollaborators::Of(_links)) _subscribedLifetime = links->lifetime;
    _stickerReceivedId = controller->onStickerReceived.Add([this](int32_t id) { OnStickerReceived(id); });
    _initializedId = controller->onInitialized.Add([this] { UpdateScreen(); });
  }
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine AlbumScreen::OnHiding(UI::ProgressStatePtr state) {
  if (auto* view = _view()) view->StopCoroutine(_loadingAlbumsTask);
  Unsubscribe();
  if (AlbumsController* controller = albumsController()) controller->ClearNewStickersList();
  co_await AScreenViewModelWithStat::OnHiding(std::move(state));
}

void AlbumScreen::Unsubscribe() {
  // The controller may have gone with the app before the screen's model.
  if (_subscribed && !_subscribedLifetime.expired()) {
    _subscribed->onStickerReceived.RemoveRegistration(_stickerReceivedId);
    _subscribed->onInitialized.RemoveRegistration(_initializedId);
  }
  _subscribed = nullptr;
  _stickerReceivedId = _initializedId = 0;
}

void AlbumScreen::UpdateScreen() {
  if (GameConfig::hasInstance())
    if (const auto& config = GameConfig::instance()->albums) config->UpdateControlSum();
  if (auto* view = _view()) view->Initialize();
}

// A failed reload leaves the lines as built from the stickers already held.
engine::Routine AlbumScreen::LoadAlbums() {
  PlayerStats* stats = playerStats();
  if (!stats) co_return;
  auto state = std::make_shared<ProgressState>();
  co_await state->SafeContinue(stats->albums().Load(state));
  if (state->isSuccess()) UpdateScreen();
}

void AlbumScreen::OnStickerReceived(int32_t) {
  if (auto* view = _view()) {
    if (AlbumsController* controller = albumsController()) view->SetNewStickers(controller->newStickers());
    view->UpdateStickers();
  }
}

void AlbumScreen::Back() {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->ShowPreviousScreen();
}

engine::Routine AlbumScreen::ExchangeStickers(UI::ProgressStatePtr state, int32_t collectionId) {
  const Albums::AlbumsConfig* config = albums();
  if (!config || config->collections.empty()) {
    state->OnFailed("GameConfig.instance.albums or GameConfig.instance.albums.collections is null");
    co_return;
  }
  const Albums::Collection* collection = config->FindCollection(collectionId);
  if (!collection) {
    state->OnFailed("Can't exchange collection stickers: can not find collection with id " + std::to_string(collectionId));
    co_return;
  }
  AlbumsController* controller = albumsController();
  if (!controller) {
    state->OnFailed("The album is not available now");
    co_return;
  }
  auto exchange = std::make_shared<ProgressState>();
  co_await exchange->SafeContinue(controller->ExchangeStickersCollection(exchange, *collection));
  // Taken or given back, the stickers are shown as they now stand.
  if (auto* view = _view()) view->UpdateStickers();
  if (exchange->isSuccess()) state->Complete();
  else state->OnFailed(exchange->error(), exchange->errorCode());
}

// ---- View

void AlbumScreenView::OnInitialized() {
  engine::TemplateParts parts(sceneObject());
  _albumIcon = parts.Find<::RemoteRawImage>("_albumIcon");
  _stickerPopup = parts.Find<AlbumStickerPreviewPopup>("_stickerPopup");
  if (engine::SceneObject* laidOut = parts.FindObject("_linePrefab")) laidOut->SetActive(false);
}

void AlbumScreenView::OnHide() {
  if (_stickerPopup && _stickerPopup->sceneObject()->isActiveInTree()) _stickerPopup->Hide();
}

void AlbumScreenView::Initialize() {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  if (!config) {
    Logg::LogError("Can't initalize albums screen view, becouse GameConfig.instance.albums == null");
    if (auto* model = _viewModel()) model->Back();
    return;
  }
  if (_albumIcon) {
    const std::string url = config->GetAlbumIconURL();
    if (url.empty()) _albumIcon->Reset();
    else _albumIcon->Load(url, 0.3f);
  }
  // The album's name comes from the server: plain text.
  if (_albumcaption) _albumcaption->SetText(config->albumName);
  InitializeStickersLines();
}

void AlbumScreenView::UpdateStickers() { InitializeStickersLines(); }

void AlbumScreenView::InitializeStickersLines() {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  if (!config || config->collections.empty()) {
    Logg::LogError("Can't InitializeStickersLines, becouse GameConfig.instance.albums.collections in null or empty");
    return;
  }
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  engine::SceneObject* prefab = engine::Prefabs::FindTemplate(sceneObject(), "_linePrefab");
  for (size_t i = 0; i < config->collections.size(); ++i) {
    const Albums::Collection& collection = config->collections[i];
    if (i == _lines.size()) {
      engine::SceneObject* made = prefab ? engine::Instantiate(prefab, _linePlaceholder) : nullptr;
      AlbumStickersLine* line = made ? made->FindComponent<AlbumStickersLine>() : nullptr;
      if (!line) {
        Logg::LogError("AlbumScreenView: the line template has no AlbumStickersLine");
        return;
      }
      made->SetActive(true);
      _lines.push_back(line);
    }
    const Albums::CollectionStickerCollected* record = nullptr;
    if (stats)
      for (const Albums::CollectionStickerCollected& held : stats->albums().collections)
        if (held.collectionId == collection.collectionId) record = &held;
    AlbumStickersLine* line = _lines[i];
    // Named after its set, so a script finds the line and its buttons.
    line->sceneObject()->SetName("_line_" + std::to_string(collection.collectionId));
    line->Initialize(
        collection, record, _newStickers, [this](AlbumStickersLine* pressed) { OnExchangePressed(pressed); }, nullptr,
        [this](AlbumStickersLine* l, AlbumSticker* s, const Albums::Collection& c, int column) { OnStickerPressed(l, s, c, column); });
  }
  while (_lines.size() > config->collections.size()) {
    engine::SceneObject::Destroy(_lines.back()->sceneObject());
    _lines.pop_back();
  }
}

AlbumStickersLine* AlbumScreenView::LineOf(int32_t collectionId) const {
  for (AlbumStickersLine* line : _lines)
    if (line->collection().collectionId == collectionId) return line;
  return nullptr;
}

void AlbumScreenView::OnExchangePressed(AlbumStickersLine* line) {
  auto* model = _viewModel();
  if (!line || !model || !line->exchangeButton()) return;
  const int32_t id = line->collection().collectionId;
  // One press, one request: the button is off until the answer; a set exchanged leaves the
  // button hidden by the rebuilt line, a refused one gives it back.
  StartRequest(line->exchangeButton(), [model, id](UI::ProgressStatePtr state) { return model->ExchangeStickers(std::move(state), id); });
}

void AlbumScreenView::OnStickerPressed(AlbumStickersLine*, AlbumSticker* sticker, const Albums::Collection& collection, int column) {
  const Albums::AlbumsConfig* config = AlbumScreen::albums();
  if (!config || !sticker || column < 0 || static_cast<size_t>(column) >= config->actions.size() || !_stickerPopup) return;
  const engine::Rect at = Utils::Extensions::GetScreenRect(sticker->imageRectTransform());
  _stickerPopup->Show(at, nullptr, collection, sticker->sticker(), config->actions[static_cast<size_t>(column)]);
}

void AlbumScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->Back();
}

// ---- Gallery

namespace {
// Two sets, the first complete with a sticker held twice, names with markup shown as text.
const char* kGalleryAlbum = R"({
  "name": "Summer <b>album</b>",
  "sticker_template": "", "album_template": "", "action_template": "",
  "remain_time": 86400, "vorl_pass_collection_id": 2,
  "actions": [{"action_id": 1, "count": 2, "description": "Send {{number}} gifts"},
              {"action_id": 2, "count": 3, "description": "Get {{number}} vorls"},
              {"action_id": 3, "count": 4, "description": "Win {{number}} games"},
              {"action_id": 4, "count": 1, "description": "Open a magic box"},
              {"action_id": 5, "count": 6, "description": "Chat {{number}} times"}],
  "collections": [
    {"collection_id": 1, "name": "Ocean <i>Friends</i>",
     "stickers": [{"id": 11, "name": "Crab"}, {"id": 12, "name": "Whale"}, {"id": 13, "name": "Octopus"},
                  {"id": 14, "name": "Seahorse"}, {"id": 15, "name": "Turtle"}],
     "prizes": {"products": [{"product": 1, "count": 100}], "goods": []}},
    {"collection_id": 2, "name": "Forest",
     "stickers": [{"id": 21, "name": "Fox"}, {"id": 22, "name": "Owl"}, {"id": 23, "name": "Deer"},
                  {"id": 24, "name": "Bear"}, {"id": 25, "name": "Hedgehog"}],
     "prizes": {"products": [{"product": 1, "count": 300}], "goods": []}}]})";
}  // namespace

VORL_GALLERY_SAMPLE(AlbumScreen, "default", [] {
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  GameConfig* config = GameConfig::instance();
  if (!config->albums) config->albums = std::make_shared<Albums::AlbumsConfig>();
  config->albums->ReadFromJson(kGalleryAlbum);
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  Albums::CollectionStickerCollected ocean{1, {{11, 1}, {12, 2}, {13, 1}, {14, 1}, {15, 1}}};
  Albums::CollectionStickerCollected forest{2, {{21, 1}, {23, 3}}};
  stats->albums().collections = {ocean, forest};
  return std::any();
})

}  // namespace Vorl
