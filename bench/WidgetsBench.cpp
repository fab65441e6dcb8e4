// The widgets' goals, each next to the same work bare in the same run:
//  - a chat list of 10,000 lines scrolled a screen a frame: under 1 ms a frame, with as many row
//    views at the end as after the first screen (BM_ChatScroll10000 against BM_ChatScroll10000Bare,
//    the same list whose rows are not bound);
//  - 500 flights of lent pictures a frame, each picture an item of its owner's: within 10x of the
//    motion arithmetic without writing the pictures (BM_500Flights against BM_500FlightsBareMath);
//  - the album of 40 sets of 5 stickers built at its show: under 16 ms (BM_Album40x5Show, the
//    view's build of its head, counters and the lines in sight, with the first frame that binds
//    them, in a screen made from its prefab, against BM_AlbumScreenPrefab, the screen's prefab
//    made bare; BM_Album40x5Rebuild, the same build again over the lines it made, stands beside it);
//  - a push of 20 stickers on that album, one event a sticker: one rebuild of its lines, in the
//    frame it arrives (BM_Album20StickerPush, the events and the frame that binds the lines, with
//    the rebuilds as its counter, against BM_Album40x5Rebuild, one rebuild);
//  - the pets' house of 30 occupied slots, every pet ticking each second and glowing when it has
//    something to collect: at most 0.2 ms of main-thread time a frame, the whole frame counted
//    (BM_PetsHouse30Ticking against BM_PetsHouse30Still, the same house with no routine running);
//  - that house opening (its floors, slots and pet views made and shown): no frame over 33 ms
//    (BM_PetsHouseOpening; the house's floors hold three places each, so ten floors of three; the house
//    makes its floors and pet views a part at a time, so the opening spreads over a few frames);
//  - 500 pets sorted and set into the gallery's grid: at most 5 ms (BM_Pets500SortAndSet, and into
//    the empty grid BM_Pets500SortAndFirstSet, whose other cells in view come over the next frames,
//    each at most 5 ms too, against BM_Pets500SortOnly), and that grid scrolled a screen a frame within a 60 fps frame
//    (BM_Pets500Scroll against BM_Pets500ScrollBare, its cells not bound);
//  - the inventory of 12 strips, 300 goods and 60 effects: a show's own work (its OnShowing) under
//    8 ms, and no frame of its first show through the screens' manager over 33 ms, until every
//    cell is made (BM_Inventory300Showing, with the longest frame as its counter).
// The drawn frames of gift flights and particles are SpriteFrameBench's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/loop/ThreadPool.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/media/Texture.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/ui/UiLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/AlbumsRecords.h"
#include "progress/inventory/AlbumScreen.h"
#include "data/config/ModulesConfig.h"
#include "net/backend/ServerTime.h"
#include "net/records/PetRecords.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsGalleryScreen.h"
#include "progress/pets/PetsLocationView.h"
#include "progress/pets/PetItemViews.h"
#include "progress/inventory/InventoryScreen.h"
#include "progress/inventory/InventoryGoodsWidgets.h"
#include "data/player/PlayerStats.h"
#include "data/player/Inventory.h"
#include "net/records/GoodsRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/UIManager.h"
#include "core/reactive/ProgressState.h"
#include "progress/inventory/AlbumStickersLine.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/lists/SimpleTextElement.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "FlightsBenchSupport.h"
#include "UiBenchSupport.h"

