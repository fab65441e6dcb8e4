#include "app/shell/JourneyPlayer.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/utils/log/Logg.h"
#include "engine/device/Log.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/net/Reachability.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "platform/BackKey.h"
#include "platform/GalleryPicker.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ScreenContracts.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/WebPage.h"

namespace Vorl::Journeys {
namespace {

constexpr int kDragFrames = 12;
// The frames from a screen's or dialog's appearing on that may take longer, and how much longer.
constexpr int kTransitionFrames = 1;
// A standing tap waits this long before it presses again: its part may take a moment to go.
constexpr float kWheneverQuiet = 1.0f;
constexpr size_t kShownTextsInReport = 24;
// The longest a screenshot waits for dialogs to finish coming in or going.
constexpr float kPictureSettleSeconds = 1.0f;
constexpr const char* kLastStepPicture = "last-step";
constexpr const char* kKnownErrorsFile = "known-errors.txt";
constexpr size_t kErrorLinesInReport = 5;

double MainThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

UI::UIManager* Manager() { return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr; }

UI::LoadingScreen* Loading() { return UI::LoadingScreen::hasInstance() ? UI::LoadingScreen::instance() : nullptr; }

// The loading cover is up (it is loading what comes next).
bool LoadingCovers() {
  auto* loading = Loading();
  return loading && loading->visible();
}

// The loading cover shows, fading out included: a tap while it fades lands on it, and a picture
// shows it over the screen.
bool LoadingShows() {
  auto* loading = Loading();
  return loading && (loading->visible() || loading->sceneObject()->isActiveInTree());
}

std::string CurrentScreen() {
  auto* manager = Manager();
  auto* screen = manager ? manager->currentScreen() : nullptr;
  return screen ? screen->name() : std::string();
}

std::vector<std::string> ShownDialogs() {
  std::vector<std::string> names;
  if (auto* manager = Manager())
    for (UI::IDialogViewModel* dialog : manager->visibleDialogs())
      if (dialog)
        if (UI::UiTypePtr type = UI::UiTypes::Find(typeid(*dialog))) names.push_back(type->name());
  return names;
}

// Whether a dialog of that type is up as a player sees it: its show has run (the model filled
// it), its view is on and its panel has come in.
bool DialogShowEnded(const std::string& name) {
  auto* manager = Manager();
  if (!manager) return false;
  const auto loading = manager->loadingDialogs();
  for (UI::IDialogViewModel* dialog : manager->visibleDialogs()) {
    UI::UiTypePtr type = dialog ? UI::UiTypes::Find(typeid(*dialog)) : nullptr;
    if (!type || type->name() != name || std::find(loading.begin(), loading.end(), dialog) != loading.end()) continue;
    UI::IDialogView* view = dialog->view();
    if (view && view->sceneObject() && view->sceneObject()->isActiveInTree() && engine::UiProbe::IsSettled(view->sceneObject()))
      return true;
  }
  return false;
}

// Whether no dialog is in the middle of its show or hide animation.
bool DialogsSettled() {
  auto* manager = Manager();
  engine::SceneObject* dialogs = manager ? manager->dialogsContainer() : nullptr;
  return !dialogs || !dialogs->isActiveInTree() || engine::UiProbe::IsSettled(dialogs);
}

// The dialog the back key closes now: the newest one shown (the dialogs' framework closes the last
// it showed). Empty when none shows or the newest has no type a journey can name.
std::string NewestDialog() {
  auto* manager = Manager();
  if (!manager) return {};
  const auto visible = manager->visibleDialogs();
  if (visible.empty() || !visible.back()) return {};
  const UI::IDialogViewModel* newest = visible.back();
  UI::UiTypePtr type = UI::UiTypes::Find(typeid(*newest));
  return type ? type->name() : std::string();
}

// A dialog is on its way: a show under way, one still opening (listed as visible, but a back key
// now is used up without closing it), or a queued one that the queue opens next.
bool JourneyDialogsArriving() {
  auto* manager = Manager();
  if (!manager) return false;
  if (manager->isShowingDialog() || !manager->loadingDialogs().empty()) return true;
  if (manager->queuedDialogs().empty()) return false;
  return !manager->queueHeld();
}

std::vector<const void*> JourneyVisibleDialogModels() {
  std::vector<const void*> models;
  if (auto* manager = Manager())
    for (UI::IDialogViewModel* dialog : manager->visibleDialogs()) models.push_back(dialog);
  return models;
}

std::optional<engine::Vector2> TapPointOf(const Target& target) {
  return target.isText ? engine::UiProbe::TapPointOfText(target.value) : engine::UiProbe::TapPointOfObject(target.value);
}

bool IsShown(const Target& target) {
  return target.isText ? engine::UiProbe::IsTextShown(target.value) : engine::UiProbe::IsObjectShown(target.value);
}

std::string Describe(const Target& target) { return target.isText ? "\"" + target.value + "\"" : target.value; }

std::string Joined(const std::vector<std::string>& items, size_t most) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < most; ++i) out += (i ? ", " : "") + items[i];
  if (items.size() > most) out += ", …";
  return out.empty() ? "none" : out;
}

