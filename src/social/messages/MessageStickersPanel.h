#pragma once
// The sticker and emoji picker under a message input: a strip of categories (recent, emoji, one
// per sticker pack) over a virtualised list with one section per category. A tap on a category
// scrolls the list to its section and the list's position selects the category at its top. An
// owned sticker goes to the owner to be sent; a locked one shows where it can be won; an emoji
// goes to the owner to be inserted. Everything comes from the sticker catalogue.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/MessengerConfigRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

struct LeagueConfig;
namespace UI {
class IMessageStickers;
}
namespace Widgets {
class VerticalScrollerOsaAdapter;
}

using Config::MessageStickerPack;

// Ids of the two sections that are not packs.
inline constexpr int32_t kRecentSectionId = -1;
inline constexpr int32_t kEmojiSectionId = -2;

// One section of the list: the recent stickers and emoji, the emoji, or a pack.
class MessageStickersSectionData : public Widgets::AScrollElementData {
 public:
  static constexpr const char* kType = "StickerPackSection";
  std::string type() const override { return kType; }
  MessageStickerPack pack;
  bool isRecent = false;
  bool isEmojiEnabled = false;
  UI::IMessageStickers* catalogue = nullptr;
  std::function<void(int32_t, bool, engine::Rect)> onStickerPressed;
  std::function<void(const std::string&)> onEmojiPressed;
  // Extra height of the recent row, grown by a line of recent emoji.
  float extraHeight = 0;
};

// A category button: recent, emoji (both id 0) or a pack.
class MessageStickersCategoryItemBase : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  Utils::Event<> onCategorySelect;
  virtual int32_t stickerPackId() const { return _recentStickerPackId; }
  virtual void SetSelection(bool selected);
  virtual void OnCategoryButtonClick();
  void Initialize(std::function<void(int32_t)> onCategoryClicked);
  bool isSelected() const;

 protected:
  void OnCreated() override;
  void BindParts();
  // Its press is wired by Initialize, which each owner calls with its own handler.
  VORL_PART_OR_OWN(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectionLine);
  std::function<void(int32_t)> _onCategoryClicked;
  int32_t _recentStickerPackId = 0;
};

class MessageStickersCategoryItemShort : public MessageStickersCategoryItemBase {
 public:
  int32_t stickerPackId() const override { return _stickerPack.id; }
  void OnCategoryButtonClick() override;
  virtual void Initialize(const MessageStickerPack& pack, std::function<void(int32_t)> onCategoryClicked,
                          const UI::IMessageStickers* catalogue);

 protected:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _categoryImage);
  MessageStickerPack _stickerPack;
};

// A pack button that shows how many of its stickers the player owns ("3/12").
class MessageStickersCategoryItem : public MessageStickersCategoryItemShort {
 public:
  void Initialize(const MessageStickerPack& pack, std::function<void(int32_t)> onCategoryClicked,
                  const UI::IMessageStickers* catalogue) override;
  void SetSelection(bool selected) override;
  void UpdateProgress(const UI::IMessageStickers* catalogue);
  engine::Text* progressText() const { return _progressText; }

  engine::Color _selectedColor = engine::Color::FromBytes(255, 61, 119);
  engine::Color _defaultColor = engine::Color::FromBytes(107, 98, 128);

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
};

// The strip of categories; the emoji variant adds the emoji button after the recent one and uses
// short pack buttons.
class MessageStickersCategoryPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::vector<MessageStickerPack>& packs, std::function<void(int32_t)> onCategoryClick,
                  std::function<void(int32_t)> onRecentClick, bool isEmojiEnabled, const UI::IMessageStickers* catalogue,
                  std::function<void(int32_t)> onEmojiClick = {});
  virtual void SetSelectCategory(int32_t categoryId);
  void UpdateProgress(const UI::IMessageStickers* catalogue);
  int32_t currentCategory() const { return _currentCategory; }
  const std::vector<MessageStickersCategoryItemBase*>& categoryItems() const { return _categoryItems; }
  MessageStickersCategoryItemBase* recentCategoryItem() const { return _recentCategoryItem; }
  bool isEmojiVariant() const { return _emojiCategoryItem != nullptr; }

 protected:
  void OnCreated() override;
  void BindParts();
  void MoveTo(MessageStickersCategoryItemBase* item);
  void UnSelectAllCategories();
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _itemTemplate = nullptr;
  VORL_OPTIONAL_PART(MessageStickersCategoryItemBase, _recentCategoryItem);
  VORL_OPTIONAL_PART(MessageStickersCategoryItemBase, _emojiCategoryItem);
  std::vector<MessageStickersCategoryItemBase*> _categoryItems;
  int32_t _currentCategory = 0;
  bool _initialized = false;
};

