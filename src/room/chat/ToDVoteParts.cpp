/*
 * Draws a voting's buttons, counts down its time and turns a tap into a single vote. A button
 * hands its kind and screen place to the panel through onPressed; the panel first asks for
 * confirmation of a report, then locks the buttons, marks the chosen one and sends the vote, and
 * the products in the answer fly from that button. Both parts are reused: Initialize binds the
 * template's parts once, then calls Reset to drop what the last voting left. Callbacks that may
 * outlive the panel hold a weak reference to _life and do nothing once it has expired.
 */
#include "room/chat/ToDVoteParts.h"

#include <algorithm>

#include "core/utils/common/Resolution.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/ProductBasic.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/reactive/CoroutinesHost.h"
#include "games/room_games/ToDVoting.h"
#include "net/records/NameWithIconsData.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);

namespace {
// Integer division drops the rest, so nothing is rounded up: 1999 gives "1K" and 999999 gives
// "999K".
std::string ShortCount(int count) {
  if (count < 1000) return std::to_string(count);
  if (count < 1000000) return std::to_string(count / 1000) + "K";
  return std::to_string(count / 1000000) + "M";
}

void ToDVotePartsReplaceAll(std::string& text, const std::string& key, const std::string& value) {
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), key, value);
}

// Colours compare equal within a squared distance of 1e-10.
bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// What a vote shows until (or without) its picture.
const char* VoteGlyph(Config::ToDVoteTypeEnum id) {
  switch (id) {
    case Config::ToDVoteTypeEnum::REPORT: return "🚩";
    case Config::ToDVoteTypeEnum::DISLIKE: return "👎";
    case Config::ToDVoteTypeEnum::SMILE: return "😂";
    case Config::ToDVoteTypeEnum::LIKE: return "👍";
    case Config::ToDVoteTypeEnum::OK: return "👌";
    case Config::ToDVoteTypeEnum::COMPETITION_FIRE: return "🔥";
    case Config::ToDVoteTypeEnum::COMPETITION_LOL: return "🤣";
    case Config::ToDVoteTypeEnum::COMPETITION_OK: return "👌";
    case Config::ToDVoteTypeEnum::COMPETITION_VOMIT: return "🤢";
    default: return "";
  }
}

// Negative time shows as 0:00, and seconds under ten get a leading zero: 65 gives "1:05", 130
// gives "2:10".
std::string MinutesAndSeconds(int seconds) {
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
}  // namespace

// ---- One vote

void ToDVoteMessagePart::OnCreated() { Bind(); }

// The count handler holds a bare this, so the subscription has to end before the part does.
ToDVoteMessagePart::~ToDVoteMessagePart() {
  if (_countSubscription) _countSubscription->Dispose();
}

// A pooled copy runs its set-up before its own creation step: the parts are bound at first use.
void ToDVoteMessagePart::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Reset runs ahead of the null check, so a null vote leaves a blank, unlocked button. Reset also
// clears onPressed, so the owner has to set its handler after this call.
void ToDVoteMessagePart::Initialize(const std::shared_ptr<ToDVote>& vote, bool isSelected, bool isUpdatable) {
  Bind();
  Reset();
  if (!vote) return;
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  // Without a config or its vote info the url stays empty: no picture is loaded and the glyph is
  // shown instead.
  _imageUrl = config && config->voteInfo ? config->voteInfo->templateUrl : std::string();
  ToDVotePartsReplaceAll(_imageUrl, "{id}", std::to_string(static_cast<int>(vote->id)));
  ToDVotePartsReplaceAll(_imageUrl, "{resolution}", Utils::Resolution::currentName());
  if (_voteImage && !_imageUrl.empty()) _voteImage->Load(_imageUrl, 0.3f);
  id = vote->id;
  if (_voteGlyph) {
    _voteGlyph->SetText(VoteGlyph(id));
    _voteGlyph->sceneObject()->SetActive(_imageUrl.empty());
  }
  if (isUpdatable) {
    // Shown once by hand, so the first number doesn't depend on Subscribe reporting the current
    // value; later changes come through the handler.
    ShowCount(vote->count().value());
    _countSubscription = vote->count().Subscribe(RX::ReadOnlyReactiveProperty<int>::ChangeHandler([this](const int& value) { ShowCount(value); }));
  }
  if (isSelected) SetSelected();
}

// The number is stored even when the template has no count text. Zero or less hides the label.
void ToDVoteMessagePart::ShowCount(int value) {
  count = value;
  if (!_countText) return;
  _countText->SetText(ShortCount(value));
  _countText->sceneObject()->SetActive(value > 0);
}

void ToDVoteMessagePart::SetSelected() {
  _selected = true;
  if (_background) _background->SetColor(selectedBackground);
  if (_countText) _countText->SetColor(selectedText);
}