namespace {

using namespace Vorl::Widgets;
using flightsbench::Gift;

constexpr int kLines = 10000;

void ScrollChat(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/ChatScroller", engine::Ui::canvas());
  auto* adapter = root->FindChild("_list")->FindComponent<VerticalScrollerOsaAdapter>();
  std::vector<VerticalScrollerOsaAdapter::Data> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i)
    lines.push_back(std::make_shared<SimpleTextElementData>(i % 25 == 0 ? "notice" : "line", "Player" + std::to_string(i % 97),
                                                            "message number " + std::to_string(i)));
  adapter->InsertItemsAtEnd(lines, false);
  engine::VirtualList* list = adapter->list();
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  const float screen = 576;
  int firstViews = list->createdItemViews();
  float travelled = 0;
  for (auto _ : state) {
    if (list->atEnd()) {
      list->ScrollToIndex(0);
      travelled = 0;
    }
    list->ScrollBy(screen);
    travelled += screen;
    engine::Engine::Step(1);
  }
  state.counters["rowViewsFirst"] = firstViews;
  state.counters["rowViewsNow"] = list->createdItemViews();
  engine::Engine::ResetForTests();
}

void BM_ChatScroll10000(benchmark::State& state) { ScrollChat(state, true); }
void BM_ChatScroll10000Bare(benchmark::State& state) { ScrollChat(state, false); }
BENCHMARK(BM_ChatScroll10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatScroll10000Bare)->Unit(benchmark::kMillisecond);


void BM_500Flights(benchmark::State& state) {
  engine::Engine::ResetForTests();
  auto* host = engine::SceneObject::Create("Flying", engine::Ui::canvas());
  host->MakeComponent<engine::RectTransform>()->FillParent();
  auto* mover = host->MakeComponent<FlyingItemsAnimator>();
  mover->animationTypesParameters = {Gift()};
  std::vector<engine::Graphic*> pieces;
  for (int i = 0; i < 500; ++i) {
    auto* go = engine::SceneObject::Create("gift", engine::Ui::canvas());
    go->MakeComponent<engine::RectTransform>()->SetSize({40, 40});
    pieces.push_back(go->MakeComponent<engine::Image>());
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 540);
  auto launch = [&](engine::Graphic* g) {
    mover->Animate("regular", g, {x(random), 50}, {x(random), 900}, nullptr, [](engine::Graphic*) {}, nullptr, nullptr);
  };
  for (auto* p : pieces) launch(p);
  int64_t frames = 0;
  for (auto _ : state) {
    mover->Step(engine::Engine::kFrameTime);
    // Landed gifts take off again, so 500 are always in the air.
    if (mover->flyingCount() < 500) {
      state.PauseTiming();
      for (int i = mover->flyingCount(); i < 500; ++i) launch(pieces[static_cast<size_t>(i)]);
      state.ResumeTiming();
    }
    ++frames;
  }
  state.counters["flights"] = mover->flyingCount();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_500Flights)->Unit(benchmark::kMicrosecond);

void BM_500FlightsBareMath(benchmark::State& state) {
  flightsbench::BareFlights flights(500);
  for (auto _ : state) flights.Frame(state);
}
BENCHMARK(BM_500FlightsBareMath)->Unit(benchmark::kMicrosecond);

// An album of 40 sets of 5 stickers and 5 actions, in the configuration the screen reads.
void UseAlbum40x5() {
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  nlohmann::json actions = nlohmann::json::array(), collections = nlohmann::json::array();
  for (int a = 1; a <= 5; ++a) actions.push_back({{"action_id", a}, {"count", a + 1}, {"description", "Send {{number}} gifts"}});
  for (int c = 1; c <= 40; ++c) {
    nlohmann::json stickers = nlohmann::json::array();
    for (int k = 0; k < 5; ++k) stickers.push_back({{"id", c * 10 + k}, {"name", "Sticker " + std::to_string(c * 10 + k)}});
    collections.push_back({{"collection_id", c}, {"name", "Set " + std::to_string(c)}, {"stickers", stickers},
                           {"prizes", {{"products", {{{"product", 1}, {"count", 100}}}}, {"goods", nlohmann::json::array()}}}});
  }
  const nlohmann::json album = {{"name", "Summer"}, {"sticker_template", ""}, {"album_template", ""}, {"action_template", ""},
                                {"remain_time", 86400}, {"actions", actions}, {"collections", collections}};
  Vorl::GameConfig* config = Vorl::GameConfig::instance();
  config->albums = std::make_shared<Vorl::Albums::AlbumsConfig>();
  config->albums->ReadFromJson(album.dump());
}

