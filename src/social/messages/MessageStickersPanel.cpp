/*
 * Shows the sticker and emoji picker of a chat: a strip of category buttons over one scrolling
 * list with a row per section. SetupDependencies has to come before Initialize, which runs once,
 * reads the catalogue's config, turns it into an ordered section list and hands that to both the
 * strip and the list. A tap on a category button scrolls the list and does not highlight the
 * button itself; Update reads the first visible row and moves the highlight to its category. Rows
 * look up their stickers in the catalogue whenever they are filled, and take their tiles from
 * per-row pools. Taps on tiles travel back through callbacks copied into the row data, ending in a
 * send or, for a locked sticker, in a hint about the league that unlocks it.
 */
#include "social/messages/MessageStickersPanel.h"

#include <algorithm>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ObjectPool.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/MessageStickers.h"
#include "social/messages/MessagesViewHelpers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::EmojiPackView);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Button);
VORL_PART_BINDING(Vorl::Widgets::VerticalScrollerOsaAdapter);

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;
using Utils::Pooling::ObjectPool;

namespace {

// Recent emoji fill this many rows of height per line.
constexpr float kRecentEmojiLineHeight = 50.0f;

// Returns null when there is no template, when nothing could be made, or when the made object
// lacks a T, so callers check the result before using it.
template <class T>
T* TakeFromTemplate(engine::SceneObject* tmpl, engine::SceneObject* parent) {
  engine::SceneObject* made = tmpl ? ObjectPool::Take(tmpl, parent) : nullptr;
  if (!made) return nullptr;
  made->SetActive(true);
  return made->FindComponent<T>();
}

// A hidden item of `pool` shown again, else a new one made from the template.
template <class T>
T* TakeFromPool(std::vector<T*>& pool, engine::SceneObject* tmpl, engine::SceneObject* parent) {
  // Entries destroyed since they were pooled are dropped here, and the loop goes on until it finds
  // a living one or the pool runs out.
  while (!pool.empty()) {
    T* item = pool.back();
    pool.pop_back();
    if (!item || item->isDestroyed()) continue;
    item->sceneObject()->SetActive(true);
    // Taken items line up in the order they are taken.
    item->sceneObject()->MoveToFront();
    return item;
  }
  engine::SceneObject* made = tmpl ? engine::Instantiate(tmpl, parent) : nullptr;
  if (!made) return nullptr;
  made->SetActive(true);
  return made->FindComponent<T>();
}

}  // namespace

// ---- Category buttons

void MessageStickersCategoryItemBase::OnCreated() { BindParts(); }

// Called from both OnCreated and Initialize, so the parts are bound whichever of the two comes
// first.
void MessageStickersCategoryItemBase::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// May run again on the same button: the old listeners are removed first, so one tap never calls
// the handler twice. The listener holds a weak reference, and a tap that arrives after the button
// is gone does nothing.
void MessageStickersCategoryItemBase::Initialize(std::function<void(int32_t)> onCategoryClicked) {
  BindParts();
  _onCategoryClicked = std::move(onCategoryClicked);
  if (_button) {
    _button->onClick.RemoveAllListeners();
    auto self = weak<MessageStickersCategoryItemBase>();
    _button->onClick.AddListener([self] { if (auto* b = self.get()) b->OnCategoryButtonClick(); });
  }
  SetSelection(false);
}

// The recent and emoji buttons have no pack, so they report `_recentStickerPackId`. The panel's
// handlers for these two ignore the id they are given.
void MessageStickersCategoryItemBase::OnCategoryButtonClick() {
  if (_onCategoryClicked) _onCategoryClicked(_recentStickerPackId);
}

// The event goes out before the line is shown. The strip answers it by unselecting all its
// buttons, this one included, so in the opposite order the button would clear its own highlight.
// Passing false raises no event, which keeps that answer from looping.
void MessageStickersCategoryItemBase::SetSelection(bool selected) {
  if (selected) onCategorySelect.Invoke();
  Shown(_selectionLine, selected);
}

bool MessageStickersCategoryItemBase::isSelected() const { return MessagesViews::IsShown(_selectionLine); }

// The pack is stored before the base set-up because taps report its id and the strip finds buttons
// by it. A missing catalogue or an empty address leaves the picture unloaded, but the button still
// works.
void MessageStickersCategoryItemShort::Initialize(const MessageStickerPack& pack, std::function<void(int32_t)> onCategoryClicked,
                                                  const UI::IMessageStickers* catalogue) {
  _stickerPack = pack;
  MessageStickersCategoryItemBase::Initialize(std::move(onCategoryClicked));
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_categoryImage && catalogue) {
    const std::string url = catalogue->GetCategoryImageUrl(pack.id);
    if (!url.empty()) _categoryImage->Load(url, 0.3f);
  }
}

