#pragma once
// The sticker album: the album's picture and name over one line per set, each with its stickers
// (dimmed while not held, with how many the player holds) and, for a complete set, the exchange
// button. A press of a sticker opens its bubble. Each show builds the lines from the album's
// configuration and the stickers the player holds, then reloads those stickers and builds again;
// while shown, received stickers and a new album build the lines again. An exchange is one
// request a press; whatever its answer, the lines show the player's stickers as they then stand.

#include <any>
#include <functional>
#include <string>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Text;
class VirtualList;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class AlbumActionInfoPopup;
class AlbumColumnCounter;
class AlbumPrizePreviewPopup;
class IStorePurchase;
class SaleStickerAlbumStickers;
class AlbumsController;
class AlbumSticker;
class AlbumStickerPreviewPopup;
class AlbumStickersLine;
class PlayerStats;
namespace Albums {
struct AlbumsConfig;
struct Collection;
}  // namespace Albums
namespace Config {
struct SaleBonus;
}  // namespace Config
namespace Widgets {
class PopupWithArrow;
class PopupWithText;
class StickerCoinPack;
}  // namespace Widgets

class AlbumScreenView;

class AlbumScreen : public UI::AScreenViewModelWithStat<AlbumScreenView> {
 public:
  VORL_UI_MODEL(AlbumScreen)
  ~AlbumScreen() override;
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  // Stores the album's control sum (the album buttons stop marking it new) and builds the view.
  void UpdateScreen();
  void Back();
  // The exchange of a complete set, as the view's request helper runs it.
  engine::Routine ExchangeStickers(UI::ProgressStatePtr state, int32_t collectionId);
  void OnStickerReceived(int32_t stickerId);
  // The album's coin pack, bought through the purchase facade: what it credits comes with the
  // server's answer to the verified purchase; its sale bonus's products are then mirrored on the
  // player (never coins).
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string skuId, std::shared_ptr<Config::SaleBonus> bonuses);
  void BonusButtonAction(const std::string& skuId);
  void GoToVorlPassScreen(const std::string& placeFrom);
  void AddProductsOfSale();

  AlbumsController* albumsController() const;
  IStorePurchase* storePurchase() const;
  PlayerStats* playerStats() const;
  static const Albums::AlbumsConfig* albums();

 private:
  engine::Routine LoadAlbums();
  void Unsubscribe();
  engine::RoutineHandle _loadingAlbumsTask;
  AlbumsController* _subscribed = nullptr;
  std::weak_ptr<char> _subscribedLifetime;
  uint64_t _stickerReceivedId = 0, _initializedId = 0;
  IStorePurchase* _packsSubscribed = nullptr;
  std::weak_ptr<char> _packsLifetime;
  uint64_t _packsUpdatedId = 0;
  std::string _statisticPlace = "Album";
  std::shared_ptr<Config::SaleBonus> _currentPackBonuses;
};

class AlbumScreenView : public UI::AScreenView<AlbumScreen> {
 public:
  void OnInitialized() override;
  void OnShow() override;
  void OnHide() override;
  // Builds the head and the lines; without an album the screen goes back.
  void Initialize();
  // The lines, then the pack.
  void UpdateStickers();
  void UpdatePack();
  void SetNewStickers(std::vector<int32_t> ids) { _newStickers = std::move(ids); }
  // Stickers arrived (a push names many at once, one event a sticker): the lines are bound anew
  // once, at the frame's end, with the new ones marked.
  void StickersChanged(std::vector<int32_t> newStickers);
  // How often arrived stickers had the lines bound anew.
  int stickerUpdates() const { return _stickerUpdates; }
  // The set only season-pass holders exchange; 8 without an album.
  static int32_t vorlPassLineId();