Vorl::AlbumScreenView* MakeAlbumScreen() {
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/AlbumScreen", engine::Ui::canvas());
  auto* view = screen ? screen->FindComponent<Vorl::AlbumScreenView>() : nullptr;
  // As the screens' manager does: the declared parts first, then the view's own.
  if (view) {
    view->BindDeclaredParts(engine::TemplateParts(screen));
    view->OnInitialized();
  }
  return view;
}

void BM_AlbumScreenPrefab(benchmark::State& state) {
  engine::Engine::ResetForTests();
  for (auto _ : state) {
    engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/AlbumScreen", engine::Ui::canvas());
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    engine::SceneObject::Destroy(screen);
    engine::Engine::Step(1);
    state.ResumeTiming();
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_AlbumScreenPrefab)->Unit(benchmark::kMillisecond);

void BM_Album40x5Show(benchmark::State& state) {
  engine::Engine::ResetForTests();
  UseAlbum40x5();
  for (auto _ : state) {
    state.PauseTiming();
    Vorl::AlbumScreenView* view = MakeAlbumScreen();
    state.ResumeTiming();
    if (!view) {
      state.SkipWithError("the album screen did not load");
      break;
    }
    view->Initialize();
    // The first frame: the lines in sight finish their items and are bound again with them.
    engine::Engine::Step(1);
    state.PauseTiming();
    const auto lines = view->lines();
    if (!view->linesList() || view->linesList()->itemCount() != 40 || lines.empty() || lines.front()->stickers().size() != 5)
      state.SkipWithError("the album did not make the lines in sight of its 40 sets");
    state.counters["lines_made"] = static_cast<double>(view->linesList()->createdItemViews());
    engine::SceneObject::Destroy(view->sceneObject());
    engine::Engine::Step(1);
    state.ResumeTiming();
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Album40x5Show)->Unit(benchmark::kMillisecond);

// The album of 40 sets built once, as its show leaves it; none (the benchmark skipped) when it
// does not load.
Vorl::AlbumScreenView* BuiltAlbum40x5(benchmark::State& state) {
  engine::Engine::ResetForTests();
  UseAlbum40x5();
  Vorl::AlbumScreenView* view = MakeAlbumScreen();
  if (!view) {
    state.SkipWithError("the album screen did not load");
    return nullptr;
  }
  view->Initialize();
  return view;
}

void BM_Album40x5Rebuild(benchmark::State& state) {
  Vorl::AlbumScreenView* view = BuiltAlbum40x5(state);
  if (!view) return;
  for (auto _ : state) view->Initialize();
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Album40x5Rebuild)->Unit(benchmark::kMillisecond);

void BM_Album20StickerPush(benchmark::State& state) {
  Vorl::AlbumScreenView* view = BuiltAlbum40x5(state);
  if (!view) return;
  engine::Engine::Step(1);
  std::vector<int32_t> arrived;
  int pushes = 0;
  const int before = view->stickerUpdates();
  for (auto _ : state) {
    // As the album's model hears a push: one event a sticker, the new ones so far with each.
    for (int32_t k = 0; k < 20; ++k) {
      arrived.push_back(10 + k);
      view->StickersChanged(arrived);
    }
    engine::Engine::Step(1);
    ++pushes;
    state.PauseTiming();
    arrived.clear();
    state.ResumeTiming();
  }
  state.counters["rebuildsPerPush"] = pushes ? static_cast<double>(view->stickerUpdates() - before) / pushes : 0;
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Album20StickerPush)->Unit(benchmark::kMillisecond);
// ---- Pets

// The main thread's processor time in milliseconds.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A house of ten floors of three slots, each with a pet that ticks every second and has room for a
// million ticks, so it keeps producing and glowing however long the benchmark steps the clock.
void LoadPetsHouse() {
  auto& registry = Vorl::Config::ModulesConfig::instance();
  registry.Setup();
  std::string floors;
  for (int f = 0; f < 10; ++f) {
    std::string slots;
    for (int s = 0; s < 3; ++s) {
      const std::string id = std::to_string(f * 3 + s);
      const int type = 1 + (f * 3 + s) % 6;
      if (!slots.empty()) slots += ",";
      slots += R"({"id":"s)" + id + R"(","type":)" + std::to_string(type) + R"(,"subtype":)" + id + R"(,"pet":{"id":"p)" + id +
               R"(","type":)" + std::to_string(type) + R"(,"subtype":)" + id + R"(,"rarity":2,"level":1,"name":"Pet )" + id +
               R"(","isInSlot":true,"production":{"maxTickAmount":1000000,"currentState":)" + std::to_string(s) +
               R"(,"feedCount":1,"nextTick":)" + std::to_string(Vorl::Network::ServerTime::localTime() + 1) +
               R"(,"products":[{"id":1,"count":10}]}}})";
    }
    if (!floors.empty()) floors += ",";
    floors += R"({"id":"f)" + std::to_string(f) + R"(","background":"floor1","slots":[)" + slots + "]}";
  }
  const std::string pets = R"({"type":2,"tickDuration":1,"currentLocationId":"home","food":{"id":57,"count":20},"locations":[{"id":"home","floors":[)" +
                           floors + "]}]}";
  registry.UpdateModules({{"pets", true, {pets}}});
}

struct PetsHouse {
  Vorl::PetsController controller;
  engine::SceneObject* screen = nullptr;
  Vorl::PetsLocationView* view = nullptr;
  // The screen as its loading leaves it, before the house shows.
  void Load() {
    controller.SetupDependencies(nullptr, nullptr, nullptr, nullptr);
    controller.Initialize();
    screen = engine::Prefabs::Instantiate("Scenes/hdpi/PetsScreen", engine::Ui::canvas());
    engine::SceneObject* location = screen ? screen->FindChild("_locationView", true) : nullptr;
    view = location ? location->FindComponent<Vorl::PetsLocationView>() : nullptr;
  }
  // Makes the house's views; the pet views arrive over the next frames.
  void Open() {
    if (view) view->Initialize(controller.GetCurrentLocation(), nullptr, Vorl::GameConfig::ModuleConfig<Vorl::Config::PetsConfig>());
  }
  size_t petViews() const {
    std::vector<Vorl::PetView*> views;
    if (screen) screen->FindComponentsInChildren<Vorl::PetView>(views, true);
    return views.size();
  }
};

void PetsHouseFrames(benchmark::State& state, bool ticking) {
  engine::Engine::ResetForTests();
  LoadPetsHouse();
  PetsHouse house;
  house.Load();
  house.Open();
  for (int i = 0; i < 120 && house.petViews() < 30; ++i) engine::Engine::Step(1);
  if (!ticking) house.controller.Clear();
  for (auto _ : state) engine::Engine::Step(1);
  state.counters["petViews"] = static_cast<double>(house.petViews());
  state.counters["routines"] = static_cast<double>(house.controller.liveTickRoutines());
  house.controller.Clear();
  engine::Engine::ResetForTests();
}
void BM_PetsHouse30Ticking(benchmark::State& state) { PetsHouseFrames(state, true); }
void BM_PetsHouse30Still(benchmark::State& state) { PetsHouseFrames(state, false); }
BENCHMARK(BM_PetsHouse30Ticking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PetsHouse30Still)->Unit(benchmark::kMicrosecond);

// The longest frame of the opening: the frame that makes the views and those that bring the pets.
void BM_PetsHouseOpening(benchmark::State& state) {
  double longest = 0, firstFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::ResetForTests();
    LoadPetsHouse();
    auto house = std::make_unique<PetsHouse>();
    house->Load();
    engine::Engine::Step(2);
    state.ResumeTiming();
    double started = ThreadCpuMs();
    house->Open();
    firstFrame = ThreadCpuMs() - started;
    engine::Engine::Step(1);
    longest = std::max(longest, ThreadCpuMs() - started);
    for (int i = 0; i < 120 && house->petViews() < 30; ++i) {
      started = ThreadCpuMs();
      engine::Engine::Step(1);
      longest = std::max(longest, ThreadCpuMs() - started);
    }
    state.PauseTiming();
    state.counters["petViews"] = static_cast<double>(house->petViews());
    house->controller.Clear();
    house.reset();
    engine::Engine::ResetForTests();
    state.ResumeTiming();
  }
  state.counters["longestFrameMs"] = longest;
  state.counters["viewsMadeMs"] = firstFrame;
}
BENCHMARK(BM_PetsHouseOpening)->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<Vorl::PetsGalleryItem> FiveHundredPets() {
  std::vector<Vorl::PetsGalleryItem> pets;
  std::mt19937 random(11);
  for (int i = 0; i < 500; ++i) {
    auto pet = std::make_shared<Vorl::Config::Pet>();
    pet->id = "p" + std::to_string(i);
    pet->name = "Pet " + std::to_string(i);
    pet->type = 1 + static_cast<int>(random() % 6);
    pet->rarity = static_cast<Vorl::Config::PetRarityTypes>(1 + random() % 5);
    pet->level = 1 + static_cast<int>(random() % 10);
    pet->isLocked = random() % 4 == 0;
    pet->production = std::make_shared<Vorl::Config::Production>();
    pet->production->products.push_back(Vorl::ProductBasic{10, Vorl::ProductType(1)});
    pets.push_back(pet);
  }
  return pets;
}