void MessageStickersCategoryItemShort::OnCategoryButtonClick() {
  if (_onCategoryClicked) _onCategoryClicked(_stickerPack.id);
}

// The parts are bound first: the base set-up ends in SetSelection(false), and this class's
// SetSelection colours `_progressText`.
void MessageStickersCategoryItem::Initialize(const MessageStickerPack& pack, std::function<void(int32_t)> onCategoryClicked,
                                             const UI::IMessageStickers* catalogue) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  MessageStickersCategoryItemShort::Initialize(pack, std::move(onCategoryClicked), catalogue);
  UpdateProgress(catalogue);
}

// Counts the pack's stickers afresh from the config on each call. A pack of 8 stickers with 3
// available reads "3/8"; without a config it reads "0/0".
void MessageStickersCategoryItem::UpdateProgress(const UI::IMessageStickers* catalogue) {
  if (!_progressText) return;
  auto config = catalogue ? catalogue->config() : nullptr;
  int owned = 0;
  int total = 0;
  if (config)
    for (const auto& s : config->stickers)
      if (s.packId == _stickerPack.id) {
        ++total;
        if (s.isAvailable) ++owned;
      }
  _progressText->SetText(std::to_string(owned) + "/" + std::to_string(total));
}

// The base call comes first because selecting makes the strip unselect its buttons, which puts
// this text back to the default colour. The selected colour set afterwards is the one that stays.
void MessageStickersCategoryItem::SetSelection(bool selected) {
  MessageStickersCategoryItemBase::SetSelection(selected);
  if (_progressText) _progressText->SetColor(selected ? _selectedColor : _defaultColor);
}

// ---- Category strips

void MessageStickersCategoryPanel::OnCreated() { BindParts(); }

void MessageStickersCategoryPanel::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_itemTemplate) _itemTemplate = engine::TemplateParts(root).GetTemplate("_itemTemplate");
}

// The buttons are built on the first call only; a later call just shows the strip again and
// ignores its arguments, so a changed pack list does not reach it this way.
void MessageStickersCategoryPanel::Initialize(const std::vector<MessageStickerPack>& packs,
                                              std::function<void(int32_t)> onCategoryClick,
                                              std::function<void(int32_t)> onRecentClick, bool isEmojiEnabled,
                                              const UI::IMessageStickers* catalogue,
                                              std::function<void(int32_t)> onEmojiClick) {
  BindParts();
  Shown(sceneObject(), true);
  if (_initialized) return;
  _initialized = true;
  auto self = weak<MessageStickersCategoryPanel>();
  // Each button's select event runs this, which is how at most one button stays highlighted. The
  // weak reference lets a button outlive the strip.
  auto unselect = [self] { if (auto* p = self.get()) p->UnSelectAllCategories(); };
  auto config = catalogue ? catalogue->config() : nullptr;
  if (_recentCategoryItem) {
    _recentCategoryItem->Initialize(std::move(onRecentClick));
    _recentCategoryItem->onCategorySelect.Add(unselect);
    // With a positive `recentMin` the button needs at least that many recent emoji: for a minimum
    // of 8, five are too few and eight are enough. With zero or less, a single one will do. Any
    // recent sticker shows the button whatever the emoji count.
    const bool recentEmoji = isEmojiEnabled && config && config->emoji && config->emoji->recentMin > 0 &&
                             static_cast<int32_t>(config->emoji->recentEmoji.size()) >= config->emoji->recentMin;
    const bool recentEmojiNoMin = isEmojiEnabled && config && config->emoji && config->emoji->recentMin <= 0 &&
                                  !config->emoji->recentEmoji.empty();
    Shown(_recentCategoryItem->sceneObject(),
          (config && !config->recentStickers.empty()) || recentEmoji || recentEmojiNoMin);
    // Added even when hidden, so that UnSelectAllCategories reaches it as well.
    _categoryItems.push_back(_recentCategoryItem);
  }
  if (_emojiCategoryItem) {
    _emojiCategoryItem->Initialize(std::move(onEmojiClick));
    _emojiCategoryItem->onCategorySelect.Add(unselect);
    _categoryItems.push_back(_emojiCategoryItem);
  }
  // These are the config's own packs. The recent and emoji sections are not among them, as they
  // have fixed buttons of their own above.
  for (const auto& pack : packs) {
    auto* item = TakeFromTemplate<MessageStickersCategoryItemShort>(_itemTemplate, _content ? _content : sceneObject());
    if (!item) continue;
    item->Initialize(pack, onCategoryClick, catalogue);
    item->onCategorySelect.Add(unselect);
    _categoryItems.push_back(item);
  }
}

