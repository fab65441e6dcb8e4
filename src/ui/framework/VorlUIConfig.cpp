// The facade's questions that the configuration answers, installed into every slot the
// composition root left unset.

#include "data/config/GameConfig.h"
#include "ui/framework/VorlUILinks.h"

namespace Vorl::UI {

namespace {
GameConfig* Config() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }
template <class F, class V>
void Fill(F& slot, V value) {
  if (!slot) slot = std::move(value);
}
}  // namespace

void VorlUILinks::InstallConfigDefaults() {
  auto& l = Get();
  Fill(l.popupsToShow, [] {
    auto* c = Config();
    return c ? c->popupsToShow : std::vector<std::string>{};
  });
  Fill(l.superVipConfigured, [] {
    auto* c = Config();
    return c && c->superVipEnabled && c->superVipConfig;
  });
  Fill(l.superVipOfferable, [] {
    auto* c = Config();
    return c && c->superVipEnabled && c->superVipConfig && c->isVipPurchaseEnabled;
  });
  Fill(l.referenceTime, [] {
    auto* c = Config();
    return c ? c->referenceTime : int64_t{0};
  });
  Fill(l.maxNameLength, [] {
    auto* c = Config();
    return c ? c->maxNameLength : 20;
  });
  Fill(l.adultAge, [] {
    auto* c = Config();
    return c ? c->adultAge : 17;
  });
  Fill(l.minAge, [] { return GameConfig::minAge; });
  Fill(l.restoreLink, [] {
    auto* c = Config();
    return c ? c->restoreLink : std::string();
  });
  Fill(l.interviewEnabled, [] {
    auto* c = Config();
    return c && c->interviewConfig() && c->interviewConfigEnabled();
  });
  Fill(l.experimentAvailable, [](const std::string& name) {
    auto* c = Config();
    return c && c->CheckAvailableExperiment(name);
  });
  Fill(l.niceOffersEnabled, [] {
    auto* c = Config();
    return c && c->niceOffersEnabled;
  });
  Fill(l.dailyTasksEnabled, [] {
    auto* c = Config();
    return c && c->dailyTaskEnabled() && c->dailyTaskConfig();
  });
  Fill(l.vipSystemEnabled, [] {
    auto* c = Config();
    return c && c->vipSystemConfig() && c->vipSystemEnabled();
  });
  Fill(l.datingSimLockPopups, [] {
    auto* c = Config();
    auto popups = c ? c->popupsConfig() : nullptr;
    return popups && popups->datingSim && popups->datingSim->lockPopups;
  });
}

}  // namespace Vorl::UI