class MessageStickersCategoryEmojiPanel : public MessageStickersCategoryPanel {
 public:
  void SetSelectCategory(int32_t categoryId) override;
};

class MessageStickersPackPanel;

// A row of the sections' list as the list holds it.
struct MessageStickersViewsHolder {
  MessageStickersPackPanel* messageStickersPackPanel = nullptr;
  int itemIndex = -1;
};

// The list of sections over the scroll list: one row per section, filled by the row's panel.
class MessageStickersOsaAdapter {
 public:
  using StickerPressed = std::function<void(int32_t, bool, engine::Rect)>;
  void Initialize(Widgets::VerticalScrollerOsaAdapter* scroller, StickerPressed onStickerPressed,
                  std::function<void(const std::string&)> onEmojiPressed, bool isRecent, bool isEmojiEnabled);
  // The sections in list order, each a row.
  void AddSections(const std::vector<MessageStickerPack>& sections, UI::IMessageStickers* catalogue);
  // The row in sight at `itemIndex`; none when it is out of sight.
  std::optional<MessageStickersViewsHolder> GetViewsHolder(int itemIndex) const;
  // Fills the row at `itemIndex` again from its section, its layout following the content.
  void UpdateViewsHolder(int itemIndex);
  void SmoothScrollTo(int itemIndex, float seconds);
  std::vector<MessageStickersViewsHolder> visibleHolders() const;
  const std::vector<std::shared_ptr<MessageStickersSectionData>>& data() const { return _data; }
  Widgets::VerticalScrollerOsaAdapter* scroller() const { return _scroller; }
  void NotifyListChangedExternally();

 private:
  Widgets::VerticalScrollerOsaAdapter* _scroller = nullptr;
  std::vector<std::shared_ptr<MessageStickersSectionData>> _data;
  StickerPressed _onStickerPressed;
  std::function<void(const std::string&)> _onEmojiPressed;
  bool _isRecent = false;
  bool _isEmojiEnabled = false;
};

class MessageStickersPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float scrollAnimateTime = 0.5f;

  // `alive` ends with the catalogue's owner: the panel lets go of the catalogue's events only while
  // it lasts.
  void SetupDependencies(UI::IMessageStickers* catalogue, const std::vector<LeagueConfig>* leagues,
                         std::weak_ptr<char> alive);
  // Once per panel; later calls keep the first handlers.
  void Initialize(std::function<void(int32_t)> onSendSticker, std::function<void()> onCloseHandler, bool isEmojiEnabled,
                  std::function<void(const std::string&)> onEmojiPressed);
  void Show();
  void DelayedShow();
  void Hide();
  bool isShowed() const { return _isShowed; }
  bool isInitialized() const { return _isInitialized; }

  void ScrollToCategory(int32_t stickerPackId);
  void ScrollToRecentCategory(int32_t any);
  void ScrollToEmojiCategory(int32_t any);
  void OnClosePressed();
  void OnStickerPressed(int32_t stickerId, bool isAvailable, engine::Rect rectangle);
  void TryUpdateRecentEmojisView(int lines);
  // New stickers were won: the strip's "owned/total" labels and the tiles show them.
  void OnRewardsAdded();
  // The list's first row in sight selects its category in the shown strip.
  void OnScrollPositionChanged();

  // The sections in list order (recent, emoji, then the packs), built from the catalogue.
  static std::vector<MessageStickerPack> BuildSections(const Config::MessageStickersConfig& config, bool isEmojiEnabled,
                                                       bool& isRecent);
  // The row a category's button scrolls to; -1 for an id that matches no section.
  static int RowOfCategory(const std::vector<MessageStickerPack>& sections, int32_t categoryId);

  const std::vector<MessageStickerPack>& sections() const { return _sections; }
  MessageStickersCategoryPanel* shownStrip() const;
  engine::SceneObject* hintTooltip() const { return _hintTooltip; }
  engine::Text* hintTooltipText() const { return _hintTooltipParts._hintText; }
  Widgets::VerticalScrollerOsaAdapter* list() const { return _messageStickersOsaAdapter.scroller(); }
  const MessageStickersOsaAdapter& messageStickersOsaAdapter() const { return _messageStickersOsaAdapter; }

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(MessageStickersCategoryPanel, _categoryPanel);
  VORL_OPTIONAL_PART(MessageStickersCategoryEmojiPanel, _categoryEmojiPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Button, _closeButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintTooltip);
  struct HintTooltipParts : UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintText);
  } _hintTooltipParts;
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::VerticalScrollerOsaAdapter, _list, "_messageStickersOsaAdapter");
  MessageStickersOsaAdapter _messageStickersOsaAdapter;
  UI::IMessageStickers* _catalogue = nullptr;
  const std::vector<LeagueConfig>* _leagues = nullptr;
  std::vector<MessageStickerPack> _sections;
  std::function<void(int32_t)> _onSendSticker;
  std::function<void()> _onCloseHandler;
  std::function<void(const std::string&)> _onEmojiPressed;
  bool _isInitialized = false;
  bool _isEmojiEnabled = false;
  bool _isShowed = false;
  bool _isRecent = false;
  uint64_t _rewardsToken = 0;
  uint64_t _emojiToken = 0;
  std::weak_ptr<char> _catalogueAlive;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

