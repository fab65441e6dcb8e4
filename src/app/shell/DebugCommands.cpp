/*
 * Binds console command names to actions for the debug panel and the commands helper, and defines
 * the helper's own commands. Each command is registered under its owner's pointer, the key by
 * which the owner later removes all of its commands. The actions keep that raw pointer, so an
 * owner must unregister before it goes away. Singletons and the backend are looked up when a
 * command runs, not when it is registered, so commands can be registered before those exist. The
 * whole body drops out when NDEBUG is defined.
 */
#ifndef NDEBUG

#include "app/shell/DebugCommands.h"

#include <charconv>

#include "analytics/HangStatistics.h"
#include "core/utils/log/Logg.h"
#include "app/shell/ConsoleCommandsHelper.h"
#include "app/shell/DebugUtils.h"
#include "auth/providers/SocialNetwork.h"
#include "data/config/DebugSwitches.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/ProductType.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/DatingMessengerRecords.h"
#include "platform/DebugConsole.h"
#include "ui/framework/PetReceiveOpenParams.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/Openers.h"
#include "engine/loop/RoutineLife.h"

namespace Vorl::DebugCommands {
namespace {

using Network::BackendConnectionSettings;
using platform::DebugConsole;

// A fixed rate, not the one in force before the drop: a hang test ends at 60 whatever ran earlier.
constexpr int kRestoredFps = 60;

BackendConnectionSettings* Settings() {
  return BackendConnectionSettings::hasInstance() ? BackendConnectionSettings::instance() : nullptr;
}

void LoginFail(bool on) {
  if (Merovint::Socnet::SocialNetwork::hasInstance()) Merovint::Socnet::SocialNetwork::instance()->testLoginFail = on;
}

// The pointer to member lets one function serve several test flags: Switch(&S::testCommandsFail,
// true) sets just that flag. Without a settings instance the command does nothing.
void Switch(bool BackendConnectionSettings::*flag, bool on) {
  if (auto* settings = Settings()) settings->*flag = on;
}

// Searched for in the scene on each call, so no stale pointer is kept; null when there is no
// connection.
Network::BackendConnection* Backend() { return engine::Scene::FindFirstOfType<Network::BackendConnection>(); }

// Sends one developer request; only a success is logged (failures are the client's to report).
template <class TRequest>
void SendDebug(std::string successLine, TRequest request) {
  auto* backend = Backend();
  if (!backend) {
    Logg::LogWarning("[DebugUtils] no backend connection");
    return;
  }
  // The success line is captured by copy because the answer can arrive after this function has
  // returned.
  backend->SendServerRequestAsync<TRequest, Network::AStatusResponse>(
      std::move(request), [successLine](const std::shared_ptr<Network::AStatusResponse>&) { Logg::Log(successLine); }, {});
}

Network::AddResourcesRequest Resources(ProductType type, int32_t count) {
  Network::AddResourcesRequest r;
  r.type = type;
  r.count = count;
  return r;
}

UI::Openers* Ui() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Finds the dialog by its name at run time, so this code needs no link to the dialog's class. A
// missing Openers instance and an unknown name end in the same warning.
void ShowDialogNamed(const std::string& name, std::any parameter = {}) {
  auto* ui = Ui();
  const UI::UiTypePtr type = UI::UiTypes::FindByName(name);
  if (!ui || !type) {
    Logg::LogWarning("[DebugUtils] " + name + " is not available in this build");
    return;
  }
  ui->ShowDialogImmediately(type, std::move(parameter), false, false);
}

// The whole text has to be a number: "12" gives 12, while "12fps", " 12", "+12" and an empty text
// give the fallback. A number too large for int does so too, as from_chars then reports an error.
int ReadInt(const std::string& text, int fallback) {
  int value = fallback;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() ? value : fallback;
}

// The frame rate drops for a hang test and comes back after five seconds.
void DropThenRestore(engine::Component& owner, int dropTo) {
  engine::Application::SetTargetFrameRate(dropTo);
  engine::StartAppWide([&] {
    // The coroutine lambda captures nothing on purpose. Captures would live in the temporary
    // closure, which is gone long before the five seconds are over.
    return owner.StartRoutine([]() -> engine::Routine {
      co_await engine::WaitSeconds(5);
      engine::Application::SetTargetFrameRate(kRestoredFps);
    }());
  });
}

HangStatistics* Hang() { return HangStatistics::hasInstance() ? HangStatistics::instance() : nullptr; }

}  // namespace

void RegisterDebugUtils(DebugUtils& utils) {
  using S = BackendConnectionSettings;
  DebugUtils* self = &utils;
  // The owner is passed as the key on each registration, so DebugUtils can drop the whole set with
  // one UnregisterAll when it is destroyed.
  auto add = [self](const char* name, const char* description, std::function<void(const std::string&)> run) {
    DebugConsole::Register(self, name, description, std::move(run));
  };
  add("ClearPlayerPrefs", "Clearing player prefs", [self](const std::string&) { self->ClearPlayerPrefs(); });
  // The commands take no on or off argument, so each state has a name of its own and the typed
  // text is ignored.
  add("EnableSocnetLoginFailTest", "Enable Socnet Login Fail Test", [](const std::string&) { LoginFail(true); });
  add("DisableSocnetLoginFailTest", "Disable Socnet Login Fail Test", [](const std::string&) { LoginFail(false); });
  add("EnableBackentTestConnectionFail", "Enable Backent Test Connection Fail",
      [](const std::string&) { Switch(&S::testConnectionFail, true); });
  add("DisableBackentTestConnectionFail", "", [](const std::string&) { Switch(&S::testConnectionFail, false); });
  add("EnableTestSocketMessageFail", "Enable Test Socket Message Fail",
      [](const std::string&) { Switch(&S::testSocketMessageFail, true); });
  add("DisableTestSocketMessageFail", "Disable Test Socket Message Fail",
      [](const std::string&) { Switch(&S::testSocketMessageFail, false); });
  add("EnableBackendTestCommandsFail", "Enable Backend Test Commands Fail",
      [](const std::string&) { Switch(&S::testCommandsFail, true); });
  add("DisableBackendTestCommandsFail", "Disable Backend Test Commands Fail",
      [](const std::string&) { Switch(&S::testCommandsFail, false); });
  add("EnableGiftsFailTest", "Enable gifts sending request failing",
      [](const std::string&) { DebugSwitches::giftsFail = true; });
  // Changes the value in the running GameConfig only; nothing is stored here.
  add("GiftsPool1", "Sets gifts pool delay to 1s", [](const std::string&) {
    if (GameConfig::hasInstance()) GameConfig::instance()->giftsPoolDelay = 1.0f;
  });
  add("GiftsPool05", "Sets gifts pool delay to 0.5s", [](const std::string&) {
    if (GameConfig::hasInstance()) GameConfig::instance()->giftsPoolDelay = 0.5f;
  });
  // Asks the server for 30 units. Nothing is added locally here; a success only writes the log
  // line.
  add("AddEnergy", "AddEnergy",
      [](const std::string&) { SendDebug("[TestAddEnergy] success", Resources(ProductType::EnergyDiamonds, 30)); });
  add("AddSpins", "AddSpins", [](const std::string&) { SendDebug("[TestAddSpins] success", Resources(ProductType::SlotSpins, 10)); });
  add("DatingCompleteCurrentQuest", "DatingCompleteCurrentQuest", [](const std::string&) {
    SendDebug("[TestDatingRoutesCompleteCurrentQuest] success", Network::DatingRoutesCompleteCurrentQuestRequest());
  });
  add("DatingResetProgress", "DatingResetProgress", [](const std::string&) {
    SendDebug("[TestDatingRoutesResetProgress] success", Network::DatingRoutesResetProgressRequest());
  });
  add("ShowPetOffersDialog", "ShowPetOffersDialog", [](const std::string&) { ShowDialogNamed("PetOffersDialog"); });
  // The parameter travels as std::any, so the dialog has to read it as exactly
  // PetReceiveOpenParams; a cast to another type would fail.
  add("ShowPetReceiveDialog", "ShowPetReceiveDialog", [](const std::string&) {
    Config::Product food;
    food.type = static_cast<uint32_t>(ProductType::Food);
    food.count = 99;
    // The pets controller keeps no list of the player's pets yet: the dialog gets an empty one.
    ShowDialogNamed("PetsReceiveDialog", FeatureDialogs::PetReceiveOpenParams{food, std::vector<Config::Pet>{}});
  });
  add("ShowPetsTopScreen", "ShowPetsTopScreen", [](const std::string&) {
    // Unlike ShowDialogNamed, this gives no warning when there is no Openers instance.
    if (auto* ui = Ui()) ui->ShowScreenNamed("PetsTopScreen", {});
  });
  add("DialogUtility", "Dialog for dialogs", [](const std::string&) { ShowDialogNamed("DialogsSimpleShowerDialog"); });
}

// These actions receive the typed argument as plain text. Commands that need a number pass it
// through ReadInt, so a bad argument gives a default instead of an error.
void RegisterConsoleCommandsHelper(ConsoleCommandsHelper& helper) {
  ConsoleCommandsHelper* self = &helper;
  auto add = [self](const char* name, const char* description, std::function<void(const std::string&)> run) {
    DebugConsole::Register(self, name, description, std::move(run));
  };
  add("SendFakeSocketMessageSelf", "This commmand may start a nuclear war. Use with caution.",
      [self](const std::string& msg) { self->SendFakeSocketMessageSelf(msg); });
  add("SuperVipChangeWidget", "Sends message to change league widget on the top to supervip promo",
      [self](const std::string&) { self->SuperVipChangeWidget(); });
  // An argument of "15" sets 15 frames a second; an empty or non-numeric one sets 9. The hang
  // tests read theirs the same way.
  add("DropFps", "Drops fps to 9", [self](const std::string& toVal) { self->DropFps(ReadInt(toVal, 9)); });
  add("RestoreFps", "Restore fps to 60", [self](const std::string&) { self->RestoreFps(); });
  add("TestHangDetectionOnEffect", "Test",
      [self](const std::string& dropFpsTo) { self->TestHangDetectionOnEffect(ReadInt(dropFpsTo, 9)); });
  add("TestHangDetectionOnRoomEnter", "Test",
      [self](const std::string& dropFpsTo) { self->TestHangDetectionOnRoomEnter(ReadInt(dropFpsTo, 9)); });
  add("ShowMastersInfoScreen", "ShowMastersInfoScreen", [self](const std::string&) { self->ShowMastersInfoScreen(); });
  // The recorded moves go to the screen exactly as typed; nothing is decoded or checked here.
  add("ShowCarromReplay", "Plays a carrom match again from the moves its game server recorded (Base64)",
      [](const std::string& history) {
        if (auto* ui = DebugCommands::Ui()) ui->ShowScreenNamed("CarromReplayViewer", history);
      });
  add("ShowCarromTable", "Plays a carrom game against the bot on this device; its result is sent nowhere",
      [](const std::string&) {
        if (auto* ui = DebugCommands::Ui()) ui->ShowScreenNamed("CarromDebugVisuals", {});
      });
}

}  // namespace Vorl::DebugCommands

