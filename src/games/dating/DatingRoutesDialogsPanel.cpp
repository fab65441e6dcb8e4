/*
 * Connects the dialog player's callbacks to the views: the player decides on lines, points and
 * rewards, and the panel draws them and passes taps back. Bind must come before Initialize, which
 * already uses the bound parts and then starts the player. Each new line passes through
 * ShowCurrentLine, which hides every line view before filling the one that fits the speaker.
 * Flying graphics come from a pool shared by answer points and bar rewards. Work that finishes
 * later holds a weak reference to _flightsLife, so that replacing it in Clear, or destroying the
 * panel, turns late callbacks away from the panel.
 */
#include "games/dating/DatingRoutesDialogsPanel.h"

#include <algorithm>
#include <cctype>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "net/records/ClansDatingEventsRecords.h"
#include "platform/DebugConsole.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesViewPool.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace Vorl {

namespace {

// The character's face for an animation of her picture (there is no skeleton art: a face says it).
const char* DialogsPanelEmotionFace(std::string name) {
  // The name is taken by value, so lowering its case leaves the caller's string alone. The
  // unsigned char matters because tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static const std::pair<const char*, const char*> kFaces[] = {{"angry", "😠"}, {"blink", "😌"}, {"blush", "😳"}, {"happiness", "😄"},
                                                               {"happy", "😄"}, {"mocking", "😏"}, {"sad", "😢"}, {"smile", "😊"},
                                                               {"wink", "😉"}};
  for (const auto& [key, face] : kFaces)
    if (name == key) return face;
  // "Idle" has no entry, so the face disappears between blinks, as it does for an unknown name.
  return "";
}

}  // namespace

void DatingRoutesDialogsPanel::Bind(const Parts& parts) {
  _parts = parts;
  for (int i = 0; i < kLineKinds; ++i) _lines[i].Bind(parts.lines[i], parts.answerPrefab);
  // The picture gets a pointer to this panel's own emotion player, so stopping _emotions here also
  // stops what the picture started on it.
  _girlPanel.Bind(parts.girlPanelContainer, parts.girlsPrefabs, &_emotions);
  _progressBar.Bind(parts.progressBar);
  // Without an indicator this stays null, and both kinds of flight take their path without
  // animation.
  _progressBarIndicator = _progressBar.indicator() ? engine::RectTransform::Of(_progressBar.indicator()) : nullptr;
  _productsRewardAppearPanel = parts.productsRewardAppearPanel;
}

void DatingRoutesDialogsPanel::SetActive(bool value) { DatingRoutesPartActive(_parts.root, value); }

bool DatingRoutesDialogsPanel::shown() const { return _parts.root && _parts.root->isActive(); }

void DatingRoutesDialogsPanel::Initialize(DatingRoutesController* datingRoutesController, IAdverts* adverts,
                                          std::function<void(InternalLinkType)> onOpenInternalLink, std::function<void()> onDialogHide) {
  _datingRoutesController = datingRoutesController;
  _player.SetAdverts(adverts);
  // The callbacks are set before the player's Initialize, so whatever it reports while starting
  // already reaches the panel.
  _player.onLineShown = [this] { ShowCurrentLine(); };
  _player.onPointsFlying = [this](const DatingRoutesFlyingPoints& flight) {
    if (!_parts.flirtPointsText) return;
    int64_t points = 0;
    // Shares of 4, 3 and 3 show as "+10"; a total of zero or less empties the text.
    for (int32_t p : flight.pointsPerGraphic) points += p;
    _parts.flirtPointsText->SetText(points > 0 ? "+" + std::to_string(points) : std::string());
  };
  _player.flyPoints = [this](const DatingRoutesFlyingPoints& flight, int answerIndex, const DatingRoutesDialogPlayer::Landing& land) {
    return StartFlirtPointsAnimation(flight, answerIndex, land);
  };
  if (_productsRewardAppearPanel) _productsRewardAppearPanel->SetText({});
  // Makes the next ShowBarPoints set the bar up afresh, even if the new dialog has the same
  // maximum as the last one.
  _barShown = false;
  _progressBar.SetActive(false);
  _player.onBarPoints = [this](int32_t points, int32_t max) { ShowBarPoints(points, max); };
  _player.onBarReward = [this](const std::vector<ProductBasic>& rewards) { ReceiveProgressBarRewardLocal(rewards); };
  _player.Initialize(datingRoutesController, std::move(onOpenInternalLink), std::move(onDialogHide));
  RegisterDebugCommands();
}