// What the window shows, for a failure's line in the log.
std::string Situation() {
  std::string screen = CurrentScreen();
  if (LoadingCovers()) screen += " (under the loading screen)";
  return "screen " + (screen.empty() ? std::string("none") : screen) + ", dialogs " + Joined(ShownDialogs(), 8) +
         ", texts " + Joined(engine::UiProbe::ShownTexts(), kShownTextsInReport);
}

}  // namespace

JourneyPlayer* JourneyPlayer::Start(const std::string& scriptPath, const std::string& outputFolder) {
  auto* object = engine::SceneObject::Create("Journey");
  object->keepAcrossLoads = true;
  auto* player = object->MakeComponent<JourneyPlayer>();
  player->Load(scriptPath, outputFolder);
  return player;
}

void JourneyPlayer::OnCreated() {
  if (const char* limit = std::getenv("VORL_JOURNEY_FRAME_LIMIT_MS"); limit && std::atoi(limit) > 0)
    _limits = FrameLimits::ForFrame(std::atoi(limit) / 1000.0);
  // The waits' time-outs are set from the plain build's times; a build that runs slower by design
  // (the sanitizers') stretches them alike.
  if (const char* scale = std::getenv("VORL_JOURNEY_WAIT_SCALE"); scale && std::atof(scale) >= 1) _waitScale = std::atof(scale);
  auto mutex = _logMutex;
  auto lines = _logLines;
  auto errors = _errorLines;
  auto known = _knownErrors;
  _logListener = engine::Log::AddListener([mutex, lines, errors, known](engine::LogLevel level, const std::string& line) {
    if (line.rfind("[Journey]", 0) == 0) return;
    std::lock_guard lock(*mutex);
    lines->push_back(line);
    if (level >= engine::LogLevel::Error && !known->Allows(line)) errors->push_back(line);
  });
  auto warnings = _qmlWarnings;
  engine::Ui::SetQmlWarningHandler([warnings](const std::string& warning) { warnings->push_back(warning); });
}

void JourneyPlayer::OnDestroying() {
  if (_watchedManager && Manager() == _watchedManager) _watchedManager->onScreenRequested.RemoveRegistration(_screenWatch);
  engine::Log::RemoveListener(_logListener);
  engine::Ui::SetQmlWarningHandler({});
}

void JourneyPlayer::Load(const std::string& scriptPath, const std::string& outputFolder) {
  _folder = outputFolder.empty() ? std::string(".") : outputFolder;
  _scriptFolder = std::filesystem::path(scriptPath).parent_path().string();
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    Logg::LogError("[Journey] Cannot read the journey " + scriptPath);
    _unreadable = true;
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  _script = ParseScript(text.str());
  if (!_script.error.empty()) {
    Logg::LogError("[Journey] " + scriptPath + ", " + _script.error);
    _unreadable = true;
    return;
  }
  // The error lines that do not fail a journey lie beside the journeys.
  const auto knownPath = std::filesystem::path(_scriptFolder) / kKnownErrorsFile;
  if (std::ifstream list(knownPath, std::ios::binary); list) {
    std::stringstream listed;
    listed << list.rdbuf();
    KnownErrors known = ParseKnownErrors(listed.str());
    if (!known.error.empty()) {
      Logg::LogError("[Journey] " + knownPath.string() + ", " + known.error);
      _unreadable = true;
      return;
    }
    std::lock_guard lock(*_logMutex);
    *_knownErrors = std::move(known);
  }
  Logg::Log("[Journey] Playing " + scriptPath + ": " + std::to_string(_script.steps.size()) + " steps");
  ResumeAfterRestart();
}

