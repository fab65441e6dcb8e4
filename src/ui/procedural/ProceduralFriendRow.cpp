/*
 * Draws one friend in the list of online friends and lets the player start or stop joining them.
 * Two inputs drive it: the row's own friend, through OnDataElementChanged, and the friend being
 * joined, through a data source the rows watch. Both end in OnJoiningToPlayerChanged, which sets
 * the colours, the action icon, the timer and what a press does. A press raises a call line with
 * the row as its source, and the row changes its look when the data source does.
 */
#include "ui/procedural/ProceduralFriendRow.h"

#include "core/utils/text/TimeSpanExtentions.h"
#include "engine/loop/Scene.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileSubRecords.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl::Procedural {

namespace {

// The fall-back looks of a row's icon background and name, where the style table lacks a name.
constexpr engine::Color kFriendRowStopBg{0.55f, 0.51f, 0.65f, 1.0f};
constexpr engine::Color kFriendRowInactiveBg{0.47f, 0.05f, 0.27f, 1.0f};
constexpr engine::Color kFriendRowActiveBg{1.0f, 0.0f, 0.44f, 1.0f};
constexpr engine::Color kFriendRowInactiveName{0.47f, 0.45f, 0.5f, 1.0f};

engine::Graphic* FriendRowGraphicOf(engine::SceneObject* object) {
  return object ? object->FindComponent<engine::Graphic>() : nullptr;
}

}  // namespace

// Looked up by name on each use. The result is null for a part the template lacks, and callers
// then skip that part.
engine::SceneObject* PFriendListLineElement::Part(const char* name) const {
  return sceneObject() ? sceneObject()->FindChild(name, true) : nullptr;
}

Widgets::PlayerIcon* PFriendListLineElement::playerIcon() const {
  engine::SceneObject* object = Part("_playerIcon");
  return object ? object->FindComponent<Widgets::PlayerIcon>() : nullptr;
}

const ShortProfileReadOnly* PFriendListLineElement::profile() const { return _friend ? _friend->Profile() : nullptr; }