DatingRoutesDialogsPanel::~DatingRoutesDialogsPanel() {
  // The debug commands capture this panel, so they must go with it even when Clear was not called
  // first.
  platform::DebugConsole::UnregisterAll(this);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_rewardDebug);
}

void DatingRoutesDialogsPanel::RegisterDebugCommands() {
#ifndef NDEBUG
  platform::DebugConsole::Register(this, "DatingSetLastLine", "Dating routes: the dialog's last line",
                                   [this](const std::string&) { _player.SetLastLine(); });
  platform::DebugConsole::Register(this, "DatingProgressBarRewardDebug", "Dating routes: the bar's reward in 2 s",
                                   [this](const std::string&) { ProgressBarRewardDebug(); });
#endif
}

void DatingRoutesDialogsPanel::ProgressBarRewardDebug() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_rewardDebug);
  _rewardDebug = Merovint::Utils::CoroutinesHost::StartCoroutine(ProgressBarRewardDebugLater(_flightsLife));
}

engine::Routine DatingRoutesDialogsPanel::ProgressBarRewardDebugLater(std::weak_ptr<char> life) {
  co_await engine::WaitSeconds(2);
  // The life test comes first: once it has expired the panel may be destroyed, and its members
  // must not be read.
  if (!life.expired() && _datingRoutesController) _datingRoutesController->OnProgressBarRewards(Network::Events::DatingRoutesProgressBarReward{});
}

// The panel itself lives on and can be initialized again. Replacing _flightsLife releases its only
// strong reference, so every weak copy taken earlier expires at once, while flights begun
// afterwards use the new one.
void DatingRoutesDialogsPanel::Clear() {
  platform::DebugConsole::UnregisterAll(this);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_rewardDebug);
  _rewardDebug = {};
  _emotions.Stop();
  // Flights still under way land nothing on a panel that has gone.
  _flightsLife = std::make_shared<char>(0);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_rewardHide);
  _rewardHide = {};
  _progressBar.Clear();
  _girlPanel.Clear();
  _player.Clear();
}

void DatingRoutesDialogsPanel::HideGirlsElements() {
  _emotions.Stop();
  _girlPanel.SetActive(false);
  if (_parts.girlEmotion) _parts.girlEmotion->SetText({});
}

void DatingRoutesDialogsPanel::UpdateCounter() {
  if (_parts.counter) _parts.counter->SetText(_player.counterText());
}

void DatingRoutesDialogsPanel::ShowTutorialPanel(bool shown) {
  DatingRoutesPartActive(_parts.tutorialPanel, shown);
  if (shown) _girlPanel.SetActive(false);
}

