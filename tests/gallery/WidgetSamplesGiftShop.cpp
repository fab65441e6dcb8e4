// Gallery samples of the gift shop: the gifts tab for one receiver, the buy-N menu, the
// collections tab with its buy menu, the free-gift short shop and the room-wide shop.
#include <map>

#include "data/config/Collections.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gallery/WidgetShowcase.h"
#include "progress/inventory/CollectionGiftItem.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/CollectionItemPreview.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "app/Game.h"
#include "net/records/GoodsRecords.h"
#include "room/extras/CollectionsWidget.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Every gift gets 6 clan points, clan gift or not, so isClanGift is what tells them apart. The two
// flags default to false for an ordinary gift.
Config::Gift SampleGift(uint32_t id, uint32_t cost, uint32_t points, bool contest = false, bool clan = false) {
  Config::Gift g;
  g.giftId = id;
  g.cost = cost;
  g.points = points;
  g.isContestGift = contest;
  g.isClanGift = clan;
  g.clanPoints = 6;
  return g;
}

// The catalogue the samples show: three groups of gifts per sex and one group of collections.
GameConfig* SampleShopConfig() {
  // Takes the config already in the scene and creates one only when there is none. Gifts and
  // collections are built again on each call, so a sample starts from the same catalogue whatever
  // was shown before it.
  GameConfig* config = engine::Scene::FindFirstOfType<GameConfig>(true);
  if (!config) config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  std::vector<Config::Gift> list;
  // Price and points grow with the id: gift 1 costs 12 and gives 4 points, gift 14 costs 103 and
  // gives 17. The remainder test marks gifts 5 and 10 as contest gifts, and gift 7 is the one clan
  // gift.
  for (uint32_t i = 1; i <= 14; ++i) list.push_back(SampleGift(i, 5 + i * 7, 3 + i, i % 5 == 0, i == 7));
  // A four-digit price beside the two- and three-digit ones. The id is used again in the popular
  // group and in the collection slots sample.
  list.push_back(SampleGift(40, 1500, 120));
  std::vector<Config::GenderGiftGroupsConfig> byGender;
  for (Gender g : {Gender::Female, Gender::Male}) {
    // Inside this loop the name config means the record for one gender and hides the GameConfig
    // pointer, which is visible again after the loop. Both genders get the same groups, and each
    // of the 15 gifts sits in exactly one of them.
    Config::GenderGiftGroupsConfig config;
    config.gender = g;
    Config::GiftGroup popular;
    popular.group = "popular";
    popular.name = "Popular";
    popular.giftIds = {1, 2, 3, 4, 5, 6, 7, 8, 40};
    Config::GiftGroup love;
    love.group = "love";
    love.name = "Love";
    love.giftIds = {9, 10, 11, 12};
    Config::GiftGroup fun;
    fun.group = "fun";
    fun.name = "Fun";
    fun.giftIds = {13, 14};
    config.groups = {popular, love, fun};
    byGender.push_back(config);
  }
  config->gifts = std::make_shared<Config::Gifts>(list, byGender);
  std::vector<Config::CollectionGroup> groups;
  Config::CollectionGroup group;
  group.groupId = 1;
  group.name = "Romance";
  // Makes collections 100, 101 and 102. Their gift pairs overlap: 1 and 2, then 2 and 3, then 3
  // and 4, so a gift such as 2 belongs to two collections.
  for (uint32_t c = 0; c < 3; ++c) {
    Config::Collection collection;
    collection.collectionId = 100 + c;
    collection.name = c == 0 ? "First date" : c == 1 ? "Sweet tooth" : "Stargazer";
    collection.maxLevel = 5;
    collection.gifts = {Config::CollectionGift{1 + c, 3, 25, 10}, Config::CollectionGift{2 + c, 2, 15, 8}};
    // The third collection requires the second. The sample receiver has progress in collection 100
    // only, so this requirement is not met for her.
    if (c == 2) collection.requiredCollectionsIds = {101};
    collection.reward = std::make_shared<EstimatedGood>();
    collection.reward->id = std::to_string(10 + c);
    collection.reward->type = c == 0 ? Artifact::Type::Frames : Artifact::Type::Hats;
    group.collections.push_back(collection);
  }
  // The outer list has two entries holding the same group, so either entry leads to the same three
  // collections.
  config->collections = std::make_shared<Config::Collections>(std::vector<std::vector<Config::CollectionGroup>>{{group}, {group}});
  auto& modules = Config::ModulesConfig::instance();
  modules.Setup();
  // Setup runs before the update that switches the gift shop on. Its settings travel as JSON text:
  // the multiple-gift panel enabled and the counts 1, 5 and 10 on offer.
  modules.UpdateModules({{"gift_shop", true, {R"({"multiGiftPanelEnabled":true,"giftsCount":[1,5,10]})"}}});
  return config;
}