std::string JourneyPlayer::RestartNotePath() const { return (std::filesystem::path(_folder) / kRestartNote).string(); }

void JourneyPlayer::Restart() {
  // The note says where the started-again app goes on; the launcher starts it while it finds one.
  std::ofstream note(RestartNotePath(), std::ios::trunc);
  note << (_next + 1);
  // The rules' counts go on in the started-again app: a bound holds for the whole journey.
  for (const Whenever& rule : _whenever) note << ' ' << rule.tally.fired;
  if (!note.flush()) return Fail("the restart note " + RestartNotePath() + " could not be written");
  Logg::Log("[Journey] Restarting the app after step " + std::to_string(_next + 1));
  ++_next;
  Finish(kRestartExitCode);
}

void JourneyPlayer::ResumeAfterRestart() {
  std::ifstream in(RestartNotePath());
  if (!in) return;
  size_t resume = 0;
  in >> resume;
  std::vector<int> fired;
  for (int times = 0; in >> times;) fired.push_back(times);
  in.close();
  std::error_code ec;
  std::filesystem::remove(RestartNotePath(), ec);
  if (resume == 0 || resume > _script.steps.size()) {
    Logg::LogError("[Journey] The restart note names no step of this journey");
    _unreadable = true;
    return;
  }
  // The rules set before the restart hold again; the other steps were played.
  for (size_t i = 0; i < resume; ++i)
    if (_script.steps[i].kind == StepKind::Whenever || _script.steps[i].kind == StepKind::WheneverOff) Play(_script.steps[i]);
  for (size_t i = 0; i < _whenever.size() && i < fired.size(); ++i) _whenever[i].tally.fired = fired[i];
  _next = resume;
  Logg::Log("[Journey] Going on after the restart at step " + std::to_string(resume + 1));
}

void JourneyPlayer::Update() {
  if (_finished) return;
  // The loop only runs from the first frame on: an exit asked for before it would be lost.
  if (_unreadable) return Finish(2);
  NoteWhatShows();
  WatchBackPress();
  CheckFrameTime();
  if (!_qmlWarnings->empty()) return Fail("a QML warning: " + _qmlWarnings->front());
  if (_finished) return;
  if (_next >= _script.steps.size()) {
    if (FailOnErrorLines()) return;
    Logg::Log("[Journey] Passed: " + std::to_string(_script.steps.size()) + " steps, the longest frame " +
              std::to_string(static_cast<int>(_longestFrame * 1000)) + " ms of the main thread");
    return Finish(0);
  }
  const Step& step = _script.steps[_next];
  if (!_stepBegun) BeginStep(step);
  RunWhenever();
  if (Play(step)) {
    // How long a wait took, so its time-out can be set from what it takes.
    if (step.kind != StepKind::Pause && Now() - _stepStarted >= 1)
      Logg::Log("[Journey] Step " + std::to_string(_next + 1) + " (line " + std::to_string(step.line) + ") took " +
                std::to_string(static_cast<int>(Now() - _stepStarted)) + " of " + std::to_string(static_cast<int>(step.seconds)) + " s");
    ++_next;
    _stepBegun = false;
    return;
  }
  if (!_finished && step.kind != StepKind::Pause && Now() - _stepStarted > step.seconds * _waitScale) {
    switch (step.kind) {
      case StepKind::HoldUntilGone:
        if (_dragFrame >= 0)
          return Fail("still shown after " + std::to_string(static_cast<int>(step.seconds * _waitScale)) + " s: " +
                      Describe(step.targets[1]));
        [[fallthrough]];
      case StepKind::Tap:
      case StepKind::Drag:
      case StepKind::Hold:
        return Fail("nothing to tap: " + Describe(step.targets.front()));
      case StepKind::Type:
      case StepKind::Erase:
        return Fail("no text field has the keyboard");
      case StepKind::WaitCountdownRanOn:
        return Fail("the countdown reads " + (_lastCountdown ? std::to_string(*_lastCountdown) + " s" : std::string("nothing")) +
                    ", where the one noted " + std::to_string(static_cast<int>(Now() - _notedAt)) + " s ago at " +
                    std::to_string(*_notedCountdown) + " s would read " +
                    std::to_string(static_cast<int>(static_cast<float>(*_notedCountdown) - (Now() - _notedAt))) + " s");
      default:
        return Fail("gave up waiting after " + std::to_string(static_cast<int>(step.seconds * _waitScale)) + " s");
    }
  }
}