void DatingRoutesDialogsPanel::ShowCurrentLine() {
  const Config::DatingRoutesLine* line = _player.currentLine();
  // Set only when empty, so a handler installed from outside through emotions() is kept.
  if (!_emotions.onAnimation)
    _emotions.onAnimation = [this](const std::string& name) {
      if (_parts.girlEmotion) _parts.girlEmotion->SetText(DialogsPanelEmotionFace(name));
    };
  UpdateCounter();
  if (_parts.flirtPointsText) _parts.flirtPointsText->SetText({});
  // Every view is emptied, not just the last one used: StartFlirtPointsAnimation looks for an
  // answer by index across all views, and a leftover answer with the same index could become the
  // start of a flight.
  for (auto& view : _lines) {
    view.RemoveAllAnswers();
    view.SetActive(false);
  }
  const bool tutorial = line && _player.tutorialShown();
  ShowTutorialPanel(tutorial);
  if (!line || tutorial) return;
  // The coins show while some answer of the line costs coins.
  const bool coinPrice = std::any_of(line->answers.begin(), line->answers.end(), [](const Config::DatingRoutesAnswer& a) {
    return a.paidInfo && a.paidInfo->price && a.paidInfo->price->id == ProductType::Coins;
  });
  if (coinPrice && onCoinsNeeded) onCoinsNeeded();
  // Any speaker not named below is drawn as the girl's line.
  LineKind kind = girlLine;
  switch (_player.speaker()) {
    case DatingRoutesDialogPlayer::Speaker::player: kind = userLine; break;
    case DatingRoutesDialogPlayer::Speaker::narrator: kind = narratorLine; break;
    case DatingRoutesDialogPlayer::Speaker::opponent: kind = opponentLine; break;
    default: break;
  }
  if (kind == userLine || kind == narratorLine) {
    _girlPanel.SetActive(false);
  } else {
    _girlPanel.SetActive(true);
    // The picture is chosen in order: the opponent's own, then the line's override, then the
    // current dialog's. With none of these nothing is loaded. The opponent case relies on the
    // player reporting that speaker only for a line that has an opponent.
    if (kind == opponentLine) {
      _girlPanel.LoadPrefabById(line->opponent->prefabId, line->opponent->spriteId, true, line->emotion.get());
    } else if (!line->overridePrefabId.empty()) {
      _girlPanel.LoadPrefabById(line->overridePrefabId, line->overrideSpriteId, false, line->emotion.get());
    } else if (const Config::DatingRoutesDialog* dialog = _datingRoutesController ? _datingRoutesController->GetCurrentDialog() : nullptr) {
      _girlPanel.LoadPrefabById(dialog->prefabId, dialog->spriteId, false, line->emotion.get());
    }
  }
  _lines[kind].Initialize(
      _player.lineText(), _player.speakerName(), line->answers,
      [this](const Config::DatingRoutesAnswer& answer) { return _player.answerText(answer); },
      [this](int index, DatingRoutesAnswerView& view) { OnAnswerSelected(index, view); });
}

void DatingRoutesDialogsPanel::OnAnswerSelected(int index, DatingRoutesAnswerView& answerView) {
  const Config::DatingRoutesLine* line = _player.currentLine();
  if (!line || index < 0 || static_cast<size_t>(index) >= line->answers.size()) return;
  // Read before the player handles the tap, because that may move it to another line. The colour
  // is applied only if the dialog went on.
  const std::string color = _player.AnswerColor(line->answers[static_cast<size_t>(index)]);
  if (_player.OnAnswerSelected(index) != DatingRoutesDialogPlayer::Choice::went_on) return;
  SetColorAnswered(color, answerView);
}

void DatingRoutesDialogsPanel::SetColorAnswered(const std::string& color, DatingRoutesAnswerView& answerView) {
  // Coloured by its rank only while the bar takes the points.
  if (!_player.isAnimatedAnswers()) return;
  // Answer views of another kind are left as they are, and a colour that does not parse becomes
  // white.
  if (auto* colored = dynamic_cast<DatingRoutesAnswerColoredView*>(&answerView))
    colored->SetColor(engine::Color::ParseHtml(color).value_or(engine::Color::white()));
}

void DatingRoutesDialogsPanel::ShowBarPoints(int32_t points, int32_t max) {
  // With the bar at 10 of 50, a call with (15, 50) animates a gain of 5, (8, 50) sets 8 directly,
  // and (15, 80) sets the whole bar up again for the new maximum.
  if (!_barShown || _progressBar.maxPoints() != max) {
    _barShown = true;
    const auto record = _datingRoutesController ? _datingRoutesController->config() : nullptr;
    const ProductBasic reward = record && record->progressBar && !record->progressBar->rewards.empty() ? record->progressBar->rewards.front()
                                                                                                       : ProductBasic{};
    _progressBar.Initialize(max, points, reward);
    return;
  }
  if (points > _progressBar.currentPoints()) _progressBar.IncrementFlirtPoints(points - _progressBar.currentPoints(), true);
  else if (points != _progressBar.currentPoints()) _progressBar.SetFlirtPoints(points);
}

