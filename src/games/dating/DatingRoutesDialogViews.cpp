/*
 * Draws a dialog's line, its answers, the character's picture and the sympathy bar on parts found
 * in the screen's layout. The views are bound to a scene object first and given content
 * afterwards; with no such part they still keep the state that their getters report. A tap goes
 * from the button to the answer view, then through the line's stored callback with the answer's
 * index, so the choice itself is made outside. Colour changes, bar moves, the helping hand and
 * picture loads finish later, so they hold a weak reference to their owner's `_life` and do
 * nothing once it has expired. Answer views are reused between lines, which is why their look is
 * reset before they are filled again.
 */
#include "games/dating/DatingRoutesDialogViews.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesDialogsGirlEmotions.h"
#include "games/dating/DatingRoutesGenderComponents.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(engine::Button);
VORL_PART_BINDING(Widgets::PopupWithText);

using Config::DatingRoutesAnswer;
using Merovint::Utils::CoroutinesHost;

namespace {

// Mixes the four channels separately and does not clamp `t`; the colour routine passes 0 to 1.
// From 0.2 to 1.0 at t = 0.5 a channel becomes 0.6.
engine::Color DatingViewsLerp(engine::Color from, engine::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// The inline picture of a product in our markup.
const char* DatingViewsProductIcon(ProductType type) {
  switch (type) {
    case ProductType::Coins: return ":coins:";
    default: return "🎁";
  }
}

// These names are what a dialog's `prefabId` is compared with, so they must match the record's
// spelling exactly.
const char* DatingGirlTypeName(DatingRoutesDialogsGirlType type) {
  switch (type) {
    case DatingRoutesDialogsGirlType::RemoteSprite: return "RemoteSprite";
    case DatingRoutesDialogsGirlType::RemoteSpriteBig: return "RemoteSpriteBig";
    case DatingRoutesDialogsGirlType::LocalSpriteCenter: return "LocalSpriteCenter";
  }
  // A value outside the enum gets an empty name, which no lookup can match because LoadPrefabById
  // leaves early on an empty `prefabId`.
  return "";
}

}  // namespace

// ---- Lines

DatingRoutesLineBase::~DatingRoutesLineBase() = default;

void DatingRoutesLineBase::Bind(engine::SceneObject* object, engine::SceneObject* answerPrefab) {
  _object = object;
  // BindParts is virtual, so a line with answers also picks up its answer template during this
  // call.
  BindParts(object, answerPrefab);
}

// A null object finds no part: every part the line declares is cleared.
void DatingRoutesLineBase::BindParts(engine::SceneObject* object, engine::SceneObject*) {
  BindDeclaredParts(engine::TemplateParts(object));
}

// The state is written before the text is examined, so `shownText()` is empty for a hidden line,
// while the text part itself keeps its former words until the next text arrives.
void DatingRoutesLineBase::Initialize(const engine::Markup& text) {
  _shownText = text.str();
  if (text.empty()) {
    SetActive(false);
    return;
  }
  SetActive(true);
  if (_text) _text->SetMarkup(text);
}

void DatingRoutesLineBase::SetActive(bool value) {
  _active = value;
  DatingRoutesPartActive(_object, value);
}

void DatingRoutesLineWithName::Initialize(const engine::Markup& text, const std::string& actorName) {
  DatingRoutesLineBase::Initialize(text);
  _shownName = actorName;
  if (_nameText) _nameText->SetText(actorName);
}

// The template is only remembered here; copies are made from it later, when InitAnswers asks the
// pool for views.
void DatingRoutesLineWithAnswers::BindParts(engine::SceneObject* object, engine::SceneObject* answerPrefab) {
  DatingRoutesLineWithName::BindParts(object, answerPrefab);
  _answerPrefab = answerPrefab;
}

// Three cases: with text, the line shows text and name; with answers only, it stays visible with
// its text emptied; with neither, the base hides it. In all three the answers of the former line
// are taken back by InitAnswers.
void DatingRoutesLineWithAnswers::Initialize(const engine::Markup& text, const std::string& actorName,
                                             const std::vector<DatingRoutesAnswer>& answers, const TextOf& textOf,
                                             DatingRoutesAnswerView::ClickCallback onAnswerSelected) {
  // A line of answers only still shows: its answers are what the player taps.
  if (text.empty() && !answers.empty()) {
    SetActive(true);
    _shownText.clear();
    if (_text) _text->SetText({});
  } else {
    DatingRoutesLineWithName::Initialize(text, actorName);
  }
  // The answers-only branch skips the named line's Initialize, so the speaker's name is set here
  // for both branches.
  _shownName = actorName;
  if (_nameText) _nameText->SetText(actorName);
  // Stored before the answers are made, because their click handlers call this member rather than
  // a copy of their own.
  _onAnswerSelected = std::move(onAnswerSelected);
  InitAnswers(answers, textOf);
}

// ReturnToPool hides and detaches the views instead of destroying them, so their scene objects can
// serve the next line.
void DatingRoutesLineWithAnswers::RemoveAllAnswers() {
  _answerViewsPool.ReturnAll([](DatingRoutesAnswerColoredView& view) { view.ReturnToPool(); });
}

DatingRoutesAnswerColoredView& DatingRoutesLineWithAnswers::GetAnswerViewItem() {
  return _answerViewsPool.Take(_answerPrefab, _answersContent,
                               [](engine::SceneObject* copy) { return std::make_unique<DatingRoutesAnswerColoredView>(copy); });
}

// The old views go back first; otherwise answers of the former line would stay on screen beside
// the new ones. The position `i` becomes the index a tap reports, so `answers` must be in the
// order the receiver of the callback counts by.
void DatingRoutesLineWithAnswers::InitAnswers(const std::vector<DatingRoutesAnswer>& answers, const TextOf& textOf) {
  RemoveAllAnswers();
  for (size_t i = 0; i < answers.size(); ++i) {
    DatingRoutesAnswerColoredView& view = GetAnswerViewItem();
    // Without a `textOf` the answer's own text is shown as plain text, so nothing in it is read as
    // markup.
    view.Initialize(static_cast<int>(i), answers[i], textOf ? textOf(answers[i]) : engine::Markup::Plain(answers[i].text),
                    [this](int index, DatingRoutesAnswerView& v) {
                      if (_onAnswerSelected) _onAnswerSelected(index, v);
                    });
  }
}

// ---- Answers

DatingRoutesAnswerView::DatingRoutesAnswerView(engine::SceneObject* object) : _object(object) {
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
  _button = object->FindComponent<engine::Button>();
  // The button belongs to the scene and can outlive this view, so the listener checks the weak
  // reference before it touches `this`.
  std::weak_ptr<char> life = _life;
  if (_button) _button->onClick.AddListener([this, life] {
    if (!life.expired()) OnAnswerPressed();
  });
}

DatingRoutesAnswerView::~DatingRoutesAnswerView() = default;

// The index, callback and text are all in place before the view becomes active, so a press cannot
// reach a half-filled answer.
void DatingRoutesAnswerView::Initialize(int answerIndex, const DatingRoutesAnswer&, const engine::Markup& text, ClickCallback click) {
  _answerIndex = answerIndex;
  _clickCallback = std::move(click);
  _shownText = text.str();
  if (_text) _text->SetMarkup(text);
  // Named by its place, so a script or a test finds the shown line's answers.
  if (_object) _object->SetName("_answerButton" + std::to_string(answerIndex));
  SetActive(true);
}

// `_shown` is kept apart from the scene object, so presses are accepted or refused correctly even
// for a view without one.
void DatingRoutesAnswerView::SetActive(bool value) {
  _shown = value;
  DatingRoutesPartActive(_object, value);
}

void DatingRoutesAnswerView::OnAnswerPressed() {
  // A hidden or pooled answer ignores presses, even when OnAnswerPressed is called directly and
  // not through its button.
  if (_shown && _clickCallback) _clickCallback(_answerIndex, *this);
}

// Dropping the callback releases whatever it captured, and the idle name keeps a search for
// "_answerButton0" from finding an unused view. Colours and price are not reset here; the next
// Initialize does that.
void DatingRoutesAnswerView::ReturnToPool() {
  _clickCallback = nullptr;
  _answerIndex = -1;
  if (_object) _object->SetName("_answerIdle");
  SetActive(false);
}

DatingRoutesAnswerColoredView::DatingRoutesAnswerColoredView(engine::SceneObject* object) : DatingRoutesAnswerView(object) {
  if (!object) return;
  // The base found its own parts before this view's were declared: now all of them.
  BindDeclaredParts(engine::TemplateParts(object));
  // The colours remembered are the player's variant's.
  if (_background) _defaultColor = DatingRoutesGenderColor(_background);
  if (_paidBackground) _defaultPaidColor = DatingRoutesGenderColor(_paidBackground);
  if (_text) _defaultTextColor = DatingRoutesGenderColor(_text);
}

void DatingRoutesAnswerColoredView::Initialize(int answerIndex, const DatingRoutesAnswer& answer, const engine::Markup& text,
                                               ClickCallback click) {
  // The order matters: the reset clears what the former answer left, the paid look then overrides
  // parts of it, and the base shows the finished view last.
  SetToDefaultState();
  InitializePaidInfo(answer);
  DatingRoutesAnswerView::Initialize(answerIndex, answer, text, std::move(click));
}

void DatingRoutesAnswerColoredView::StopColorChange() {
  CoroutinesHost::StopCoroutine(_colorRoutine);
  _colorRoutine = {};
}

// The running colour change is stopped first, or its next frame would paint over the colours
// restored here. The free look is the default: plain background on, price, advert icon and paid
// panel off.
void DatingRoutesAnswerColoredView::SetToDefaultState() {
  StopColorChange();
  _isPaid = false;
  _adsShown = false;
  _priceText.clear();
  if (_background) {
    _background->SetColor(_defaultColor);
    _background->sceneObject()->SetActive(true);
  }
  if (_paidBackground) _paidBackground->SetColor(_defaultPaidColor);
  if (_text) _text->SetColor(_defaultTextColor);
  if (_productPrice) _productPrice->sceneObject()->SetActive(false);
  DatingRoutesPartActive(_adsIcon, false);
  DatingRoutesPartActive(_paidPanel, false);
}

// Expects the default state, since it only switches on what a paid answer adds. The plain
// background is hidden in favour of the paid panel, and the text turns white at once.
void DatingRoutesAnswerColoredView::InitializePaidInfo(const DatingRoutesAnswer& answer) {
  if (!answer.paidInfo) return;
  _isPaid = true;
  DatingRoutesPartActive(_paidPanel, true);
  if (_background) _background->sceneObject()->SetActive(false);
  if (_text) _text->SetColor(engine::Color::white());
  // An advert takes precedence over a price, so an answer with both shows only the advert icon.
  // With neither, just the paid panel shows.
  if (answer.paidInfo->isAds) {
    _adsShown = true;
    DatingRoutesPartActive(_adsIcon, true);
  } else if (answer.paidInfo->price) {
    const ProductBasic& price = *answer.paidInfo->price;
    // The same price as plain text for `priceText()`: 5 coins give "5 :coins:", 5 of another
    // product "5 🎁".
    _priceText = std::to_string(price.count) + " " + DatingViewsProductIcon(price.id);
    if (_productPrice) {
      _productPrice->SetMarkup(engine::Markup::Format("{count} ", {{"{count}", std::to_string(price.count)}}) +
                               engine::Markup(DatingViewsProductIcon(price.id)));
      _productPrice->sceneObject()->SetActive(true);
    }
  }
}

// A paid answer fades its paid background only, as its text is already white; a free one fades
// background and text together. Both start from the remembered default colours, not from the
// colour on screen.
void DatingRoutesAnswerColoredView::SetColor(engine::Color targetColor) {
  StopColorChange();
  if (_isPaid) _colorRoutine = CoroutinesHost::StartCoroutine(ChangeColorRoutine(targetColor, _paidBackground, _defaultPaidColor, false));
  else _colorRoutine = CoroutinesHost::StartCoroutine(ChangeColorRoutine(targetColor, _background, _defaultColor, true));
}

engine::Routine DatingRoutesAnswerColoredView::ChangeColorRoutine(engine::Color target, engine::Graphic* targetImage,
                                                                  engine::Color defaultTargetImageColor, bool isAnimText) {
  std::weak_ptr<char> life = _life;
  // A negative duration counts as 0, and then the first pass uses t = 1, sets the target colour
  // and ends. With 0.3 s and frames of 0.15 s the passes use t = 0, 0.5 and 1.
  const float duration = std::max(_colorChangeDuration, 0.f);
  float elapsed = 0;
  while (true) {
    // Checked after each wait and before any member is used, because the view may have been
    // destroyed in between.
    if (life.expired()) co_return;
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
    if (targetImage) targetImage->SetColor(DatingViewsLerp(defaultTargetImageColor, target, t));
    if (isAnimText && _text) _text->SetColor(DatingViewsLerp(_defaultTextColor, engine::Color::white(), t));
    if (elapsed >= duration) co_return;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

engine::RectTransform* DatingRoutesAnswerColoredView::beginAnimationRect() const {
  // Without a marked starting place the points fly from the answer as a whole.
  engine::SceneObject* from = _beginAnimationRect ? _beginAnimationRect : _object;
  return from ? engine::RectTransform::Of(from) : nullptr;
}

engine::Color DatingRoutesAnswerColoredView::backgroundColor() const {
  // Reads the background that is in use for this kind of answer, so during a colour change it
  // gives the colour of the moment; a missing part gives a fully clear colour.
  engine::Graphic* shown = _isPaid ? _paidBackground : _background;
  return shown ? shown->color() : engine::Color::clear();
}

// ---- The bar

DatingRoutesProgressBarView::~DatingRoutesProgressBarView() { CoroutinesHost::StopCoroutine(_move); }

void DatingRoutesProgressBarView::Bind(engine::SceneObject* object) {
  _object = object;
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
  std::weak_ptr<char> life = _life;
  if (_button) _button->onClick.AddListener([this, life] {
    if (!life.expired()) OnClickActiveHint();
  });
}

// Stops the move before dropping the handler, so an interrupted move reports no end. The maximum,
// the reward and the drawn fill stay as they were until Initialize sets them.
void DatingRoutesProgressBarView::Clear() {
  CoroutinesHost::StopCoroutine(_move);
  _move = {};
  onAnimationFinished = nullptr;
  _currentPoints = 0;
  if (_hint) _hint->Hide();
}

void DatingRoutesProgressBarView::Initialize(int32_t maxFlirtPoints, int32_t currentFlirtPoints, const ProductBasic& reward) {
  // Clear also removes `onAnimationFinished`, so a handler has to be assigned after Initialize,
  // not before.
  Clear();
  // The maximum is raised to at least 0 first, because std::clamp needs its lower bound not to
  // exceed the upper one. For a maximum of 50, 70 points become 50 and show "50/50"; a maximum of
  // -5 shows "0/0" with an empty fill and no division by zero.
  _max = std::max(maxFlirtPoints, 0);
  _reward = reward;
  _currentPoints = std::clamp(currentFlirtPoints, 0, _max);
  ShowFill(_max > 0 ? static_cast<float>(_currentPoints) / static_cast<float>(_max) : 0.f);
  if (_text) _text->SetText(std::to_string(_currentPoints) + "/" + std::to_string(_max));
  SetActive(true);
}

// Sets the total outright, also downwards, within 0 and the maximum.
void DatingRoutesProgressBarView::SetFlirtPoints(int32_t currentFlirtPoints) {
  _currentPoints = std::clamp(currentFlirtPoints, 0, _max);
  Animate(kSetSeconds);
}

void DatingRoutesProgressBarView::IncrementFlirtPoints(int32_t points, bool isMaxLimit) {
  if (points <= 0) return;
  // A full bar starts no move here, so `onAnimationFinished` is not raised for these points.
  if (isMaxLimit && _currentPoints >= _max) return;
  // The sum is made in 64 bits so that it cannot overflow before it is capped. At 48 of 50, 5 more
  // points give 50 with the limit and 53 without it; the text then reads "53/50" while the fill
  // stops at full.
  const int64_t next = static_cast<int64_t>(_currentPoints) + points;
  _currentPoints = static_cast<int32_t>(isMaxLimit ? std::min<int64_t>(next, _max) : std::min<int64_t>(next, INT32_MAX));
  Animate(kIncrementSeconds);
}

void DatingRoutesProgressBarView::Animate(float seconds) {
  // The numbers say where the bar goes at once; the fill follows.
  if (_text) _text->SetText(std::to_string(_currentPoints) + "/" + std::to_string(_max));
  const float to = _max > 0 ? std::min(1.f, static_cast<float>(_currentPoints) / static_cast<float>(_max)) : 0.f;
  // A new move replaces the one under way and starts from `_fill`, the place the fill has reached,
  // so it does not jump. The replaced move raises no end.
  CoroutinesHost::StopCoroutine(_move);
  _move = CoroutinesHost::StartCoroutine(MoveRoutine(_fill, to, seconds));
}

engine::Routine DatingRoutesProgressBarView::MoveRoutine(float from, float to, float seconds) {
  std::weak_ptr<char> life = _life;
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    // The bar may be gone after the wait, so this comes before ShowFill and the handler, which
    // both use members.
    if (life.expired()) co_return;
    elapsed += engine::Time::deltaTime();
    ShowFill(from + (to - from) * std::clamp(elapsed / seconds, 0.f, 1.f));
  }
  // Reached only when the full time has passed, with the fill at its target.
  if (onAnimationFinished) onAnimationFinished();
}

void DatingRoutesProgressBarView::ShowFill(float value) {
  // Recorded even when there is nothing to draw, because the next move starts from it. On a bar
  // 200 wide, 0.25 makes the fill 50 wide.
  _fill = value;
  // The fill keeps its left edge and takes its share of the bar's width.
  auto* bar = _object ? engine::RectTransform::Of(_object) : nullptr;
  if (auto* rt = _fillObject ? engine::RectTransform::Of(_fillObject) : nullptr; rt && bar)
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, bar->rect().width * std::clamp(value, 0.f, 1.f));
}

void DatingRoutesProgressBarView::SetActive(bool value) { DatingRoutesPartActive(_object, value); }

engine::Markup DatingRoutesProgressBarView::HintText() const {
  // With the English text given here and a reward of 20 coins the hint reads "Increase sympathy
  // and get 20 :coins:". The 13 below is the length of "{productIcon}"; the loop ends because no
  // icon contains that placeholder.
  std::string text = LocalizationData::instance().GetString("ostrel_dating_routes_flirt_points_info",
                                                            "Increase sympathy and get {productAmount} {productIcon}");
  // Our own text: the picture goes in as markup, the amount as a value.
  for (size_t at = text.find("{productIcon}"); at != std::string::npos; at = text.find("{productIcon}"))
    text.replace(at, 13, DatingViewsProductIcon(_reward.id));
  return engine::Markup::Format(text, {{"{productAmount}", std::to_string(_reward.count)}});
}

void DatingRoutesProgressBarView::OnClickActiveHint() {
  // Without a hint part the tap is still counted in the statistics; without a rect the hint is
  // given an empty one.
  if (_hint) {
    const engine::RectTransform* rt = _object ? engine::RectTransform::Of(_object) : nullptr;
    _hint->Show(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{}, HintText(), false, false, nullptr);
  }
  Statistic::Send("ds_progress_bar_click");
}

// ---- The picture

DatingRoutesDialogsGirlPanel::~DatingRoutesDialogsGirlPanel() = default;

// The templates are only copied from, never destroyed here; the panel destroys just the copy it
// shows.
void DatingRoutesDialogsGirlPanel::Bind(engine::SceneObject* container, std::vector<DatingRoutesDialogsGirlInfo> girlsPrefabs,
                                        DatingRoutesDialogsGirlEmotions* emotions) {
  _container = container;
  _girlsPrefabs = std::move(girlsPrefabs);
  _emotionController = emotions;
}

std::string DatingRoutesDialogsGirlPanel::SpriteUrl(const std::string& spriteId) {
  // Without a game config an empty address is passed on instead of a filled-in template.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return DatingRoutesController::ContentAddress(
      config ? config->GetDatingRoutesRemoteSpritePrefabImageUrl(spriteId) : std::string(), "DatingRoutesDialogsGirlPanel");
}