Vorl::PetsOsaGridAdapter* GalleryGrid(engine::SceneObject*& screen) {
  screen = engine::Prefabs::Instantiate("Scenes/hdpi/PetsGalleryScreen", engine::Ui::canvas());
  engine::SceneObject* grid = screen ? screen->FindChild("_galleryGridAdapter", true) : nullptr;
  auto* adapter = grid ? grid->FindComponent<Vorl::PetsOsaGridAdapter>() : nullptr;
  if (adapter) adapter->Initialize(nullptr, nullptr);
  return adapter;
}

void Pets500Sort(benchmark::State& state, bool set, bool fromEmpty = false) {
  engine::Engine::ResetForTests();
  LoadPetsHouse();
  engine::SceneObject* screen = nullptr;
  Vorl::PetsOsaGridAdapter* adapter = GalleryGrid(screen);
  const std::vector<Vorl::PetsGalleryItem> pets = FiveHundredPets();
  engine::Engine::Step(2);
  double longestFill = 0;
  int fillFrames = 0, sets = 0;
  for (auto _ : state) {
    if (fromEmpty && adapter) {
      state.PauseTiming();
      adapter->SetData({});
      engine::Engine::Step(1);
      state.ResumeTiming();
    }
    std::vector<Vorl::PetsGalleryItem> sorted = pets;
    Vorl::PetsGalleryScreen::SortPets(sorted);
    // The cells in view are bound again at once; drawing them is the frame's, measured by the scroll.
    if (set && adapter) adapter->SetData(sorted);
    benchmark::DoNotOptimize(sorted.data());
    // An empty grid's first fill makes the rest of its cells in view over the next frames.
    if (fromEmpty && adapter) {
      state.PauseTiming();
      for (int i = 0; i < 120 && adapter->filling(); ++i) {
        const double started = ThreadCpuMs();
        engine::Engine::Step(1);
        longestFill = std::max(longestFill, ThreadCpuMs() - started);
        ++fillFrames;
      }
      state.ResumeTiming();
    }
    ++sets;
  }
  state.counters["cells"] = adapter ? adapter->count() : 0;
  state.counters["longestFillFrameMs"] = longestFill;
  state.counters["fillFrames"] = sets > 0 ? static_cast<double>(fillFrames) / sets : 0;
  engine::Engine::ResetForTests();
}
void BM_Pets500SortAndSet(benchmark::State& state) { Pets500Sort(state, true); }
void BM_Pets500SortOnly(benchmark::State& state) { Pets500Sort(state, false); }
// The gallery's first fill: the grid makes the cells in view.
void BM_Pets500SortAndFirstSet(benchmark::State& state) { Pets500Sort(state, true, true); }
BENCHMARK(BM_Pets500SortAndFirstSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pets500SortAndSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pets500SortOnly)->Unit(benchmark::kMillisecond);