void JourneyPlayer::NoteWhatShows() {
  // Screens and dialogs as they come and go, so a journey's author can read where a tap led.
  std::string shows = CurrentScreen() + (LoadingShows() ? " (loading)" : "");
  for (const std::string& dialog : ShownDialogs()) shows += " + " + dialog;
  if (shows == _shows) return;
  _shows = shows;
  _transitionFrames = kTransitionFrames;
  Logg::Log("[Journey] Showing " + shows);
}

void JourneyPlayer::CheckFrameTime() {
  const double cpu = MainThreadCpuSeconds();
  const double frame = cpu - _lastCpu;
  _lastCpu = cpu;
  // Start-up compiles and loads most of what the app shows: held to a limit of its own, up to
  // the first frame of the first screen; frames count from there on.
  if (!_countingFrames) {
    _countingFrames = !CurrentScreen().empty() && !LoadingCovers();
    if (!_countingFrames) return;
    Logg::Log("[Journey] Start-up took " + std::to_string(static_cast<int>(cpu * 1000)) + " ms of the main thread (limit " +
              std::to_string(static_cast<int>(_limits.startUp * 1000)) + " ms)");
    if (const auto slow = _limits.CheckStartUp(cpu)) Fail(*slow);
    return;
  }
  if (_skipFrame) {
    _skipFrame = false;
    return;
  }
  // A screen or dialog that appears is made in the frame it first shows in (its prefab built,
  // its pictures and glyphs uploaded): that one frame may take longer.
  const bool afterChange = _transitionFrames > 0;
  if (_transitionFrames > 0) --_transitionFrames;
  if (!afterChange) _longestFrame = std::max(_longestFrame, frame);
  // Frames past a fifth of the limit are noted, so a slow spot shows before it fails a journey.
  if (frame > _limits.frame / 5)
    Logg::Log("[Journey] A frame took " + std::to_string(static_cast<int>(frame * 1000)) + " ms of the main thread" +
              (afterChange ? " (a screen or dialog appearing)" : "") + (LoadingCovers() ? " (under the loading cover)" : ""));
  if (const auto slow = _limits.CheckFrame(frame, afterChange)) Fail(*slow);
}

void JourneyPlayer::BeginStep(const Step& step) {
  _stepBegun = true;
  _stepStarted = Now();
  _seenTarget = false;
  _dragFrame = -1;
  _sandboxRequest.reset();
  // A back step's press is followed up only by the wait for the screen it was meant to leave.
  if (step.kind != StepKind::WaitScreen) _backScreen.clear();
  {
    std::lock_guard lock(*_logMutex);
    _logLines->clear();
  }
  Logg::Log("[Journey] Step " + std::to_string(_next + 1) + " (line " + std::to_string(step.line) + "): " + step.source);
  const bool acts = step.kind == StepKind::Tap || step.kind == StepKind::Type || step.kind == StepKind::Enter ||
                    step.kind == StepKind::Erase ||
                    step.kind == StepKind::Drag || step.kind == StepKind::Hold || step.kind == StepKind::HoldUntilGone ||
                    step.kind == StepKind::Back;
  if (acts) TakePicture(kLastStepPicture);
}

namespace {
// A web page lies over every dialog: the dialogs under it neither take presses nor wait for rules.
bool WebPageShown() { return engine::Scene::FindFirstOfType<UI::WebPage>() != nullptr; }
}  // namespace

bool JourneyPlayer::NewestIsClosedByRule() const {
  const std::string newest = NewestDialog();
  if (newest.empty() || WebPageShown()) return false;
  return std::any_of(_whenever.begin(), _whenever.end(),
                     [&](const Whenever& rule) { return rule.dialog == newest && rule.tally.ActsOn(CurrentScreen()); });
}