// The test goes by the background's colour, so a selected vote keeps its highlight when the row is
// locked. The lock itself is kept only in the button's interactable flag, which isLocked and
// OnVotePressed read.
void ToDVoteMessagePart::SetLocked() {
  if (_background && !SameColor(_background->color(), selectedBackground)) _background->SetColor(finishedBackground);
  if (_button) _button->SetInteractable(false);
}

// Brings the part back to an unlocked, unselected state for its next vote. The subscription is
// disposed as well as dropped, so the old vote can't write its count into a button that now shows
// another one.
void ToDVoteMessagePart::Reset() {
  if (_button) _button->SetInteractable(true);
  if (_background) _background->SetColor(defaultBackground);
  if (_countText) {
    _countText->SetColor(defaultText);
    _countText->SetText("");
    _countText->sceneObject()->SetActive(false);
  }
  if (_voteImage) _voteImage->Reset();
  onPressed = nullptr;
  if (_countSubscription) _countSubscription->Dispose();
  _countSubscription.reset();
  _imageUrl.clear();
  _selected = false;
  id = Config::ToDVoteTypeEnum::NONE;
  count = 0;
}

void ToDVoteMessagePart::OnVotePressed() {
  if (_button && !_button->interactable()) return;
  // A copy is called, so the running handler stays alive even if the call leads to Reset, which
  // clears onPressed.
  auto handler = onPressed;
  const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
  if (handler) handler(id, rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{});
}

bool ToDVoteMessagePart::isLocked() const { return _button && !_button->interactable(); }
bool ToDVoteMessagePart::isSelectedLook() const { return _selected; }
std::string ToDVoteMessagePart::countText() const { return _countText ? _countText->text() : std::string(); }
bool ToDVoteMessagePart::isCountShown() const { return _countText && _countText->sceneObject()->isActive(); }

// ---- The row

void ToDVotePanelMessagePart::OnCreated() { Bind(); }

// The voting is shared and may live on after the panel, so the panel's registration is taken off
// here.
ToDVotePanelMessagePart::~ToDVotePanelMessagePart() {
  if (_voting) _voting->onVotingCompleted.RemoveRegistration(_completedRegistration);
}

// Called from both OnCreated and Initialize; whichever comes first does the work.
void ToDVotePanelMessagePart::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _votesContainer = _templateVotesContainer;
  if (!_votesContainer) _votesContainer = sceneObject();
}

// Expects votes that are already initialised, as their own Initialize would wipe the handler and
// the lock set here. The pointers are kept until Reset, so they must be non-null and stay valid
// that long.
void ToDVotePanelMessagePart::Initialize(const std::shared_ptr<ToDVoting>& voting, const std::vector<ToDVoteMessagePart*>& votes,
                                         std::shared_ptr<ShortProfile> nameData, bool canVote) {
  Bind();
  Reset();
  _voting = voting;
  _votes = votes;
  _nameData = std::move(nameData);
  if (!_voting) return;
  std::weak_ptr<char> life = _life;
  _completedRegistration = _voting->onVotingCompleted.Add([this, life](const std::string&, const uint64_t&) {
    if (!life.expired()) SetVotesLocked();
  });
  const int leftTime = _voting->GetLeftTime();
  for (auto* vote : _votes) {
    vote->SetParent(_votesContainer);
    // The time is read once for the whole row, so the votes can't disagree. With 0 seconds left,
    // or without the right to vote, a vote is locked and gets no handler; with 1 second left and
    // the right to vote, it can be pressed.
    if (leftTime < 1 || !canVote) {
      vote->SetLocked();
    } else {
      vote->onPressed = [this, life](Config::ToDVoteTypeEnum id, engine::Rect rect) {
        if (!life.expired()) OnVotePressed(id, rect);
      };
    }
  }
  if (_timer) _timer->SetActive(leftTime > 0);
  if (leftTime > 0) _countDown = StartRoutine(CountDown());
}

// Asks the voting for the time on each pass instead of counting by itself, so a late wake-up
// doesn't make the text drift. Running out only hides the timer: the votes are locked by
// onVotingCompleted.
engine::Routine ToDVotePanelMessagePart::CountDown() {
  while (_voting && _voting->GetLeftTime() > 0) {
    if (_timerText) _timerText->SetText(MinutesAndSeconds(_voting->GetLeftTime()));
    co_await engine::WaitSeconds(1.0f);
  }
  if (_timer) _timer->SetActive(false);
  if (_timerText) _timerText->SetText("");
}

std::string ToDVotePanelMessagePart::timerText() const {
  return _timer && _timer->isActive() && _timerText ? _timerText->text() : std::string();
}

void ToDVotePanelMessagePart::SetVotesLocked() {
  for (auto* vote : _votes) vote->SetLocked();
}