void Pets500Scroll(benchmark::State& state, bool bind) {
  engine::Engine::ResetForTests();
  LoadPetsHouse();
  engine::SceneObject* screen = nullptr;
  Vorl::PetsOsaGridAdapter* adapter = GalleryGrid(screen);
  std::vector<Vorl::PetsGalleryItem> pets = FiveHundredPets();
  Vorl::PetsGalleryScreen::SortPets(pets);
  if (!adapter) {
    state.SkipWithError("no gallery grid");
    return;
  }
  adapter->SetData(pets);
  engine::VirtualList* list = adapter->list();
  if (!bind) list->SetBinder([](engine::SceneObject*, int) {});
  list->ScrollToIndex(0);
  engine::Engine::Step(2);
  uibench::ScrollEveryFrame(state, list, 700);
  engine::Engine::ResetForTests();
}
void BM_Pets500Scroll(benchmark::State& state) { Pets500Scroll(state, true); }
void BM_Pets500ScrollBare(benchmark::State& state) { Pets500Scroll(state, false); }
BENCHMARK(BM_Pets500Scroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pets500ScrollBare)->Unit(benchmark::kMillisecond);


// The inventory of 12 strips (eleven bags of goods and the effects panel) holding 300 goods, with
// 60 effects in the options and owned, as the screen reads them.
void UseInventory300() {
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  if (!modules.isSetUp()) modules.Setup();
  modules.UpdateModules(
      {{"vip_system", true, {R"({"isExtendedUi":true,"levels":[{"levelId":3}]})"}},
       {"unique_bottle", true, {R"({"urlTemplate":""})"}},
       {"profile_background", true, {R"({"urlTemplate":"","animatedUrlTemplate":""})"}}});
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  Vorl::GameConfig* config = Vorl::GameConfig::instance();
  config->effectsEnabled = true;
  config->effects = std::make_shared<Vorl::EffectsList>();
  std::vector<Vorl::EffectItem>* kinds[] = {&config->effects->roomEnterEffects, &config->effects->roomExitEffects,
                                            &config->effects->moveToCenterEffects, &config->effects->playerChooseEffects};
  nlohmann::json owned = nlohmann::json::object();
  const char* ownedKeys[] = {"room_enter_effect", "room_exit_effect", "move_to_center_effect", "player_choose_effect"};
  for (int k = 0; k < 4; ++k) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= 15; ++i) {
      Vorl::EffectItem effect;
      effect.effectId = i;
      effect.effectName = "Effect " + std::to_string(i);
      effect.countUsages = 10;
      effect.duration = 3600;
      kinds[k]->push_back(effect);
      list.push_back({{"effectId", i}, {"countUsages", i % 3 == 0 ? 0 : 5}, {"endTime", 0}});
    }
    owned[ownedKeys[k]] = list;
  }
  config->effects->CheckTypes();
  // The bags' kinds on the wire, in the order of their types (the animated backgrounds share the
  // backgrounds' strip and are left out).
  const std::pair<int, const char*> bags[] = {{0, "frames"},       {1, "hats"},          {2, "icons"},          {3, "bottles"},
                                              {4, "backgrounds"},  {5, "badges"},        {6, "nameColors"},     {7, "messageColors"},
                                              {8, "messageFrame"}, {10, "roomBackground"}, {11, "mutualVorlAnimation"}};
  nlohmann::json result = nlohmann::json::array();
  int made = 0;
  for (size_t b = 0; b < std::size(bags); ++b) {
    nlohmann::json states = nlohmann::json::array();
    const int count = 300 / static_cast<int>(std::size(bags)) + (b < 300 % std::size(bags) ? 1 : 0);
    for (int i = 0; i < count; ++i, ++made) {
      nlohmann::json good = {{"id", bags[b].first == 5 ? "vip" + std::to_string(i % 10) : std::to_string(i + 1)}, {"type", bags[b].second}};
      if (bags[b].first == 0) good["level"] = 1 + i % 3;
      states.push_back(good);
    }
    result.push_back({{"type", bags[b].first}, {"states", states}});
  }
  Vorl::PlayerStats* stats = engine::Scene::FindFirstOfType<Vorl::PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  Vorl::NewItemsConfig fresh;
  stats->inventory().Load(nlohmann::json{{"result", result}}.dump(), &fresh);
  stats->effectsInventory() = Vorl::EffectsInventory(nlohmann::json{{"result", owned}}.dump(), nullptr);
  Vorl::Profile& own = stats->profile();
  own.userId = 4242;
  own.firstName = "Mira";
  own.age = 27;
}