// Not while the newest dialog is one the journey closes whenever it shows, nor while a dialog is
// being shown or loaded: either would take the press meant for what lies below. Such a dialog under
// another one is no hindrance: it is closed once it is the newest again.
std::optional<int> JourneyPlayer::CountdownIn(const std::string& part) {
  for (const std::string& text : engine::UiProbe::TextsIn(part))
    if (auto seconds = CountdownSeconds(text)) return seconds;
  return std::nullopt;
}

bool JourneyPlayer::DialogInTheWay() const {
  if (WebPageShown()) return false;
  if (NewestIsClosedByRule()) return true;
  auto* manager = Manager();
  return manager && (manager->isShowingDialog() || !manager->loadingDialogs().empty());
}

bool JourneyPlayer::Play(const Step& step) {
  switch (step.kind) {
    case StepKind::Tap: {
      const auto point = TapPointOf(step.targets.front());
      if (!point) {
        _seenTarget = false;
        return false;
      }
      // Pressed once it holds still: a part sliding in could move out from under the finger.
      const bool settled = _seenTarget && std::abs(point->x - _seenAt.x) < 0.5f && std::abs(point->y - _seenAt.y) < 0.5f;
      _seenTarget = true;
      _seenAt = *point;
      if (!settled) return false;
      if (DialogInTheWay()) return false;
      engine::Ui::TapAt(*point);
      return true;
    }
    case StepKind::Drag: {
      if (_dragFrame < 0) {
        const auto point = TapPointOf(step.targets.front());
        if (!point || DialogInTheWay()) return false;
        _dragFrom = *point;
        engine::PointerEvents::SendPointerDown(_dragFrom);
        _dragFrame = 0;
        return false;
      }
      ++_dragFrame;
      const float part = static_cast<float>(_dragFrame) / kDragFrames;
      const engine::Vector2 at{_dragFrom.x + step.dx * part, _dragFrom.y + step.dy * part};
      if (_dragFrame < kDragFrames) {
        engine::PointerEvents::SendPointerMove(at);
        return false;
      }
      engine::PointerEvents::SendPointerUp(at);
      return true;
    }
    case StepKind::Hold: {
      if (_dragFrame < 0) {
        const auto point = TapPointOf(step.targets.front());
        if (!point) return false;
        _dragFrom = *point;
        _holdUntil = Now() + step.hold;
        engine::PointerEvents::SendPointerDown(_dragFrom);
        _dragFrame = 0;
        return false;
      }
      if (Now() < _holdUntil) return false;
      engine::PointerEvents::SendPointerUp(_dragFrom);
      return true;
    }
    case StepKind::HoldUntilGone: {
      if (_dragFrame < 0) {
        const auto point = TapPointOf(step.targets.front());
        if (!point) return false;
        _dragFrom = *point;
        _finger = PulsingFinger{Now(), step.hold, step.every};
        _fingerDown = true;
        engine::PointerEvents::SendPointerDown(_dragFrom);
        _dragFrame = 0;
        return false;
      }
      if (!IsShown(step.targets[1])) {
        if (_fingerDown) engine::PointerEvents::SendPointerUp(_dragFrom);
        _fingerDown = false;
        return true;
      }
      // Pressed again where it was first: the finger comes back to the same spot.
      const bool down = _finger.Down(Now());
      if (down != _fingerDown) {
        if (down) engine::PointerEvents::SendPointerDown(_dragFrom);
        else engine::PointerEvents::SendPointerUp(_dragFrom);
        _fingerDown = down;
      }
      return false;
    }
    case StepKind::Type:
      return engine::UiProbe::TypeText(step.text);
    case StepKind::Erase:
      return engine::UiProbe::EraseText(step.count);
    case StepKind::Enter:
      engine::UiProbe::PressEnter();
      return true;
    case StepKind::Back: {
      // The newest dialog goes first when the journey closes it whenever it shows: the step's back
      // key is meant for what lies below it.
      if (NewestIsClosedByRule()) return false;
      // Nor while a dialog is on its way: it would take the press as it appears.
      if (JourneyDialogsArriving() || platform::BackKey::pendingPresses() > 0) return false;
      PressBack();
      return true;
    }
    case StepKind::WaitScreen:
      if (CurrentScreen() == step.text && !LoadingShows()) return true;
      PressBackAgainIfTaken();
      return false;
    case StepKind::WaitDialog:
      return DialogShowEnded(step.text);
    case StepKind::WaitNoDialog:
      return ShownDialogs().empty() && !JourneyDialogsArriving();
    case StepKind::WaitText:
      return engine::UiProbe::IsTextShown(step.text, step.targets.empty() ? std::string() : step.targets.front().value);
    case StepKind::WaitPressable:
      return engine::UiProbe::IsPressable(step.targets.front().value);
    case StepKind::WaitNotPressable:
      return !engine::UiProbe::IsPressable(step.targets.front().value);
    case StepKind::WaitGone:
      return !IsShown(step.targets.front());
    case StepKind::WaitTappable:
      return TapPointOf(step.targets.front()).has_value();
    case StepKind::WaitLog:
      return LoggedSinceStep(step.text) >= step.count;
    case StepKind::WaitClosedByRule: {
      const auto closed = _closedByRules.find(step.text);
      return closed != _closedByRules.end() && closed->second >= step.count;
    }
    case StepKind::NoteCountdown: {
      _notedCountdown = CountdownIn(step.targets.front().value);
      _notedAt = Now();
      if (_notedCountdown) Logg::Log("[Journey] The countdown reads " + std::to_string(*_notedCountdown) + " s");
      return _notedCountdown.has_value();
    }
    case StepKind::WaitCountdownRanOn: {
      if (!_notedCountdown) {
        Fail("no countdown was noted before");
        return false;
      }
      _lastCountdown = CountdownIn(step.targets.front().value);
      // The reading is whole seconds of a clock that ran on: a second either way, and one more for
      // the frame the note was read in.
      const float expected = static_cast<float>(*_notedCountdown) - (Now() - _notedAt);
      if (!_lastCountdown || std::abs(static_cast<float>(*_lastCountdown) - expected) > 2.0f) return false;
      Logg::Log("[Journey] The countdown reads " + std::to_string(*_lastCountdown) + " s, " +
                std::to_string(static_cast<int>(Now() - _notedAt)) + " s after the note");
      return true;
    }
    case StepKind::Pause:
      return Now() - _stepStarted >= step.seconds;
    case StepKind::AppPause:
    case StepKind::AppResume:
      // As the device tells the app it went to the background or came back.
      engine::ApplicationState::NotifyPause(step.kind == StepKind::AppPause);
      return true;
    case StepKind::Offline:
      // As the device's system tells the app it has no network; its sockets and requests are the
      // sandbox's to break.
      engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
      return true;
    case StepKind::Online:
      engine::Reachability::ClearOverride();
      return true;
    case StepKind::Sandbox:
      return AskSandbox(step.text);
    case StepKind::Pick:
      AddToGallery(step.text);
      return true;
    case StepKind::Screenshot:
      // A dialog coming or going is pictured once its panel has settled, as a player sees it,
      // not half faded; a picture never waits longer than a moment for it.
      if (Now() - _stepStarted < kPictureSettleSeconds && !DialogsSettled()) return false;
      if (!TakePicture(step.text)) Fail("the picture " + PicturePath(step.text) + " could not be written");
      return true;
    case StepKind::Whenever: {
      Whenever rule{step.targets, step.text};
      rule.tally.screens = step.screens;
      rule.tally.atMost = step.atMost;
      rule.line = step.line;
      _whenever.push_back(std::move(rule));
      return true;
    }
    case StepKind::WheneverOff:
      ReportRules();
      _whenever.clear();
      return true;
    case StepKind::Restart:
      Restart();
      return true;
  }
  return false;
}