void DatingRoutesDialogsGirlPanel::LoadPrefabById(const std::string& prefabId, const std::string& spriteId, bool isOpponent,
                                                  const Config::DatingRoutesEmotionAnimation* emotion) {
  // Copied, so the panel does not depend on the record staying alive. A line without an emotion
  // clears the former one, which therefore cannot play again.
  _currentEmotion = emotion ? std::make_shared<Config::DatingRoutesEmotionAnimation>(*emotion) : nullptr;
  if (prefabId.empty()) return;
  // Kind, sprite and mirroring must all match for the picture to be kept; only the emotion then
  // plays, without a fade.
  if (prefabId == _currentPrefabId && spriteId == _currentSpriteId && isOpponent == _isOpponent) {
    TryPlayAnimation(false);
    return;
  }
  _currentPrefabId = prefabId;
  _currentSpriteId = spriteId;
  _isOpponent = isOpponent;
  _loadingUrl.clear();
  // The helper holds parts inside the picture destroyed below, so it lets go of them and stops its
  // hand timer first.
  _localSprite.Clear();
  // A fresh token expires the one held by a load still running for the former picture, so its late
  // end cannot start an emotion on the new one.
  _life = std::make_shared<char>(0);
  if (_shown) engine::SceneObject::Destroy(_shown);
  _shown = nullptr;
  const DatingRoutesDialogsGirlInfo* info = nullptr;
  // The search runs to the end, so among several templates of one kind the last is used.
  for (const DatingRoutesDialogsGirlInfo& entry : _girlsPrefabs)
    if (prefabId == DatingGirlTypeName(entry.id)) info = &entry;
  if (!info) {
    Logg::Log("[DatingRoutesDialogsGirlPanel] no picture of the kind " + prefabId);
    return;
  }
  // With no template or container `_shown` stays null; the loaders below accept that, and the
  // emotion is still tried.
  if (info->prefab && _container) _shown = engine::Instantiate(info->prefab, _container);
  if (_shown) {
    _shown->SetName("_girlPicture");
    _shown->SetActive(true);
    // The copy is new, so its sign is flipped exactly once: x = 120 with scale 1 becomes x = -120
    // with scale -1.
    if (auto* rt = engine::RectTransform::Of(_shown); rt && isOpponent) {
      // Another character faces the other way.
      const engine::Vector3 p = rt->localPosition();
      const engine::Vector3 s = rt->localScale();
      rt->SetLocalPosition({-p.x, p.y, p.z});
      rt->SetLocalScale({-s.x, s.y, s.z});
    }
  }
  if (info->id == DatingRoutesDialogsGirlType::LocalSpriteCenter) LoadLocalSprite(_shown, spriteId);
  else LoadRemoteSpriteWithEmotion(_shown, spriteId);
}