std::string PFriendListLineElement::nameText() const {
  engine::SceneObject* object = Part("_nameWithIcons");
  engine::Text* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

engine::Color PFriendListLineElement::nameColor() const {
  engine::Graphic* g = FriendRowGraphicOf(Part("_nameWithIcons"));
  return g ? g->color() : engine::Color::white();
}

engine::Color PFriendListLineElement::iconBgColor() const {
  engine::Graphic* g = FriendRowGraphicOf(Part("_iconBg"));
  return g ? g->color() : engine::Color::white();
}

float PFriendListLineElement::rowBgAlpha() const {
  engine::Graphic* g = FriendRowGraphicOf(Part("_rowBg"));
  return g ? g->alpha() : 0.0f;
}

// The address last chosen for the action icon, whether or not its picture has loaded.
std::string PFriendListLineElement::actionIconUrl() const { return _actionIconUrl; }

bool PFriendListLineElement::timerShown() const {
  engine::SceneObject* parent = Part("_timerParent");
  return parent && parent->isActive();
}

std::string PFriendListLineElement::timerText() const {
  engine::SceneObject* object = Part("_timerText");
  engine::Text* text = object ? object->FindComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// A start time ahead of the clock would give a negative span, which counts as 0. 125 seconds make
// 2 minutes and 5 seconds, shown as "02:05".
std::string PFriendListLineElement::ElapsedText(std::chrono::seconds elapsed) {
  const auto seconds = std::max<int64_t>(0, elapsed.count());
  return Utils::TimeSpanExtentions::FormatShortDayOrHourOrMinSecondsTimeLeft(Utils::TimeSpan::FromSeconds(seconds));
}

void PFriendListLineElement::CreateWith(const PFriendListLineElementData&, AProceduralComponent*,
                                        const ProceduralStylesDictionary*) {
  // The alpha must be read before the row is first drawn, because OnJoiningToPlayerChanged
  // overwrites it with 0 on unselected rows. Reading it again at a later creation could take that
  // 0 as the selected look.
  if (!_bgAlphaRead) {
    _bgAlphaRead = true;
    if (engine::Graphic* bg = FriendRowGraphicOf(Part("_rowBg"))) _selectedBgAlpha = bg->alpha();
  }
  InitImage(std::string(), PImageExWrapper::Of(Part("_timerIcon")), false);
  InitImage(std::string(), PImageExWrapper::Of(Part("_icon")), false);
  _actionIconUrl.clear();
  _clickAction = ClickAction::StartJoining;
}

void PFriendListLineElement::HandleStart() {
  AProceduralCollectionElement::HandleStart();
  // The button is bound once; what a press does is decided by _clickAction at that moment.
  BindPress(ProceduralButtonOf(this, "_button"), [this] { OnLinePressed(); });
  if (_staticData)
    SubscribeToData<OnlineFriendToPlayPtr>(_staticData->joiningToPlayerDataSource,
                                           [this](const OnlineFriendToPlayPtr& joining) { OnJoiningToPlayerChanged(joining); });
}

void PFriendListLineElement::OnDataElementChanged(const OnlineFriendToPlayPtr& friendToPlay) {
  _friend = friendToPlay;
  if (!friendToPlay) {
    ResetContent();
    return;
  }
  const ShortProfileReadOnly* card = friendToPlay->Profile();
  // A name is the player's own text: shown exactly as it is, never as markup.
  if (engine::SceneObject* object = Part("_nameWithIcons"))
    if (auto* text = object->FindComponent<engine::Text>()) text->SetText(card ? card->firstName() : std::string());
  // The icon is reset first so that it does not start from the previous friend when the row is
  // reused.
  if (Widgets::PlayerIcon* icon = playerIcon()) {
    icon->Reset();
    icon->Initialize(card);
  }
  // The row has a new friend while the join may not have changed, so the present value is read
  // here instead of waiting for the data source. Without static data or a storage the row is given
  // no joined friend.
  OnJoiningToPlayerChanged(_staticData && _storage
                               ? _storage->GetDataValue<OnlineFriendToPlayPtr>(_staticData->joiningToPlayerDataSource)
                               : OnlineFriendToPlayPtr());
}

void PFriendListLineElement::OnJoiningToPlayerChanged(const OnlineFriendToPlayPtr& joining) {
  if (!_staticData) return;
  // Compares the pointers, not the players: the data source has to publish the same object the
  // list holds for this row to count as the joined one.
  const bool thisOne = joining == _friend;
  if (engine::Graphic* bg = FriendRowGraphicOf(Part("_rowBg"))) {
    engine::Color c = bg->color();
    // Only the alpha changes, so the template's colour is kept: its own alpha on the joined row, 0
    // on the others.
    c.a = thisOne ? _selectedBgAlpha : 0.0f;
    bg->SetColor(c);
  }
  const PImageData* icon = nullptr;
  engine::Color iconBg = kFriendRowActiveBg;
  engine::Color name = engine::Color::white();
  const auto styled = [this](const std::string& styleName, engine::Color fallBack) {
    return _styles ? _styles->GetColor(styleName, fallBack) : fallBack;
  };
  // Three cases. The joined friend's row offers stop. With nobody being joined a row offers go.
  // While another friend is being joined the row takes the inactive colours and ignores presses:
  // if A is being joined, B's row has ClickAction::None until the data source is empty again.
  if (thisOne) {
    UpdateTimer(joining, true);
    icon = _staticData->stopIcon.get();
    iconBg = styled(_staticData->iconBgColorStop, kFriendRowStopBg);
    name = styled(_staticData->nameColorActive, engine::Color::white());
    _clickAction = ClickAction::StopJoining;
  } else {
    UpdateTimer(nullptr, false);
    icon = _staticData->goIcon.get();
    const bool someoneElse = joining != nullptr;
    iconBg = someoneElse ? styled(_staticData->iconBgColorInactive, kFriendRowInactiveBg)
                         : styled(_staticData->iconBgColorActive, kFriendRowActiveBg);
    name = someoneElse ? styled(_staticData->nameColorInactive, kFriendRowInactiveName)
                       : styled(_staticData->nameColorActive, engine::Color::white());
    _clickAction = someoneElse ? ClickAction::None : ClickAction::StartJoining;
  }
  _actionIconUrl = icon ? icon->imageUrl : std::string();
  InitImage(_actionIconUrl, PImageExWrapper::Of(Part("_icon")), false);
  if (engine::Graphic* g = FriendRowGraphicOf(Part("_iconBg"))) g->SetColor(iconBg);
  if (engine::Graphic* g = FriendRowGraphicOf(Part("_nameWithIcons"))) g->SetColor(name);
}

void PFriendListLineElement::UpdateTimer(const OnlineFriendToPlayPtr& friendToPlay, bool selected) {
  engine::SceneObject* parent = Part("_timerParent");
  // Hides the timer without stopping a routine that is already running; that one ends by itself
  // once its friend has no PlayAttemptStart.
  if (!friendToPlay || !selected) {
    if (parent) parent->SetActive(false);
    return;
  }
  InitImage(_staticData && _staticData->timerIcon ? _staticData->timerIcon->imageUrl : std::string(),
            PImageExWrapper::Of(Part("_timerIcon")), false);
  // A friend can be selected before the attempt has a start time; the timer stays hidden until it
  // has one.
  const bool waiting = friendToPlay->PlayAttemptStart.has_value();
  if (parent) parent->SetActive(waiting);
  // The handle check keeps this to one routine, however often the joining data changes during the
  // wait.
  if (waiting && _timerCoroutine.empty()) _timerCoroutine = StartRoutine(TimerRoutine());
  else if (!waiting) StopTimer();
}

engine::Routine PFriendListLineElement::TimerRoutine() {
  // The friend and the start are read again after each wait, so the loop follows a row that got
  // another friend and ends when the attempt does.
  while (_friend && _friend->PlayAttemptStart) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - *_friend->PlayAttemptStart);
    if (engine::SceneObject* object = Part("_timerText"))
      if (auto* text = object->FindComponent<engine::Text>()) text->SetText(ElapsedText(elapsed));
    co_await engine::WaitSeconds(_timerUpdateInterval);
  }
  // Clears its own handle on the way out; otherwise UpdateTimer would take the ended routine for a
  // running one and never start the next.
  _timerCoroutine = {};
}