void ToDVotePanelMessagePart::SetVoteSelected(Config::ToDVoteTypeEnum id) {
  for (auto* vote : _votes)
    if (vote->id == id) vote->SetSelected();
}

void ToDVotePanelMessagePart::OnVotePressed(Config::ToDVoteTypeEnum id, engine::Rect rect) {
  if (!_voting) return;
  if (id == Config::ToDVoteTypeEnum::REPORT) {
    // A report goes only once the player confirms it; a no changes nothing.
    std::shared_ptr<NameWithIconsData> name;
    if (_nameData) name = std::make_shared<NameWithIconsData>(_nameData->GetNameWithIconsData(IconSize::Small, 0));
    std::weak_ptr<char> life = _life;
    // Held weakly, so an open dialog doesn't keep the voting alive.
    std::weak_ptr<ToDVoting> asked = _voting;
    auto onYes = [this, life, asked, rect] {
      // The row may show another line's voting by then: the report is for the one it was asked on.
      if (life.expired() || !_voting || _voting != asked.lock()) return;
      SendReport(rect);
    };
    // Without an openers instance there is nobody to confirm, so the tap sends nothing and the
    // votes stay open.
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowToDVoteReportDialog(std::move(name), std::move(onYes));
    return;
  }
  SendChosenVote(id, rect);
}

void ToDVotePanelMessagePart::SendReport(engine::Rect rect) { SendChosenVote(Config::ToDVoteTypeEnum::REPORT, rect); }

void ToDVotePanelMessagePart::SendChosenVote(Config::ToDVoteTypeEnum id, engine::Rect rect) {
  if (!_voting) return;
  // Locked first: a second tap before the answer sends nothing.
  SetVotesLocked();
  // Comes after the lock: SetLocked paints the votes in the finished colour, and the chosen one
  // then gets the selected colour over it.
  SetVoteSelected(id);
  std::weak_ptr<char> life = _life;
  // The answer may arrive after the panel is gone, so _life is checked before this is touched.
  _voting->SendVote(id, STAT_PLC, [this, life, rect](const std::shared_ptr<std::vector<ProductBasic>>& products) {
    if (!life.expired()) OnVoteSuccess(products, rect);
  });
}

void ToDVotePanelMessagePart::OnVoteSuccess(const std::shared_ptr<std::vector<ProductBasic>>& products, engine::Rect) {
  if (!products || products->empty()) return;
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if (!animator) return;
  // The rewards fly from the vote the player gave.
  engine::RectTransform* from = nullptr;
  for (auto* vote : _votes)
    if (vote && vote->isSelectedLook()) from = engine::RectTransform::Of(vote->sceneObject());
  // With no vote marked as selected, the rewards start from the middle ground of the row: its
  // container, or else the panel itself.
  if (!from) from = engine::RectTransform::Of(_votesContainer ? _votesContainer : sceneObject());
  for (const ProductBasic& product : *products)
    if (product.count > 0) animator->Animate(product.id, from, static_cast<int64_t>(product.count), nullptr);
  // Products with a count of 0 or less are skipped, so there may be nothing to fly; an earlier
  // flight is then left running.
  if (animator->collectedSequences() == 0) return;
  // The earlier flight is stopped before its handle is overwritten, since Reset could no longer
  // reach it afterwards.
  if (!_flyRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_flyRoutine);
  _flyRoutine = animator->Flush(nullptr, nullptr);
  ++flightsPlayed;
  Logg::Log("[ToDVotePanel] The vote's rewards fly to the balance");
}

void ToDVotePanelMessagePart::Reset() {
  StopRoutine(_countDown);
  _countDown = {};
  // The flight runs on the shared host: stopped there, not on this part.
  if (!_flyRoutine.empty()) Merovint::Utils::CoroutinesHost::StopCoroutine(_flyRoutine);
  _flyRoutine = {};
  // Taken off while _voting still points to the voting the registration was made on, so it must
  // come before the pointer is dropped.
  if (_voting) _voting->onVotingCompleted.RemoveRegistration(_completedRegistration);
  _completedRegistration = 0;
  _voting.reset();
  // Only the pointers are dropped; the votes themselves are not reset here.
  _votes.clear();
  _nameData.reset();
  if (_timer) _timer->SetActive(false);
}

// The lambda runs while the program initialises its globals and registers both parts under these
// names; the constant exists to trigger it.
[[maybe_unused]] const bool kToDVotePartsRegistered = [] {
  engine::ComponentRegistry::Register<ToDVoteMessagePart>("ToDVoteMessagePart");
  engine::ComponentRegistry::Register<ToDVotePanelMessagePart>("ToDVotePanelMessagePart");
  return true;
}();

}  // namespace Vorl
