/*
 * Picks the web addresses of the terms, privacy and child policy pages. Settings() loads the rows
 * once and caches them, CurrentFacts() gathers the edition, splash, language and publisher, and
 * the Pick functions choose the first fitting row. An empty result means that no row fitted.
 */
#include "ui/facade/PolicyPages.h"

#include <cstdlib>
#include <optional>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/mapping/RecordImpl.h"
#include "core/utils/common/AppUtils.h"
#include "data/config/BuildConfig.h"
#include "data/config/Editions.h"
#include "data/config/GameConfig.h"
#include "engine/device/Folders.h"
#include "engine/ui/Ui.h"

namespace Vorl::UI {

VORL_RECORD_IMPL(PolicyPageEntry, PolicyPagesSettings)

namespace {

std::optional<PolicyPagesSettings>& Cached() {
  static std::optional<PolicyPagesSettings> settings;
  return settings;
}

// A Russian system still gets the general address when the row has no Russian one.
const std::string& PageOf(const PolicyPageEntry& row, bool russian) {
  return russian && !row.urlRu.empty() ? row.urlRu : row.url;
}

PolicyPages::Facts CurrentFacts() {
  PolicyPages::Facts facts;
  facts.editionShortName = Config::EditionOf(Utils::AppUtils::bundleName()).shortName;
  facts.customSplash = BuildConfig::Load().useCustomSplash;
  facts.russian = Shell::LanguageVorl::systemLanguage() == Shell::SystemLanguageVorl::Russian;
  if (GameConfig::hasInstance()) facts.publisher = GameConfig::instance()->publisher;
  return facts;
}

}  // namespace

const PolicyPagesSettings& PolicyPages::Settings() {
  auto& cached = Cached();
  if (cached) return *cached;
  // Filled before reading, so a failed load is cached too and is not retried or logged at each
  // call.
  cached.emplace();
  const char* env = std::getenv("VORL_POLICY_PAGES");
  // A set but empty variable counts as unset.
  const std::string path = env && *env ? env : engine::Ui::assetsRoot() + "/Settings/PolicyPages.json";
  std::string text, error;
  // A failed parse may leave the record half filled, so it is replaced with a fresh one.
  if (!engine::Folders::ReadFile(path, text)) {
    Logg::LogError("[PolicyPages] No policy page settings at " + path);
  } else if (!Records::ReadJson(text, *cached, error)) {
    Logg::LogError("[PolicyPages] Policy page settings " + path + ": " + error);
    *cached = PolicyPagesSettings{};
  }
  return *cached;
}

// References obtained earlier from Settings() become invalid.
void PolicyPages::ResetForTests() { Cached().reset(); }

// An edition's own row wins over a splash row, and that over the plain one, whatever their order
// in the list.
std::string PolicyPages::PickEditionPage(const std::vector<PolicyPageEntry>& rows, const Facts& facts) {
  for (const auto& row : rows)
    if (!row.edition.empty() && row.edition == facts.editionShortName) return PageOf(row, facts.russian);
  if (facts.customSplash)
    for (const auto& row : rows)
      if (row.edition.empty() && row.customSplash) return PageOf(row, facts.russian);
  for (const auto& row : rows)
    if (row.edition.empty() && !row.customSplash) return PageOf(row, facts.russian);
  return {};
}

// The row without a publisher is the default, wherever it stands.
std::string PolicyPages::PickPublisherPage(const std::vector<PolicyPageEntry>& rows, const Facts& facts) {
  for (const auto& row : rows)
    if (!row.publisher.empty() && row.publisher == facts.publisher) return PageOf(row, facts.russian);
  for (const auto& row : rows)
    if (row.publisher.empty()) return PageOf(row, facts.russian);
  return {};
}

std::string PolicyPages::TermsUrl() { return PickEditionPage(Settings().terms, CurrentFacts()); }
std::string PolicyPages::PrivacyUrl() { return PickEditionPage(Settings().privacy, CurrentFacts()); }
std::string PolicyPages::ChildPolicyUrl() { return PickPublisherPage(Settings().childPolicy, CurrentFacts()); }

}  // namespace Vorl::UI