void PFriendListLineElement::StopTimer() {
  if (!_timerCoroutine.empty()) StopRoutine(_timerCoroutine);
  _timerCoroutine = {};
}

// The room feature reads the friend from the source's profile side.
void PFriendListLineElement::StartJoiningPlayer() {
  // The source travels as const void*, so it must be exactly the pointer type the receiver casts
  // back to. The row has two bases, and a plain `this` could carry a different address than its
  // IShortProfileProvider part.
  if (_staticData) Raise(_staticData->startJoiningCallLine, static_cast<const IShortProfileProvider*>(this));
}

void PFriendListLineElement::StopJoiningPlayer() {
  if (_staticData) Raise(_staticData->stopJoiningCallLine, static_cast<const IShortProfileProvider*>(this));
}

void PFriendListLineElement::OnLinePressed() {
  if (_clickAction == ClickAction::StartJoining) StartJoiningPlayer();
  else if (_clickAction == ClickAction::StopJoining) StopJoiningPlayer();
}

void PFriendListLineElement::ResetContent() {
  if (engine::SceneObject* object = Part("_nameWithIcons"))
    if (auto* text = object->FindComponent<engine::Text>()) text->SetText(std::string());
  if (Widgets::PlayerIcon* icon = playerIcon()) icon->Reset();
  // Cleared together with the click action, so an empty row offers no profile and cannot start a
  // join.
  _friend = nullptr;
  _clickAction = ClickAction::None;
  StopTimer();
}

void PFriendListLineElement::Reset() {
  AProceduralCollectionElement::Reset();
  ResetContent();
}

}  // namespace Vorl::Procedural