void MessageStickersCategoryPanel::UnSelectAllCategories() {
  for (auto* item : _categoryItems)
    if (item) item->SetSelection(false);
}

// Measures how far the button is from the strip's left edge on screen and moves the content back
// by that distance. With the button at 340, the strip at 20 and the content at -100, the shift is
// 320 and the content goes to -420.
void MessageStickersCategoryPanel::MoveTo(MessageStickersCategoryItemBase* item) {
  auto* content = engine::RectTransform::Of(_content);
  auto* button = item ? engine::RectTransform::Of(item->sceneObject()) : nullptr;
  if (!content || !button) return;
  // The button's left edge comes to the strip's start.
  auto* strip = engine::RectTransform::Of(sceneObject());
  if (!strip) return;
  const float shift = Utils::Extensions::GetScreenRect(button).x - Utils::Extensions::GetScreenRect(strip).x;
  const engine::Vector2 at = content->anchoredPosition();
  content->SetAnchoredPosition({at.x - shift, at.y});
}

// Called from Update through OnScrollPositionChanged, so the early return matters: without it the
// strip would be moved and the select event raised again on every call while the same section
// stays on top.
void MessageStickersCategoryPanel::SetSelectCategory(int32_t categoryId) {
  if (categoryId == _currentCategory) return;
  _currentCategory = categoryId;
  if (categoryId == kRecentSectionId) {
    MoveTo(_recentCategoryItem);
    if (_recentCategoryItem) _recentCategoryItem->SetSelection(true);
    return;
  }
  for (auto* item : _categoryItems) {
    // The recent and emoji buttons are passed over because they stand for no pack. If no button
    // carries the id, the previous highlight stays, and the id is still remembered as the current
    // one.
    if (!item || item == _recentCategoryItem || item == _emojiCategoryItem || item->stickerPackId() != categoryId) continue;
    MoveTo(item);
    item->SetSelection(true);
    return;
  }
}

// Only the full buttons carry an owned/total figure; the cast skips the short ones and the fixed
// recent and emoji buttons.
void MessageStickersCategoryPanel::UpdateProgress(const UI::IMessageStickers* catalogue) {
  for (auto* item : _categoryItems)
    if (auto* full = dynamic_cast<MessageStickersCategoryItem*>(item)) full->UpdateProgress(catalogue);
}

// Adds the emoji section to the base behaviour. The base looks for a pack button and leaves the
// emoji button out of its search, so that id has to be handled here and must not be passed on.
void MessageStickersCategoryEmojiPanel::SetSelectCategory(int32_t categoryId) {
  if (categoryId != kEmojiSectionId) {
    MessageStickersCategoryPanel::SetSelectCategory(categoryId);
    return;
  }
  if (_currentCategory == kEmojiSectionId) return;
  MoveTo(_emojiCategoryItem);
  if (_emojiCategoryItem) _emojiCategoryItem->SetSelection(true);
  _currentCategory = kEmojiSectionId;
}

// ---- The panel

std::vector<MessageStickerPack> MessageStickersPanel::BuildSections(const Config::MessageStickersConfig& config,
                                                                    bool isEmojiEnabled, bool& isRecent) {
  // The order of this list is the order of the rows, so its indexes serve as scroll targets. The
  // emoji section is put in front of the packs and the recent one in front of that: packs 7 and 9
  // with both present give recent, emoji, 7, 9.
  std::vector<MessageStickerPack> sections = config.packs;
  const auto& emoji = config.emoji;
  // Both switches are needed: the caller's flag and the config's own `enabled`.
  const bool emojiOn = isEmojiEnabled && emoji && emoji->enabled;
  if (emojiOn && !emoji->emojis.empty()) {
    MessageStickerPack section(kEmojiSectionId);
    section.emojis = emoji->emojis;
    sections.insert(sections.begin(), section);
  }
  // With emoji on, the recent section exists even while nothing recent is stored. Its row is then
  // there to be refreshed by TryUpdateRecentEmojisView once an emoji is used.
  isRecent = !config.recentStickers.empty() || emojiOn;
  if (isRecent) sections.insert(sections.begin(), MessageStickerPack(kRecentSectionId));
  return sections;
}

// The result is also the row index in the list, because AddSections is given the same sections in
// the same order. In recent, emoji, 7, 9 the id 9 gives 3; an unknown id gives -1.
int MessageStickersPanel::RowOfCategory(const std::vector<MessageStickerPack>& sections, int32_t categoryId) {
  for (size_t i = 0; i < sections.size(); ++i)
    if (sections[i].id == categoryId) return static_cast<int>(i);
  return -1;
}