namespace Vorl {

// ---- The helper's commands

void ConsoleCommandsHelper::SendFakeSocketMessageSelf(const std::string& msg) {
  // Uses the bc field, not the scene search above, so the command does nothing until that field is
  // set.
  if (bc) bc->SendFakeSocketMessageSelf(msg);
}

void ConsoleCommandsHelper::SuperVipChangeWidget() {
  // Goes through the fake message command, so the widget change takes the same path as a typed
  // message and shares its null check.
  SendFakeSocketMessageSelf(
      "{\"version\":1,\"id\":\"widget.change\",\"method\":\"widget.change\",\"data\":{\"widgetType\":\"supervip\"}}");
}

// Stays in force until something sets the rate again; only the hang tests restore it by
// themselves.
void ConsoleCommandsHelper::DropFps(int toVal) { engine::Application::SetTargetFrameRate(toVal); }

// The same value as kRestoredFps; change both together, or the command and the hang tests will
// restore different rates.
void ConsoleCommandsHelper::RestoreFps() { engine::Application::SetTargetFrameRate(60); }

void ConsoleCommandsHelper::TestHangDetectionOnEffect(int dropFpsTo) {
  // The detector hears of the effect before the rate drops, so the slow frames fall after the
  // reported start. Hang() sits in an unnamed namespace and can be reached only from this source
  // file, which is why these members are defined here.
  if (auto* hang = DebugCommands::Hang()) hang->EffectPlaybackStarted(2.5f, "test_effect");
  DebugCommands::DropThenRestore(*this, dropFpsTo);
}

void ConsoleCommandsHelper::TestHangDetectionOnRoomEnter(int dropFpsTo) {
  // As in the effect test, the report comes first. Without hang statistics the frame rate still
  // drops and comes back.
  if (auto* hang = DebugCommands::Hang()) hang->UserEnteredRoom(123123123);
  DebugCommands::DropThenRestore(*this, dropFpsTo);
}

void ConsoleCommandsHelper::ShowMastersInfoScreen() {
  if (auto* ui = DebugCommands::Ui()) ui->ShowScreenNamed("MastersInfoScreen", {});
}

}  // namespace Vorl

#endif