void DatingRoutesDialogsGirlPanel::LoadLocalSprite(engine::SceneObject* girlGo, const std::string& spriteId) {
  // Bind comes before Initialize, which writes into the image part that Bind finds. The art is
  // local, so the emotion can start at once.
  _localSprite.Bind(girlGo);
  _localSprite.Initialize(spriteId);
  TryPlayAnimation(true);
}

bool DatingRoutesDialogsGirlPanel::LoadRemoteSprite(engine::SceneObject* girlGo, const std::string& spriteId, std::function<void()> loaded) {
  _loadingUrl = SpriteUrl(spriteId);
  RemoteRawImage* image = girlGo ? girlGo->FindComponentInChildren<RemoteRawImage>() : nullptr;
  // False means that nothing was started and `loaded` will not be called, so the caller has to go
  // on by itself.
  if (!image || _loadingUrl.empty()) return false;
  // The same callback serves success and failure, so the emotion does not depend on the load
  // succeeding.
  image->Load(_loadingUrl, 0.3f, loaded, loaded);
  return true;
}

void DatingRoutesDialogsGirlPanel::LoadRemoteSpriteWithEmotion(engine::SceneObject* girlGo, const std::string& spriteId) {
  // The emotion plays once the picture is there; on the stand-in face when it cannot load.
  std::weak_ptr<char> life = _life;
  // The emotion is read when the load ends, not when it starts: if a later line keeps the picture
  // but changes the emotion, the newer one plays.
  auto play = [this, life] {
    if (!life.expired()) TryPlayAnimation(true);
  };
  if (!LoadRemoteSprite(girlGo, spriteId, play)) TryPlayAnimation(true);
}