// Returns a new profile on each call, so a change made to one sample's receiver does not reach
// another's.
std::shared_ptr<Profile> SampleReceiver() {
  auto mia = std::make_shared<Profile>();
  mia->userId = 77;
  mia->firstName = "Mia";
  mia->gender = Gender::Female;
  // Progress is given for collection 100 and names gift 1, which that collection contains. The
  // other two collections have no entry, so the cards cover both a begun and an untouched
  // collection.
  Collection progress(100);
  progress.count = 2;
  progress.gifts = {CollectionGift(1, 2)};
  mia->collections.push_back(progress);
  return mia;
}

// Keeps the shop model and its receivers alive together. The samples hold it in static storage,
// because the setup function returns while the shop is still on the stage.
struct ShopSample {
  std::unique_ptr<GiftsAndCollectionsShop> model;
  std::vector<std::shared_ptr<Profile>> receivers;
};

// Prepares the stage for all the shop samples: fills the catalogue, enlarges the view, then builds
// the model over it, so the config is ready before the model exists. A repeated run replaces the
// earlier model. The game stays null except in the room-wide sample, and the returned view can be
// null, which callers check before they use it.
GiftsAndCollectionsShopView* Stage(const std::vector<engine::SceneObject*>& made, ShopSample& s, Game* game = nullptr) {
  SampleShopConfig();
  engine::SceneObject* root = made[0];
  // The sheet covers the stage as it covers the room.
  if (root->parent() && root->parent()->parent()) root->SetParent(root->parent()->parent());
  // Filling comes after the move above, so the sheet takes the size of its new parent.
  if (auto* rect = engine::RectTransform::Of(root)) rect->FillParent();
  auto* view = root->FindComponent<GiftsAndCollectionsShopView>();
  s.model = std::make_unique<GiftsAndCollectionsShop>(game, view);
  return view;
}