// The inventory shown through the screens' manager; the longest frame of its first show, from the
// request to the screen standing, is kept for the goal line.
double g_inventoryFirstShowLongestMs = benchgoals::Reporter::kNotRun;
int g_inventoryFirstShowFrames = 0;

Vorl::InventoryScreen* ShowInventory300(benchmark::State& state) {
  engine::Engine::ResetForTests();
  UseInventory300();
  engine::Prefabs::Instantiate("Scenes/hdpi/LoadingScreen", engine::Ui::canvas());
  auto* manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
  engine::Engine::Frame(engine::Engine::kFrameTime);
  auto task = manager->ShowScreen<Vorl::InventoryScreen>();
  auto shownView = [&]() -> Vorl::InventoryScreenView* {
    auto* shown = dynamic_cast<Vorl::InventoryScreen*>(manager->currentScreen());
    return shown ? dynamic_cast<Vorl::InventoryScreenView*>(shown->view()) : nullptr;
  };
  double longest = 0;
  int frames = 0;
  // Until the screen stands and its strips have made every cell they lack.
  for (; frames < 600; ++frames) {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    using Task = Merovint::Utils::AsyncTask;
    if (task->state() == Task::State::Failed) break;
    if (task->state() == Task::State::Processed && !(shownView() && shownView()->hasPendingCells())) break;
  }
  g_inventoryFirstShowFrames = frames + 1;
  auto* screen = dynamic_cast<Vorl::InventoryScreen*>(manager->currentScreen());
  auto* view = shownView();
  if (!view) {
    state.SkipWithError(("the inventory screen did not show: " + task->error()).c_str());
    return nullptr;
  }
  if (!view->WidgetOf(Vorl::Artifact::Type::Bottles)->sceneObject()->isActiveInTree() ||
      !view->WidgetOf(Vorl::Artifact::Type::Badges)->sceneObject()->isActiveInTree() || !view->effectsWidget() ||
      !view->effectsWidget()->sceneObject()->isActiveInTree()) {
    state.SkipWithError("the inventory did not show its 12 strips");
    return nullptr;
  }
  g_inventoryFirstShowLongestMs = longest;
  return screen;
}