bool JourneyPlayer::MayFire(Whenever& rule) {
  if (const auto past = rule.tally.Act(CurrentScreen())) {
    Fail("the rule of line " + std::to_string(rule.line) + ": " + *past);
    return false;
  }
  return true;
}

bool JourneyPlayer::FailOnErrorLines() {
  std::vector<std::string> errors;
  {
    std::lock_guard lock(*_logMutex);
    errors = *_errorLines;
  }
  if (errors.empty()) return false;
  // Every one of them, so a run shows all there is to mend; the failure names the first few.
  for (const std::string& line : errors) Logg::Log("[Journey] An error line not known to the journeys: " + line);
  Fail(std::to_string(errors.size()) + " error lines in the app's log that " + kKnownErrorsFile + " does not hold: " +
       Joined(errors, kErrorLinesInReport));
  return true;
}

void JourneyPlayer::ReportRules() const {
  for (const Whenever& rule : _whenever)
    Logg::Log("[Journey] The rule of line " + std::to_string(rule.line) + " " + rule.tally.Report());
}

void JourneyPlayer::RunWhenever() {
  // Not in the middle of a drag: a tap would end the finger's gesture.
  if (_dragFrame >= 0) return;
  for (Whenever& rule : _whenever) {
    if (Now() < rule.quietUntil) continue;
    if (!rule.dialog.empty()) {
      // Only while it is the newest: the back key closes the newest dialog, so under another one
      // it waits until the one over it has gone. A web page lies over every dialog and takes the
      // key first, so a dialog under it waits for the page to close.
      if (NewestDialog() != rule.dialog || !rule.tally.ActsOn(CurrentScreen())) continue;
      if (WebPageShown()) continue;
      // A dialog still opening uses the press up without closing; a press not yet taken may be
      // the one meant for it.
      if (JourneyDialogsArriving() || platform::BackKey::pendingPresses() > 0) continue;
      if (!rule.targets.empty()) {
        const auto point = TapPointOf(rule.targets.front());
        const bool settled = point && rule.seenTarget && std::abs(point->x - rule.seenAt.x) < 0.5f &&
                             std::abs(point->y - rule.seenAt.y) < 0.5f;
        rule.seenTarget = point.has_value();
        if (point) rule.seenAt = *point;
        if (!settled) continue;
        if (!MayFire(rule)) return;
        Logg::Log("[Journey] Whenever: closing " + rule.dialog + " by tapping " + Describe(rule.targets.front()) + " on " +
                  CurrentScreen());
        engine::Ui::TapAt(*point);
        ++_closedByRules[rule.dialog];
        rule.seenTarget = false;
        rule.quietUntil = Now() + kWheneverQuiet;
        continue;
      }
      if (!MayFire(rule)) return;
      Logg::Log("[Journey] Whenever: closing " + rule.dialog + " on " + CurrentScreen());
      engine::UiProbe::PressBackKey();
      ++_closedByRules[rule.dialog];
      rule.quietUntil = Now() + kWheneverQuiet;
      continue;
    }
    if (!rule.tally.ActsOn(CurrentScreen())) continue;
    for (size_t i = 0; i < rule.targets.size(); ++i) {
      const size_t at = (rule.next + i) % rule.targets.size();
      const auto point = TapPointOf(rule.targets[at]);
      if (!point) continue;
      if (!MayFire(rule)) return;
      Logg::Log("[Journey] Whenever: tapping " + Describe(rule.targets[at]) + " on " + CurrentScreen());
      engine::Ui::TapAt(*point);
      rule.next = at + 1;
      rule.quietUntil = Now() + kWheneverQuiet;
      break;
    }
  }
}