// A sticker's picture in a tile: the preview or the full picture, faint while the player does
// not own the sticker.
class MessageStickerItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The owned flag from the sticker itself, or from the caller.
  void SetupItem(const Config::MessageSticker& sticker, const UI::IMessageStickers* catalogue);
  void SetupItem(const Config::MessageSticker& sticker, const UI::IMessageStickers* catalogue, bool isAvailable);
  // Hidden with its picture let go, ready for reuse.
  void Release();
  int32_t stickerId() const { return _stickerId; }
  bool isAvailable() const { return _isAvailable; }
  const std::string& url() const { return _url; }
  bool _isPreview = true;

 protected:
  void OnCreated() override;
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  Config::MessageSticker _sticker;
  std::string _url;
  int32_t _stickerId = 0;
  bool _isAvailable = false;
};

// One sticker tile; a tap within `_timeLock` seconds of the previous one is ignored.
class MessageStickerItem : public MessageStickerItemView {
 public:
  void Setup(const Config::MessageSticker& sticker, const UI::IMessageStickers* catalogue,
             std::function<void(int32_t, bool, engine::Rect)> onStickerPressed);
  void OnPressed();
  float _timeLock = 1.0f;

 protected:
  void OnCreated() override;

 private:
  VORL_BUTTON_OR_OWN(_button, OnPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _lockIcon);
  bool _lockedToSend = false;
  double _unlockAt = 0;
  std::function<void(int32_t, bool, engine::Rect)> _onStickerPressed;
};

class EmojiItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Setup(const std::string& emoji, std::function<void(const std::string&)> onEmojiPressed);
  void OnPressed();
  std::string emoji() const;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _emojiRender);
  engine::Button* _button = nullptr;
  std::function<void(const std::string&)> _onEmojiPressed;
};

// A section's emoji grid: its title and one item per emoji, the items of earlier fillings going
// back to the shared object pool for reuse.
class EmojiPackView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::vector<std::string>& emojis, const std::function<void(const std::string&)>& onEmojiPressed,
                  bool isRecent);
  // Every item back to the pool; the view hides.
  void ReturnAll();
  const std::vector<EmojiItemView*>& emojiItems() const { return _emojiItems; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _emojiTitleText);
  VORL_OPTIONAL_PART(engine::SceneObject, _emojiContent);
  engine::SceneObject* _emojiTemplate = nullptr;
  std::vector<EmojiItemView*> _emojiItems;
  // Hidden items of earlier fillings, taken again before new ones are made.
  std::vector<EmojiItemView*> _emojiItemsPool;
};

// One section's row: its title, an emoji grid and the sticker tiles, reused from pools.
class MessageStickersPackPanel : public Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  int32_t stickerPackId() const { return _stickerPackId; }
  const std::vector<MessageStickerItem*>& stickerItems() const { return _messageStickerItems; }
  const std::vector<EmojiItemView*>& emojiItems() const;
  engine::Text* titleText() const { return _titleText; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void ReturnAll();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::SceneObject, _descriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _tileTemplate = nullptr;
  VORL_DECLARED_OPTIONAL_PART(EmojiPackView, _emojiPackView);
  std::vector<MessageStickerItem*> _messageStickerItems;
  // Hidden tiles of earlier fillings, taken again before new ones are made.
  std::vector<MessageStickerItem*> _MessageStickerItemsPool;
  int32_t _stickerPackId = kRecentSectionId;
};

}  // namespace Vorl