// A show's own work: the card and the strips built from the bags as they stand.
void BM_Inventory300Showing(benchmark::State& state) {
  Vorl::InventoryScreen* screen = ShowInventory300(state);
  if (!screen) return;
  for (auto _ : state) {
    auto progress = std::make_shared<Merovint::Utils::ProgressState>();
    // Run as the manager runs it: on the view, to its first wait.
    engine::RoutineHandle showing = screen->view()->StartRoutine(screen->OnShowing(progress, std::any()));
    benchmark::DoNotOptimize(showing);
  }
  state.counters["first_show_longest_frame_ms"] = g_inventoryFirstShowLongestMs;
  state.counters["first_show_frames"] = g_inventoryFirstShowFrames;
  // Where a later show's time goes: the own card, then the strips (their kept cells bound again).
  auto* view = dynamic_cast<Vorl::InventoryScreenView*>(screen->view());
  auto time = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  state.counters["card_ms"] = time([&] { view->InitProfile(); });
  state.counters["strips_ms"] = time([&] { view->InitInventory(); });
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Inventory300Showing)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    uibench::ScrollGoal(r, "chat scroller of 10,000 rows, a screen a frame", "BM_ChatScroll10000", 1.0);
    benchgoals::RatioLine("500 flights of lent pictures a frame", r.CpuMs("BM_500Flights"), r.CpuMs("BM_500FlightsBareMath"),
                          "their motion arithmetic", 10, "ms");
    benchgoals::Line("the album of 40 sets of 5 stickers built at its show", r.CpuMs("BM_Album40x5Show"), "ms", true, 16,
                     {"the album screen's prefab made bare", r.CpuMs("BM_AlbumScreenPrefab")},
                     "built again over its lines " + benchgoals::Number(r.CpuMs("BM_Album40x5Rebuild")) + " ms");
    benchgoals::Line("a push of 20 stickers on that album: rebuilds of its lines in the frame it arrives",
                     r.Counter("BM_Album20StickerPush", "rebuildsPerPush"), "rebuilds", true, 1, {},
                     "the push with its frame " + benchgoals::Number(r.CpuMs("BM_Album20StickerPush")) + " ms, one rebuild " +
                         benchgoals::Number(r.CpuMs("BM_Album40x5Rebuild")) + " ms");
    benchgoals::Line("a frame of 30 pet slots ticking and glowing", r.CpuMs("BM_PetsHouse30Ticking"), "ms", true, 0.2,
                     {"the same house's frame without its routines", r.CpuMs("BM_PetsHouse30Still")});
    benchgoals::Line("the pets' house of 30 slots opening, its longest frame", r.Counter("BM_PetsHouseOpening/iterations:3", "longestFrameMs"), "ms",
                     true, 33, {}, "ten floors of three places");
    benchgoals::Line("500 pets sorted and set into the gallery", r.CpuMs("BM_Pets500SortAndSet"), "ms", true, 5,
                     {"the sort alone", r.CpuMs("BM_Pets500SortOnly")});
    benchgoals::Line("500 pets sorted and set into the empty gallery, its first cells made", r.CpuMs("BM_Pets500SortAndFirstSet"), "ms", true, 5,
                     {"the sort alone", r.CpuMs("BM_Pets500SortOnly")});
    benchgoals::Line("the empty gallery's other cells in view, made over the next frames: the longest",
                     r.Counter("BM_Pets500SortAndFirstSet", "longestFillFrameMs"), "ms", true, 5, {},
                     benchgoals::Number(r.Counter("BM_Pets500SortAndFirstSet", "fillFrames")) + " frames");
    uibench::ScrollGoal(r, "gallery of 500 pets scrolled a screen a frame (60 fps)", "BM_Pets500Scroll", 1000.0 / 60.0);
    benchgoals::Line("the inventory of 12 strips, 300 goods and 60 effects: a show's own work", r.CpuMs("BM_Inventory300Showing"), "ms",
                     true, 8);
    benchgoals::Line("the inventory of 12 strips, 300 goods and 60 effects: the longest frame of its first show",
                     r.Counter("BM_Inventory300Showing", "first_show_longest_frame_ms"), "ms", true, 33, {},
                     "own card " + benchgoals::Number(r.Counter("BM_Inventory300Showing", "card_ms")) + " ms, strips " +
                         benchgoals::Number(r.Counter("BM_Inventory300Showing", "strips_ms")) + " ms, every cell made in " +
                         benchgoals::Number(r.Counter("BM_Inventory300Showing", "first_show_frames")) + " frames");
  });
}