  // The lines made right now, in the album's order: only the sets in sight have one, and a line
  // shows another set as the list scrolls.
  std::vector<AlbumStickersLine*> lines() const;
  // The line of a set while it is in sight.
  AlbumStickersLine* LineOf(int32_t collectionId) const;
  engine::VirtualList* linesList() const { return _linePlaceholder; }
  AlbumStickerPreviewPopup* stickerPopup() const { return _stickerPopup; }
  const std::vector<AlbumColumnCounter*>& counters() const { return _counters; }
  AlbumActionInfoPopup* actionInfoPopup() const { return _actionInfoPopup; }
  Widgets::PopupWithArrow* exchangeInfoPopup() const { return _exchangeInfoPopup; }
  engine::Text* exchangeInfoPopupText() const { return _exchangeInfoPopupText; }
  Widgets::PopupWithArrow* rulesInfoPopup() const { return _rulesInfoPopup; }
  AlbumPrizePreviewPopup* prizePreviewPopup() const { return _prizePreviewPopup; }
  Widgets::StickerCoinPack* bankPack() const { return _bankPack; }
  SaleStickerAlbumStickers* x2Sticker() const { return _x2Sticker; }
  bool passPanelShown(bool experiment) const;
  // The first openings show the player that the album goes on below: a second after the lines
  // are laid out the list glides to its end, until a finger takes it or two seconds have passed.
  bool scrollingDown() const { return _scrollDown; }
  // After an exchange the set's coins fly from its line (from the list when the line has scrolled
  // away); the number of flights played, for whoever watches.
  void PlayCoinsFlight(int32_t collectionId, int64_t coins);
  int coinFlightsPlayed = 0;
  static constexpr const char* kScrolledDownTimesKey = "albumsScrolledDownTimes";
  // How many openings play the automatic scroll, and the share of the way it covers a second.
  int _scrollDownHelpRepeats = 2;
  float _scrollDownCoef = 3.0f;

 private:
  void InitializeStickersLines();
  engine::Routine UpdateStickersAtFrameEnd();
  engine::RoutineHandle _stickersUpdate;
  int _stickerUpdates = 0;
  engine::Routine ScrollDown();
  void BindLine(engine::SceneObject* row, int index);
  void InitializeCounters();
  void HidePopups();
  // The set's place in the album, counted from 1, for the statistics.
  static int RowOf(const AlbumStickersLine* line);
  void InitializePack();
  void InitializePassPanel();
  void InitializeX2Sticker();
  engine::Routine LoadPack();
  void OnAdditionalInfoPressed(AlbumStickersLine* line);
  void OnVpLinePressed();
  void OnVorlPassPanelClick();
  void OnPurchasePackPressed(const std::string& sku, std::shared_ptr<Config::SaleBonus> bonuses, std::function<void()> onSucceed,
                             std::function<void(const std::string&)> onFailed);
  void OnBonusButtonPressed(const std::string& sku);
  void OnExchangePressed(AlbumStickersLine* line);
  void OnExchangeInfoPressed(AlbumStickersLine* line);
  void OnActionCounterPressed(AlbumColumnCounter* counter);
  void OnHelpPressed();
  void OnStickerPressed(AlbumStickersLine* line, AlbumSticker* sticker, const Albums::Collection& collection, int column);
  void OnBackButtonPressed();

  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpPressed());
  VORL_OPTIONAL_PART(engine::Text, _albumcaption);
  VORL_PART(engine::VirtualList, _linePlaceholder);

  VORL_OPTIONAL_BUTTON(_vorlPassPanel, OnVorlPassPanelClick());
  VORL_OPTIONAL_BUTTON(_vorlPassPanel51, OnVorlPassPanelClick());
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlPassPanelPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);

  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _albumIcon);
  VORL_DECLARED_OPTIONAL_PART(AlbumPrizePreviewPopup, _prizePreviewPopup);
  VORL_DECLARED_OPTIONAL_PART(Widgets::StickerCoinPack, _bankPack);
  VORL_DECLARED_OPTIONAL_PART(SaleStickerAlbumStickers, _x2Sticker);
  engine::RoutineHandle _loadPackTask;
  VORL_DECLARED_OPTIONAL_PART(AlbumStickerPreviewPopup, _stickerPopup);
  VORL_DECLARED_OPTIONAL_PART(AlbumActionInfoPopup, _actionInfoPopup);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithArrow, _exchangeInfoPopup);
  VORL_OPTIONAL_PART(engine::Text, _exchangeInfoPopupText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithArrow, _rulesInfoPopup);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _albumDescriptionRt);
  // One a column, in the template's order.
  std::vector<AlbumColumnCounter*> _counters;
  bool _linesBound = false;
  bool _scrollDown = false;
  engine::RoutineHandle _scrollDownTask;
  std::vector<int32_t> _newStickers;
};

}  // namespace Vorl