WidgetSample GiftsTab() {
  return {"Gift shop", {GiftsAndCollectionsShopView::kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            // A static inside each setup function gives each of these samples a model of its own.
            static ShopSample s;
            Stage(made, s);
            s.receivers = {SampleReceiver()};
            // The cast gives the null argument a type, so the compiler can pick the Show overload
            // that takes a RectTransform.
            s.model->Show(s.receivers[0], static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
            // Steps the engine on within the setup, which lets work the shop leaves to later
            // updates take place before this function returns.
            engine::Engine::Step(10);
          }};
}

WidgetSample BuyNMenu() {
  return {"Gift shop, buy N", {GiftsAndCollectionsShopView::kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static ShopSample s;
            auto* view = Stage(made, s);
            s.receivers = {SampleReceiver()};
            s.model->Show(s.receivers[0], static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
            // Index 2 is the third gift, hence the test for more than two items. With fewer, or
            // without the menu, the sample stays on the plain gifts tab.
            if (view && view->buyNGiftsMenu() && view->giftItems().size() > 2)
              view->ShowNGiftsMenu(view->giftItems()[2]);
            engine::Engine::Step(10);
          }};
}

WidgetSample BuyNTutorial() {
  return {"Gift shop, buy-N tutorial", {GiftsAndCollectionsShopView::kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static ShopSample s;
            auto* view = Stage(made, s);
            s.receivers = {SampleReceiver()};
            s.model->Show(s.receivers[0], static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
            // The shop gets a few steps to settle before the tutorial opens over it, and the
            // tutorial then gets its own steps.
            engine::Engine::Step(5);
            if (view) view->ShowPresentNGiftsTutorial();
            engine::Engine::Step(10);
          }};
}

// The collections tab for the sample receiver, then `then` on its first card.
WidgetSample CollectionsSample(const char* title, void (*then)(CollectionsWidget*, CollectionItemView*)) {
  return {title, {GiftsAndCollectionsShopView::kPrefab}, [then](const std::vector<engine::SceneObject*>& made) {
            // The three collection samples share this one function body, so a plain static would
            // be common to them and each Stage call would replace the model of another. Keying by
            // the function pointer gives each its own entry, with null as the key of the plain
            // tab. References into a std::map stay valid when entries are added.
            static std::map<void (*)(CollectionsWidget*, CollectionItemView*), ShopSample> samples;
            ShopSample& s = samples[then];
            auto* view = Stage(made, s);
            s.receivers = {SampleReceiver()};
            s.model->Show(s.receivers[0], static_cast<engine::RectTransform*>(nullptr), "fromRoom", false, nullptr, nullptr);
            s.model->SetCollectionsTabVisible();
            engine::Engine::Step(5);
            // A null action ends the sample at the tab itself. Otherwise the first card is needed,
            // which is why the tab is opened and the engine stepped before the items are read.
            if (then && view && view->collectionsWidget() && !view->collectionsWidget()->items().empty())
              then(view->collectionsWidget(), view->collectionsWidget()->items()[0]);
            engine::Engine::Step(20);
          }};
}

WidgetSample CollectionsTab() { return CollectionsSample("Gift shop, collections", nullptr); }
WidgetSample CollectionsBuyMenu() {
  // The lambda captures nothing, so it converts to the plain function pointer that
  // CollectionsSample takes and uses as its map key. One with captures would not compile here.
  return CollectionsSample("Gift shop, collection menu", [](CollectionsWidget*, CollectionItemView* item) { item->OnGiftAllPressed(); });
}
WidgetSample CollectionPreview() {
  return CollectionsSample("Gift shop, collection preview",
                           [](CollectionsWidget*, CollectionItemView* item) { item->OnPreviewPressed(); });
}

// The shop opened for the whole table: its receivers are the room's players, as in the room.
WidgetSample RoomWide() {
  return {"Gift shop, room-wide", {GiftsAndCollectionsShopView::kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static ShopSample s;
            // The model is given the address of this game and outlives the setup function, so the
            // game is static too.
            static Game game;
            // The room is created as a child of the sample's root, so it belongs to the sample's
            // object tree. Each run makes a new one and points the game at it.
            auto* room = engine::SceneObject::Create("RoomState", made[0])->MakeComponent<RoomState>();
            const char* names[] = {"Mia", "Leo", "Anastasiia", "Konstantinos", "Zoe"};
            // All places are first set to null, then five are filled from index 1 on, so index 0
            // stays empty. For i = 1 that is Leo, user 101, male, at place 2; even values of i
            // give female players.
            room->players.assign(RoomState::POSITIONS_COUNT, nullptr);
            for (int i = 0; i < 5; ++i) {
              auto p = std::make_shared<Profile>();
              p->userId = 100 + static_cast<uint64_t>(i);
              p->firstName = names[i];
              p->gender = i % 2 ? Gender::Male : Gender::Female;
              room->players[static_cast<size_t>(i + 1)] = std::make_shared<Player>(p, i + 1);
            }
            // ShowMultiple takes no list of receivers, so the room has to be attached to the game
            // before the shop is built and opened.
            game.roomState = room;
            Stage(made, s, &game);
            s.model->ShowMultiple(false, nullptr, nullptr);
            engine::Engine::Step(10);
          }};
}

WidgetSample FreeGifts() {
  return {"Gift shop, free gift", {GiftsAndCollectionsShopView::kPrefab}, [](const std::vector<engine::SceneObject*>& made) {
            static ShopSample s;
            Stage(made, s);
            s.receivers = {SampleReceiver()};
            // The short shop is given its gifts by id: 3 comes from the popular group, 9 and 11
            // from the love group.
            s.model->ShowCustomShortShop(s.receivers[0], nullptr, {3, 9, 11}, "fromRoom", CustomShortShop::Free, false, nullptr,
                                         nullptr);
            engine::Engine::Step(10);
          }};
}

}  // namespace

// Two gift slots of a gift collection: one partly collected, one not begun.
WidgetSample CollectionGiftItems() {
  return {"Gift collection slots",
          {"Widgets/hdpi/CollectionGiftItem", "Widgets/hdpi/CollectionGiftItem"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Both slots refer to gifts of the sample catalogue, 3 and 40, so it is filled before
            // they are initialized.
            SampleShopConfig();
            Config::CollectionGift first{3, 5, 40, 12};
            Config::CollectionGift second{40, 2, 1500, 120};
            // Three collected out of five gives the partly filled slot; the next line gives none
            // out of two.
            made[0]->FindComponent<CollectionGiftItem>()->Initialize(&first, 3);
            made[1]->FindComponent<CollectionGiftItem>()->Initialize(&second, 0);
          }};
}

VORL_WIDGET_SAMPLE("GiftShop", GiftsTab())
VORL_WIDGET_SAMPLE("CollectionGiftItem", CollectionGiftItems())
VORL_WIDGET_SAMPLE("GiftShopBuyN", BuyNMenu())
VORL_WIDGET_SAMPLE("GiftShopBuyNTutorial", BuyNTutorial())
VORL_WIDGET_SAMPLE("GiftShopCollections", CollectionsTab())
VORL_WIDGET_SAMPLE("GiftShopCollectionMenu", CollectionsBuyMenu())
VORL_WIDGET_SAMPLE("GiftShopFreeGift", FreeGifts())
VORL_WIDGET_SAMPLE("GiftShopCollectionPreview", CollectionPreview())
VORL_WIDGET_SAMPLE("GiftShopRoomWide", RoomWide())

}  // namespace Vorl::UI::GallerySamples