engine::Text* DatingRoutesDialogsPanel::GetGraphicFlyingItem(const std::string& markup) {
  engine::Text* graphic = nullptr;
  if (!_flyingGraphicItemsPool.empty()) {
    graphic = _flyingGraphicItemsPool.back();
    _flyingGraphicItemsPool.pop_back();
  } else {
    engine::SceneObject* copy = _parts.graphicFlyingItemPrefab && _parts.flyingItemContent
                                    ? engine::Instantiate(_parts.graphicFlyingItemPrefab, _parts.flyingItemContent)
                                    : nullptr;
    graphic = copy ? copy->FindComponent<engine::Text>() : nullptr;
  }
  // Null means no template, no parent, or a template without a Text; callers must handle it.
  if (!graphic) return nullptr;
  graphic->SetMarkup(engine::Markup(markup));
  graphic->sceneObject()->SetActive(true);
  return graphic;
}

void DatingRoutesDialogsPanel::HideFlyingItem(engine::Text* item) {
  item->sceneObject()->SetActive(false);
  _flyingGraphicItemsPool.push_back(item);
}

bool DatingRoutesDialogsPanel::StartFlirtPointsAnimation(const DatingRoutesFlyingPoints& flight, int answerIndex,
                                                         const DatingRoutesDialogPlayer::Landing& land) {
  auto* animator = Widgets::FlyingItemsAnimator::instance();
  engine::RectTransform* to = _progressBarIndicator;
  engine::RectTransform* from = nullptr;
  // The flight starts at the coloured answer view whose index matches the tapped one.
  for (auto& view : _lines)
    for (DatingRoutesAnswerColoredView* answer : view.answerViews())
      if (answer->answerIndex() == answerIndex) from = answer->beginAnimationRect();
  // Nothing to fly with or to: the player lands the points by itself.
  if (!animator || !to || !from) return false;
  std::vector<engine::Text*> graphics;
  // All graphics are gathered before any takes off. If the third of three is missing, the first
  // two go back to the pool and false is returned with nothing landed, so the player can land the
  // whole sum without counting a share twice.
  for (int32_t i = 0; i < flight.graphics; ++i) {
    engine::Text* graphic = GetGraphicFlyingItem("💗");
    if (!graphic) {
      for (engine::Text* g : graphics) HideFlyingItem(g);
      return false;
    }
    graphics.push_back(graphic);
  }
  for (size_t i = 0; i < graphics.size(); ++i) {
    // pointsPerGraphic must hold at least as many entries as there are graphics. Shares of 4, 3
    // and 3 call land three times, once per graphic.
    const int32_t share = flight.pointsPerGraphic[i];
    FlyGraphic(*animator, graphics[i], from, to, [land, share] { land(share); });
  }
  return true;
}

void DatingRoutesDialogsPanel::FlyGraphic(Widgets::FlyingItemsAnimator& animator, engine::Text* graphic, engine::RectTransform* from,
                                          engine::RectTransform* to, std::function<void()> landed) {
  std::weak_ptr<char> life = _flightsLife;
  // The graphic may be destroyed while the animator still runs, so the alpha callback looks it up
  // each time.
  auto weakGraphic = graphic->weak<engine::Text>();
  animator.Animate(
      "product", graphic, from, to,
      [weakGraphic](float alpha) {
        if (engine::Text* g = weakGraphic.get()) g->SetAlpha(alpha);
      },
      [this, life](engine::Graphic* g) {
        auto* text = dynamic_cast<engine::Text*>(g);
        if (!text) return;
        // After Clear or destruction the graphic is only hidden, since returning it to the pool
        // would touch a panel that may no longer exist.
        if (life.expired()) text->sceneObject()->SetActive(false);
        else HideFlyingItem(text);
      },
      nullptr, std::move(landed));
}