// Must be called before Initialize, which reads the catalogue once. Both pointers are borrowed,
// not owned. `alive` is the sign that the catalogue still exists: once it has expired,
// OnDestroying leaves the catalogue's events alone and a tap on a locked sticker does nothing.
void MessageStickersPanel::SetupDependencies(UI::IMessageStickers* catalogue, const std::vector<LeagueConfig>* leagues,
                                             std::weak_ptr<char> alive) {
  _catalogue = catalogue;
  _leagues = leagues;
  _catalogueAlive = std::move(alive);
}

void MessageStickersPanel::OnCreated() { BindParts(); }

void MessageStickersPanel::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_hintTooltip) _hintTooltipParts.BindDeclaredParts(engine::TemplateParts(_hintTooltip));
  // Bound again until the panel is initialized: the close button's one listener is this panel's.
  if (_closeButton && !_isInitialized) {
    _closeButton->onClick.RemoveAllListeners();
    auto self = weak<MessageStickersPanel>();
    _closeButton->onClick.AddListener([self] { if (auto* p = self.get()) p->OnClosePressed(); });
  }
}

// Initialize sets up one strip according to the emoji flag and hides the other, so this is the one
// whose highlight has to follow the list.
MessageStickersCategoryPanel* MessageStickersPanel::shownStrip() const {
  if (_isEmojiEnabled) return _categoryEmojiPanel;
  return _categoryPanel;
}

// Takes effect once. Later calls return at once and keep the first handlers and the first emoji
// setting.
void MessageStickersPanel::Initialize(std::function<void(int32_t)> onSendSticker, std::function<void()> onCloseHandler,
                                      bool isEmojiEnabled, std::function<void(const std::string&)> onEmojiPressed) {
  if (_isInitialized) return;
  BindParts();
  _onSendSticker = std::move(onSendSticker);
  _onCloseHandler = std::move(onCloseHandler);
  _isEmojiEnabled = isEmojiEnabled;
  _onEmojiPressed = std::move(onEmojiPressed);
  const bool catalogueAlive = _catalogue && !_catalogueAlive.expired();
  auto config = catalogueAlive ? _catalogue->config() : nullptr;
  const std::vector<MessageStickerPack> packs = config ? config->packs : std::vector<MessageStickerPack>{};
  auto self = weak<MessageStickersPanel>();
  auto toPack = [self](int32_t id) { if (auto* p = self.get()) p->ScrollToCategory(id); };
  auto toRecent = [self](int32_t id) { if (auto* p = self.get()) p->ScrollToRecentCategory(id); };
  auto toEmoji = [self](int32_t id) { if (auto* p = self.get()) p->ScrollToEmojiCategory(id); };
  if (isEmojiEnabled) {
    if (_categoryEmojiPanel) _categoryEmojiPanel->Initialize(packs, toPack, toRecent, true, _catalogue, toEmoji);
    Shown(_categoryPanel ? _categoryPanel->sceneObject() : nullptr, false);
  } else {
    if (_categoryPanel) _categoryPanel->Initialize(packs, toPack, toRecent, false, _catalogue);
    Shown(_categoryEmojiPanel ? _categoryEmojiPanel->sceneObject() : nullptr, false);
  }
  // BuildSections also sets `_isRecent`, so it has to run before the list is initialized with that
  // flag two lines down.
  _sections = config ? BuildSections(*config, isEmojiEnabled, _isRecent) : std::vector<MessageStickerPack>{};
  _messageStickersOsaAdapter.Initialize(
      _list, [self](int32_t id, bool owned, engine::Rect at) { if (auto* p = self.get()) p->OnStickerPressed(id, owned, at); },
      [self](const std::string& emoji) { if (auto* p = self.get(); p && p->_onEmojiPressed) p->_onEmojiPressed(emoji); },
      _isRecent, isEmojiEnabled);
  // Comes after the list's Initialize because each row copies the tap handlers as it is made; rows
  // made earlier would carry empty ones.
  _messageStickersOsaAdapter.AddSections(_sections, _catalogue);
  if (catalogueAlive) {
    // The tokens are kept so that OnDestroying can take these handlers off the catalogue, which
    // may live longer than the panel.
    _rewardsToken = _catalogue->rewardsAdded().Add([self](const std::vector<int32_t>&) {
      if (auto* p = self.get()) p->OnRewardsAdded();
    });
    _emojiToken = _catalogue->recentEmojiChanged().Add([self](const int& lines) {
      if (auto* p = self.get()) p->TryUpdateRecentEmojisView(lines);
    });
  }
  Shown(_hintTooltip, false);
  _isInitialized = true;
}

void MessageStickersPanel::OnDestroying() {
  if (_catalogue && !_catalogueAlive.expired()) {
    _catalogue->rewardsAdded().RemoveRegistration(_rewardsToken);
    _catalogue->recentEmojiChanged().RemoveRegistration(_emojiToken);
  }
}