void JourneyPlayer::PressBack() {
  if (auto* manager = Manager(); manager && manager != _watchedManager) {
    _watchedManager = manager;
    auto requests = _screenRequests;
    _screenWatch = manager->onScreenRequested.Add([requests](const UI::UiTypePtr&, const std::any&) { ++*requests; });
  }
  _backScreen = CurrentScreen();
  _backDialogs = JourneyVisibleDialogModels();
  _backTaken = false;
  _backMetNewDialog = false;
  _backPressedAt = Now();
  _backScreenRequests = *_screenRequests;
  engine::UiProbe::PressBackKey();
}

void JourneyPlayer::WatchBackPress() {
  if (_backScreen.empty() || _backTaken) return;
  // Seen until the first frame after the press was taken: a dialog that came in the frame that
  // took it is still listed then (it is closed a frame later at the soonest).
  _backTaken = platform::BackKey::pendingPresses() == 0;
  for (const void* model : JourneyVisibleDialogModels())
    if (std::find(_backDialogs.begin(), _backDialogs.end(), model) == _backDialogs.end()) _backMetNewDialog = true;
}

void JourneyPlayer::PressBackAgainIfTaken() {
  if (_backScreen.empty() || !_backTaken || !_backMetNewDialog) return;
  // The press reached the screen: it asked for another one, or the screen changed.
  if (*_screenRequests != _backScreenRequests || CurrentScreen() != _backScreen) {
    _backScreen.clear();
    return;
  }
  if (LoadingShows() || !ShownDialogs().empty() || JourneyDialogsArriving() || Now() - _backPressedAt < kWheneverQuiet)
    return;
  Logg::Log("[Journey] The back key went to a dialog that appeared as it was pressed: pressing it again");
  PressBack();
}