void DatingRoutesDialogsPanel::ReceiveProgressBarRewardLocal(const std::vector<ProductBasic>& rewards) {
  // Only shown here: the server's reward event credits them. "+50 ×3".
  std::string shown;
  for (const ProductBasic& product : rewards) {
    if (product.count == 0) continue;
    if (!shown.empty()) shown += "  ";
    shown += "+" + std::to_string(product.count) + " \u00d7" + std::to_string(itemCountAnimation);
  }
  auto* animator = Widgets::FlyingItemsAnimator::instance();
  engine::RectTransform* from = _progressBarIndicator;
  engine::RectTransform* to = _parts.coinsPanel ? engine::RectTransform::Of(_parts.coinsPanel) : nullptr;
  std::weak_ptr<char> life = _flightsLife;
  auto show = [this, life, shown] {
    if (!life.expired()) OnProgressBarRewardLocalAnimationCompleted(shown);
  };
  // Shared by all landing callbacks, which outlive this call. Two products with three copies each
  // count up to 6, and the sixth landing shows the text.
  auto left = std::make_shared<int>(0);
  if (animator && from && to) {
    for (const ProductBasic& product : rewards) {
      if (product.count == 0) continue;
      for (int copy = 0; copy < itemCountAnimation; ++copy) {
        engine::Text* graphic = GetGraphicFlyingItem(product.id == ProductType::Coins ? ":coins:" : "🎁");
        // Copies already in the air still count, so the text waits for them.
        if (!graphic) break;
        ++*left;
        FlyGraphic(*animator, graphic, from, to, [left, show] {
          if (--*left == 0) show();
        });
      }
    }
  }
  // Nothing took off, so the rewards show at once.
  if (*left == 0) show();
}

void DatingRoutesDialogsPanel::OnProgressBarRewardLocalAnimationCompleted(const std::string& shown) {
  if (_productsRewardAppearPanel) _productsRewardAppearPanel->SetText(shown);
  // Restarts the wait: a second reward 2 s after the first stays for its own full 3 s.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_rewardHide);
  _rewardHide = Merovint::Utils::CoroutinesHost::StartCoroutine(HideRewardLater());
}

engine::Routine DatingRoutesDialogsPanel::HideRewardLater() {
  std::weak_ptr<char> life = _flightsLife;
  co_await engine::WaitSeconds(3);
  if (!life.expired() && _productsRewardAppearPanel) _productsRewardAppearPanel->SetText({});
}

void DatingRoutesDialogsPanel::ShowSample(const Config::DatingRoutesConfig& record) {
  // A record without a first location, girl, dialog and line leaves the panel untouched.
  if (record.locations.empty() || record.locations.front().girls.empty()) return;
  const Config::DatingRoutesGirl& girl = record.locations.front().girls.front();
  if (girl.dialogs.empty() || girl.dialogs.front().lines.empty()) return;
  const Config::DatingRoutesDialog& dialog = girl.dialogs.front();
  const Config::DatingRoutesLine& line = dialog.lines.front();
  SetActive(true);
  if (_parts.counter) _parts.counter->SetText("2/5");
  _girlPanel.SetActive(true);
  _girlPanel.LoadPrefabById(dialog.prefabId, dialog.spriteId, false, nullptr);
  if (record.progressBar) {
    const ProductBasic reward = record.progressBar->rewards.empty() ? ProductBasic{} : record.progressBar->rewards.front();
    _progressBar.Initialize(record.progressBar->pointsCount, record.progressBar->currentPoints, reward);
  }
  // Fills the view straight from the record, bypassing the player, and passes no tap handler.
  _lines[girlLine].Initialize(
      DatingRoutesTextWithName(line.text, "Alex"), girl.name, line.answers,
      [](const Config::DatingRoutesAnswer& answer) { return DatingRoutesTextWithName(answer.text, "Alex"); }, nullptr);
}

void DatingRoutesDialogsPanel::ShowSampleTutorial(const Config::DatingRoutesConfig& record) {
  ShowSample(record);
  // The sample's counter and bar stay, while its line gives way to the tutorial, which also hides
  // the picture.
  for (auto& view : _lines) view.SetActive(false);
  ShowTutorialPanel(true);
}

std::string DatingRoutesDialogsPanel::lineText() const {
  for (const auto& view : _lines)
    if (view.active()) return view.shownText();
  return {};
}

}  // namespace Vorl
