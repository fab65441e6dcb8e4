#pragma once
// The facade's fixture: a UIManager and a VorlUI wired to a Game on the stepped clock, every dialog the facade
// releases recorded by type name, and stand-ins answering to the names the facade looks for.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/NoviceBonusRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "engine/device/Preferences.h"
#include "platform/BackKey.h"
#include "platform/UrlOpener.h"
#include "support/TestSupport.h"
#include "ui/framework/FrameworkTestScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/VorlUILinks.h"

namespace vorltest::facade {

using namespace Vorl::UI;

// Screens with the names the facade's rules look for.
class LobbyScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(LobbyScreen)
  bool canGoBack() const override { return false; }  // the home screen
};
class RoomScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(RoomScreen)
};
class DatingRoutesScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(DatingRoutesScreen)
};
class CarromScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(CarromScreen)
};
class ProfileScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(ProfileScreen)
};
class SettingsScreen : public framework::TestScreenBase {
 public:
  VORL_UI_MODEL(SettingsScreen)
};

// Replaces the module configuration with the modules given, as an options load would.
inline void UseModules(const std::vector<Vorl::Config::Module>& list) {
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  modules.Reset();
  modules.UpdateModules(list);
}

class VorlUITest : public vorltest::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows a screen through the manager and lets the change complete.
  template <class T>
  void Visit() {
    auto task = manager->ShowScreen<T>();
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return manager->currentScreen() && UiTypes::Of<T>().IsExactTypeOf(manager->currentScreen()); }, 600));
    Step();
  }
  // The player store and the backend connection the facade reads through the record, made once.
  Vorl::PlayerStats* UsePlayer();
  void UseConnection(Vorl::Network::BackendConnection::State state);
  // The options the facade reads, made once.
  Vorl::GameConfig* UseConfig();
  // The edition the bundle identifier names (the web one bars some dialogs on the carrom screens).
  static void UseWebEdition(bool web);
  // The player's super VIP state as an answer's status carries it (an hour left while on).
  void SetSuperVip(bool on);
  // Closes every dialog on display, and those waiting behind them: by their close control, or
  // as their own answer closes them.
  void CloseDialogs(bool byCloseControl = true);

  std::string Released(size_t i) const { return i < released.size() ? released[i] : std::string("<none>"); }
  template <class T>
  const T* ParameterAt(size_t i) const {
    return i < parameters.size() ? std::any_cast<T>(&parameters[i]) : nullptr;
  }
  static std::vector<std::string> Names(const std::vector<VorlUI::DialogShowInfo>& list) {
    std::vector<std::string> out;
    for (auto& i : list) out.push_back(i.dialogType->name());
    return out;
  }

  UIManager* manager = nullptr;
  VorlUI* ui = nullptr;
  // The facade's collaborators as the composition root makes them (the plain controllers; the
  // boot components a test needs it adds to the scene itself).
  std::unique_ptr<Vorl::Game> game;
  VorlUILinks& links = VorlUILinks::Get();
  std::vector<std::string> released;
  std::vector<std::any> parameters;
  // The screens above answer to the product screens' names while the test runs.
  std::vector<std::unique_ptr<UiTypes::StandInScope>> standIns;
};

}  // namespace vorltest::facade