static const char* DatingLocalSpriteTypeName(DatingRoutesLocalSpriteType type) {
  switch (type) {
    case DatingRoutesLocalSpriteType::sad_kitten_1: return "sad_kitten_1";
  }
  return "";
}

DatingRoutesLocalSpriteHelper::~DatingRoutesLocalSpriteHelper() { Clear(); }

void DatingRoutesLocalSpriteHelper::Bind(engine::SceneObject* root) {
  // Clear comes first because it resets `_root` and the parts; called after them it would undo the
  // binding. It also cancels a hand still due for the former picture.
  Clear();
  _root = root;
  // A null root finds no part: the picture and the hand are cleared.
  BindDeclaredParts(engine::TemplateParts(root));
}

void DatingRoutesLocalSpriteHelper::Initialize(const std::string& spriteId) {
  for (const DatingRoutesLocalSpriteInfo& info : _spriteInfos)
    if (_image && spriteId == DatingLocalSpriteTypeName(info.type)) _image->SetText(info.sprite);
  // The hand is hidden and the former timer stopped, so each call starts its own full wait of 3 s.
  DatingRoutesPartActive(_handHelp, false);
  CoroutinesHost::StopCoroutine(_hand);
  // The token is passed as a weak pointer, so the waiting routine does not itself keep it alive.
  _hand = CoroutinesHost::StartCoroutine(ShowHandLater(_life));
}