bool JourneyPlayer::AskSandbox(const std::string& path) {
  if (!_sandboxRequest) {
    // The test backend is the server the app itself plays against (run_with_sandbox.sh, --server).
    const char* server = std::getenv("VORL_SERVER_URL");
    if (!server || !*server) {
      Fail("no test backend to ask: the app was given no server address (VORL_SERVER_URL)");
      return false;
    }
    std::string url = server;
    if (url.back() != '/') url += '/';
    _sandboxRequest = engine::WebRequest::Post(url + "sandbox/" + path, "{}", "application/json");
    _sandboxRequest->SendWebRequest();
    return false;
  }
  if (!_sandboxRequest->isDone()) return false;
  const bool agreed = _sandboxRequest->result() == engine::WebRequest::Result::Success;
  if (!agreed)
    Fail("the sandbox did not agree to sandbox/" + path + ": " + std::to_string(_sandboxRequest->responseCode()) + " " +
         _sandboxRequest->error());
  else
    Logg::Log("[Journey] The sandbox answered " + _sandboxRequest->text());
  _sandboxRequest.reset();
  return agreed;
}

int JourneyPlayer::LoggedSinceStep(const std::string& fragment) {
  std::lock_guard lock(*_logMutex);
  int count = 0;
  for (const std::string& line : *_logLines) count += line.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

std::string JourneyPlayer::PicturePath(const std::string& name) const {
  return (std::filesystem::path(_folder) / (name + ".png")).string();
}

// As a photo taken on the device lands in its gallery: the newest picture, first in the chooser,
// which the journey then taps as a player would.
void JourneyPlayer::AddToGallery(const std::string& file) {
  namespace fs = std::filesystem;
  if (!std::getenv("VORL_GALLERY_DIR")) return Fail("pick needs the device's gallery of the run (VORL_GALLERY_DIR)");
  const fs::path from = fs::path(_scriptFolder) / file;
  const fs::path to = fs::path(platform::GalleryPicker::GalleryFolder()) /
                      ("journey-" + std::to_string(++_galleryAdds) + "-" + fs::path(file).filename().string());
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  // Newer than every picture there, whatever the clock's grain.
  if (!error) fs::last_write_time(to, fs::file_time_type::clock::now() + std::chrono::seconds(_galleryAdds), error);
  if (error) Fail("the picture " + from.string() + " could not be put in the gallery: " + error.message());
}

bool JourneyPlayer::TakePicture(const std::string& name) {
  // Rendering the window for a picture is the journey's own work, not the app's.
  _skipFrame = true;
  return engine::Ui::SaveScreenshot(PicturePath(name));
}

void JourneyPlayer::Fail(const std::string& why) {
  if (_finished) return;
  std::string where = _next == 0 ? "before the first step" : "after the last step";
  if (_next < _script.steps.size()) {
    const Step& step = _script.steps[_next];
    where = "at step " + std::to_string(_next + 1) + " (line " + std::to_string(step.line) + ": " + step.source + ")";
  }
  TakePicture("failed");
  Logg::LogError("[Journey] Failed " + where + ": " + why + "; " + Situation() + "; picture " + PicturePath("failed"));
  Finish(1);
}

void JourneyPlayer::Finish(int code) {
  _finished = true;
  ReportRules();
  engine::Application::Quit(code);
}

}  // namespace Vorl::Journeys