// Stickers have become available. Rows read availability from the catalogue each time they are
// filled, so the list is told to refresh without its data being rebuilt. The emoji strip gets no
// progress update.
void MessageStickersPanel::OnRewardsAdded() {
  if (!_isEmojiEnabled && _categoryPanel) _categoryPanel->UpdateProgress(_catalogue);
  _messageStickersOsaAdapter.NotifyListChangedExternally();
}

void MessageStickersPanel::Show() {
  _isShowed = true;
  Shown(sceneObject(), true);
}

// The panel becomes visible at once, but `_isShowed` turns true only after 0.1 seconds, and only
// if the panel still exists and is active by then. A Hide within that time therefore leaves the
// flag false.
void MessageStickersPanel::DelayedShow() {
  Shown(sceneObject(), true);
  auto self = weak<MessageStickersPanel>();
  // The weak reference is passed as a parameter, not captured: a coroutine copies its parameters
  // into its own frame, whereas captures live in the lambda object, which is gone after this
  // statement while the routine is still waiting.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<MessageStickersPanel> panel) -> engine::Routine {
    co_await engine::WaitSeconds(0.1f);
    if (auto* p = panel.get(); p && p->sceneObject()->isActive()) p->_isShowed = true;
  }(self));
}

// The hint is hidden along with the panel; otherwise it would reappear the next time the panel is
// shown.
void MessageStickersPanel::Hide() {
  _isShowed = false;
  Shown(_hintTooltip, false);
  Shown(sceneObject(), false);
}

// A category without a row is ignored. The highlight is not set here: it follows from
// OnScrollPositionChanged as the list moves.
void MessageStickersPanel::ScrollToCategory(int32_t stickerPackId) {
  const int row = RowOfCategory(_sections, stickerPackId);
  if (row < 0) return;
  _messageStickersOsaAdapter.SmoothScrollTo(row, scrollAnimateTime);
}

// The recent section is put in front of all others, so its row is 0 and the id is not needed.
void MessageStickersPanel::ScrollToRecentCategory(int32_t) {
  if (!_sections.empty()) _messageStickersOsaAdapter.SmoothScrollTo(0, scrollAnimateTime);
}

void MessageStickersPanel::ScrollToEmojiCategory(int32_t) {
  // The emoji row comes right after the recent one, so it is row 1 when there is a recent row and
  // row 0 otherwise.
  _messageStickersOsaAdapter.SmoothScrollTo(_isRecent ? 1 : 0, scrollAnimateTime);
}

void MessageStickersPanel::OnClosePressed() {
  if (_onCloseHandler) _onCloseHandler();
}

// An available sticker is sent. A locked one shows a hint naming the league that unlocks it, found
// by going from sticker to pack and from the pack's minimum level to the league with that id. If
// any link is missing, no hint appears and no event is logged.
void MessageStickersPanel::OnStickerPressed(int32_t stickerId, bool isAvailable, engine::Rect rectangle) {
  if (isAvailable) {
    if (_onSendSticker) _onSendSticker(stickerId);
    return;
  }
  if (!_catalogue || _catalogueAlive.expired() || !_catalogue->config() || !_leagues) return;
  const int32_t packId = _catalogue->GetPackIdByStickerId(stickerId);
  const auto& packs = _catalogue->config()->packs;
  auto pack = std::find_if(packs.begin(), packs.end(), [packId](const MessageStickerPack& p) { return p.id == packId; });
  if (pack == packs.end()) return;
  auto league = std::find_if(_leagues->begin(), _leagues->end(), [&](const LeagueConfig& l) {
    return static_cast<int32_t>(l.leagueId) == pack->minLeagueLevel;
  });
  if (league == _leagues->end()) return;
  std::string text = Text("ostrel_message_stickers_tooltip", "This sticker can be rewarded in leagues starting with {league}");
  // 8 is the length of "{league}". A translation without the placeholder is shown as it is.
  if (const auto at = text.find("{league}"); at != std::string::npos) text.replace(at, 8, league->namePrepositionalCase);
  if (auto* hintText = _hintTooltipParts._hintText.get()) hintText->SetText(text);
  // The hint lines up with the tile's left edge and starts at its `yMax`, keeping its own width
  // and height.
  if (auto* tip = engine::RectTransform::Of(_hintTooltip)) {
    Utils::Extensions::SetScreenRect(tip, {rectangle.x, rectangle.yMax(), tip->rect().width, tip->rect().height});
  }
  Shown(_hintTooltip, true);
  Statistic::Send(LogKeys::lockedStickerTaped, std::to_string(stickerId), std::to_string(packId), "");
}