engine::Routine DatingRoutesLocalSpriteHelper::ShowHandLater(std::weak_ptr<char> life) {
  co_await engine::WaitSeconds(3);
  // Clear, Bind or destruction during the wait expires the token, and the hand then stays hidden.
  if (!life.expired()) ShowHandHelp();
}

void DatingRoutesLocalSpriteHelper::ShowHandHelp() { DatingRoutesPartActive(_handHelp, true); }

void DatingRoutesLocalSpriteHelper::SetActive(bool value) { DatingRoutesPartActive(_root, value); }

void DatingRoutesLocalSpriteHelper::Clear() {
  CoroutinesHost::StopCoroutine(_hand);
  _hand = {};
  // Replacing the token backs up the stop above: a wait begun earlier finds its token expired.
  _life = std::make_shared<char>(0);
  _root = nullptr;
  // Bound with no root, the picture and the hand are cleared.
  BindDeclaredParts(engine::TemplateParts(nullptr));
}

void DatingRoutesDialogsGirlPanel::TryPlayAnimation(bool withFade) {
  // Needs both the controller and an emotion; a line without an emotion leaves the face to
  // whatever it was doing.
  if (_emotionController && _currentEmotion) _emotionController->TryPlayAnimation(_currentEmotion.get(), withFade);
}

void DatingRoutesDialogsGirlPanel::SetActive(bool value) {
  _active = value;
  DatingRoutesPartActive(_container, value);
}

// Forgetting the ids makes the next LoadPrefabById build its picture anew, even for the same
// character. The container, templates and emotion controller are kept, so the panel can be used
// again without another Bind.
void DatingRoutesDialogsGirlPanel::Clear() {
  _localSprite.Clear();
  _life = std::make_shared<char>(0);
  if (_shown) engine::SceneObject::Destroy(_shown);
  _shown = nullptr;
  _currentPrefabId.clear();
  _currentSpriteId.clear();
  _isOpponent = false;
  _currentEmotion.reset();
  _loadingUrl.clear();
}

}  // namespace Vorl