// Applies only when emoji are on and row 0 is the recent section. Each call adds to the height
// already given: 2 new lines add 100, and 1 more later makes 150. With `lines` below 1 the row is
// redrawn at its present height.
void MessageStickersPanel::TryUpdateRecentEmojisView(int lines) {
  const auto& rows = _messageStickersOsaAdapter.data();
  if (!_isEmojiEnabled || !_isInitialized || !_isRecent || rows.empty() || !rows.front()) return;
  if (lines >= 1) rows.front()->extraHeight += kRecentEmojiLineHeight * static_cast<float>(lines);
  _messageStickersOsaAdapter.UpdateViewsHolder(0);
}

void MessageStickersPanel::Update() { OnScrollPositionChanged(); }

// The first visible row decides the highlighted category, whether the list was moved by a finger
// or by a tap on a button. While no row is visible the highlight stays where it was.
void MessageStickersPanel::OnScrollPositionChanged() {
  auto* strip = shownStrip();
  if (!strip || !_isInitialized) return;
  const auto holders = _messageStickersOsaAdapter.visibleHolders();
  if (holders.empty() || !holders.front().messageStickersPackPanel) return;
  strip->SetSelectCategory(holders.front().messageStickersPackPanel->stickerPackId());
}

// ---- The sections' list

void MessageStickersOsaAdapter::Initialize(Widgets::VerticalScrollerOsaAdapter* scroller, StickerPressed onStickerPressed,
                                           std::function<void(const std::string&)> onEmojiPressed, bool isRecent,
                                           bool isEmojiEnabled) {
  _scroller = scroller;
  _onStickerPressed = std::move(onStickerPressed);
  _onEmojiPressed = std::move(onEmojiPressed);
  _isRecent = isRecent;
  _isEmojiEnabled = isEmojiEnabled;
}

// Appends to the rows already held, then gives the scroller the whole list. Each row carries its
// own copy of the section and handlers and a borrowed pointer to the catalogue, so a row widget
// can be filled from its data alone.
void MessageStickersOsaAdapter::AddSections(const std::vector<MessageStickerPack>& sections, UI::IMessageStickers* catalogue) {
  for (const auto& section : sections) {
    auto row = std::make_shared<MessageStickersSectionData>();
    row->pack = section;
    // Only the first row can be the recent one, and only where there is one.
    row->isRecent = _isRecent && _data.empty() && section.id == kRecentSectionId;
    row->isEmojiEnabled = _isEmojiEnabled;
    row->catalogue = catalogue;
    row->onStickerPressed = _onStickerPressed;
    row->onEmojiPressed = _onEmojiPressed;
    _data.push_back(row);
  }
  if (!_scroller) return;
  std::vector<Widgets::VerticalScrollerOsaAdapter::Data> rows(_data.begin(), _data.end());
  _scroller->SetData(rows);
}

// Only rows now on screen have a holder; for any other index the result is empty.
std::optional<MessageStickersViewsHolder> MessageStickersOsaAdapter::GetViewsHolder(int itemIndex) const {
  for (const auto& holder : visibleHolders())
    if (holder.itemIndex == itemIndex) return holder;
  return std::nullopt;
}

std::vector<MessageStickersViewsHolder> MessageStickersOsaAdapter::visibleHolders() const {
  std::vector<MessageStickersViewsHolder> out;
  if (!_scroller) return out;
  for (auto* widget : _scroller->visibleWidgets())
    if (auto* panel = dynamic_cast<MessageStickersPackPanel*>(widget)) out.push_back({panel, widget->index});
  return out;
}

// The index is checked against the data, not against what is visible, so callers may pass a row
// that is scrolled out of view.
void MessageStickersOsaAdapter::UpdateViewsHolder(int itemIndex) {
  if (!_scroller || itemIndex < 0 || itemIndex >= static_cast<int>(_data.size())) return;
  _scroller->UpdateDataInWidget(itemIndex);
  // A second layout pass lets the row's height follow what it holds now.
  _scroller->ScheduleForceRebuildLayout();
}

void MessageStickersOsaAdapter::SmoothScrollTo(int itemIndex, float seconds) {
  if (_scroller) _scroller->SmoothScrollToItem(itemIndex, seconds, 0, 0);
}

void MessageStickersOsaAdapter::NotifyListChangedExternally() {
  if (_scroller) _scroller->NotifyListChangedExternally();
}

// ---- Tiles

void MessageStickerItemView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void MessageStickerItemView::SetupItem(const Config::MessageSticker& sticker, const UI::IMessageStickers* catalogue) {
  SetupItem(sticker, catalogue, sticker.isAvailable);
}

void MessageStickerItemView::SetupItem(const Config::MessageSticker& sticker, const UI::IMessageStickers* catalogue,
                                       bool isAvailable) {
  // The sticker, its id and its availability are recorded before the check for an image, so a tile
  // without one still reports the right sticker when tapped.
  _sticker = sticker;
  _stickerId = sticker.id;
  _isAvailable = isAvailable;
  _url = catalogue ? (_isPreview ? catalogue->GetStickerPreviewImageUrl(sticker.id) : catalogue->GetStickerImageUrl(sticker.id))
                   : std::string();
  if (!_image) return;
  // Tiles are reused, so the picture of the former sticker is reset before the new one is loaded.
  // With no address the tile stays reset.
  _image->Reset();
  if (!_url.empty()) _image->Load(_url, 0.1f);
  // A locked sticker is dimmed to 0.4 and an available one set back to full. Both values are
  // written because a reused tile keeps the opacity of its last sticker.
  if (auto* graphic = _image->sceneObject()->FindComponent<engine::OpacityGroup>()) graphic->SetAlpha(_isAvailable ? 1.0f : 0.4f);
}

void MessageStickerItemView::Release() {
  if (_image) _image->Reset();
  Shown(sceneObject(), false);
}

void MessageStickerItem::OnCreated() {
  MessageStickerItemView::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void MessageStickerItem::Setup(const Config::MessageSticker& sticker, const UI::IMessageStickers* catalogue,
                               std::function<void(int32_t, bool, engine::Rect)> onStickerPressed) {
  _onStickerPressed = std::move(onStickerPressed);
  SetupItem(sticker, catalogue);
  if (_lockIcon) Shown(_lockIcon->sceneObject(), !_isAvailable);
}

void MessageStickerItem::OnPressed() {
  // A double tap sends once: the tile stays locked for `_timeLock` seconds after a tap.
  if (_lockedToSend && engine::Time::unscaledTime() < _unlockAt) return;
  _lockedToSend = true;
  _unlockAt = engine::Time::unscaledTime() + _timeLock;
  engine::Rect at;
  if (auto* rt = engine::RectTransform::Of(sceneObject())) at = Utils::Extensions::GetScreenRect(rt);
  if (_onStickerPressed) _onStickerPressed(_stickerId, _isAvailable, at);
}

void EmojiItemView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
  auto self = weak<EmojiItemView>();
  // Setup may run many times on a reused item but adds no listener; it only swaps the handler that
  // this one calls.
  if (_button) _button->onClick.AddListener([self] { if (auto* e = self.get()) e->OnPressed(); });
}

void EmojiItemView::Setup(const std::string& emoji, std::function<void(const std::string&)> onEmojiPressed) {
  if (_emojiRender) _emojiRender->SetText(emoji);
  _onEmojiPressed = std::move(onEmojiPressed);
}

std::string EmojiItemView::emoji() const { return _emojiRender ? _emojiRender->text() : std::string(); }

// Sends the text as the label holds it, so an item without a label sends nothing.
void EmojiItemView::OnPressed() {
  if (_onEmojiPressed && _emojiRender) _onEmojiPressed(_emojiRender->text());
}

// ---- Section rows

void MessageStickersPackPanel::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindParts();
}

void MessageStickersPackPanel::BindParts() {
  auto* root = sceneObject();
  engine::TemplateParts parts(root);
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_tileTemplate) _tileTemplate = parts.GetTemplate("_tileTemplate");
}

const std::vector<EmojiItemView*>& MessageStickersPackPanel::emojiItems() const {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<EmojiItemView*> none;
  return _emojiPackView ? _emojiPackView->emojiItems() : none;
}

// Empties the row before it is filled again: tiles are reset, hidden and kept for TakeFromPool,
// while destroyed ones are left out. The emoji view does the same with its own items.
void MessageStickersPackPanel::ReturnAll() {
  for (auto* tile : _messageStickerItems)
    if (tile && !tile->isDestroyed()) {
      tile->Release();
      _MessageStickerItemsPool.push_back(tile);
    }
  _messageStickerItems.clear();
  if (_emojiPackView) _emojiPackView->ReturnAll();
}

void EmojiPackView::OnCreated() { BindParts(); }

void EmojiPackView::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_emojiTemplate) _emojiTemplate = engine::TemplateParts(root).GetTemplate("_emojiTemplate");
}

void EmojiPackView::ReturnAll() {
  for (auto* item : _emojiItems)
    if (item && !item->isDestroyed()) {
      Shown(item->sceneObject(), false);
      _emojiItemsPool.push_back(item);
    }
  _emojiItems.clear();
  // Hides the whole view as well, title included. Initialize counts on this: with no emoji it
  // returns straight after ReturnAll and the view stays hidden.
  Shown(sceneObject(), false);
}

void EmojiPackView::Initialize(const std::vector<std::string>& emojis,
                               const std::function<void(const std::string&)>& onEmojiPressed, bool isRecent) {
  BindParts();
  ReturnAll();
  if (emojis.empty()) return;
  if (_emojiTitleText) _emojiTitleText->SetText(isRecent ? Text("ostrel_recent_emoji", "Recent emoji") : Text("ostrel_emoji", "Emoji"));
  Shown(sceneObject(), true);
  for (const std::string& emoji : emojis) {
    auto* item = TakeFromPool(_emojiItemsPool, _emojiTemplate, _emojiContent ? _emojiContent : sceneObject());
    if (!item) continue;
    item->Setup(emoji, onEmojiPressed);
    _emojiItems.push_back(item);
  }
}

// Row widgets are refilled with other sections as the list scrolls, so each visible part is set
// again here. Data of another type, or none, leaves the row as it was.
void MessageStickersPackPanel::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto* section = dynamic_cast<MessageStickersSectionData*>(data.get());
  if (!section) return;
  BindParts();
  ReturnAll();
  _stickerPackId = section->isRecent ? kRecentSectionId : section->pack.id;
  auto config = section->catalogue ? section->catalogue->config() : nullptr;
  std::vector<const Config::MessageSticker*> stickers;
  if (section->isRecent) {
    if (_titleText) _titleText->SetText(Text("ostrel_message_stickers_recent", "recent"));
    Shown(_descriptionText, false);
    const bool emojiOn = section->isEmojiEnabled && config && config->emoji;
    // Initialize is called even with emoji off, then with an empty list, which hides the emoji
    // block.
    if (_emojiPackView)
      _emojiPackView->Initialize(emojiOn ? config->emoji->recentEmoji : std::vector<std::string>{}, section->onEmojiPressed, true);
    if (config)
      for (int32_t id : config->recentStickers)
        if (const auto* s = section->catalogue->GetStickerByStickerId(id)) stickers.push_back(s);
    // The "recent" title belongs to the stickers, as the emoji block has its own. With recent
    // emoji but no recent stickers it is hidden.
    if (_titleText) Shown(_titleText->sceneObject(), !stickers.empty());
  } else {
    if (_titleText) {
      _titleText->SetText(section->pack.id == kEmojiSectionId ? Text("ostrel_emoji", "Emoji") : section->pack.name);
      // The emoji section gets its heading from the emoji view, so the row's own title is hidden
      // there to avoid showing it twice.
      Shown(_titleText->sceneObject(), section->pack.id != kEmojiSectionId);
    }
    if (_emojiPackView)
      _emojiPackView->Initialize(section->isEmojiEnabled ? section->pack.emojis : std::vector<std::string>{},
                                 section->onEmojiPressed, false);
    if (config)
      for (const auto& s : config->stickers)
        if (s.packId == section->pack.id) stickers.push_back(&s);
    Shown(_descriptionText, !stickers.empty());
  }
  for (const auto* sticker : stickers) {
    // Tiles returned by ReturnAll are used first and new ones made only when the pool runs out:
    // going from 5 stickers to 8 makes 3 tiles.
    auto* tile = TakeFromPool(_MessageStickerItemsPool, _tileTemplate, _content ? _content : sceneObject());
    if (!tile) continue;
    tile->Setup(*sticker, section->catalogue, section->onStickerPressed);
    _messageStickerItems.push_back(tile);
  }
}

}  // namespace Vorl

namespace {
// The constant exists so that its initializer runs at program start and registers the classes
// under these names. A new component class of this panel needs a line here too.
[[maybe_unused]] const bool kMessageStickersPanelRegistered = [] {
  using namespace Vorl;
  engine::ComponentRegistry::Register<MessageStickersPanel>("MessageStickersPanel");
  engine::ComponentRegistry::Register<EmojiPackView>("EmojiPackView");
  engine::ComponentRegistry::Register<MessageStickersCategoryPanel>("MessageStickersCategoryPanel");
  engine::ComponentRegistry::Register<MessageStickersCategoryEmojiPanel>("MessageStickersCategoryEmojiPanel");
  engine::ComponentRegistry::Register<MessageStickersCategoryItemBase>("MessageStickersCategoryItemBase");
  engine::ComponentRegistry::Register<MessageStickersCategoryItem>("MessageStickersCategoryItem");
  engine::ComponentRegistry::Register<MessageStickersCategoryItemShort>("MessageStickersCategoryItemShort");
  engine::ComponentRegistry::Register<MessageStickerItemView>("MessageStickerItemView");
  engine::ComponentRegistry::Register<MessageStickerItem>("MessageStickerItem");
  engine::ComponentRegistry::Register<EmojiItemView>("EmojiItemView");
  engine::ComponentRegistry::Register<MessageStickersPackPanel>("MessageStickersPackPanel");
  return true;
}();
}  // namespace
