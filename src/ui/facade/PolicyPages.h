#pragma once
// The terms-of-use, privacy-policy and child-safety pages of the running edition. Their addresses,
// the edition table that picks them and the publisher names are deployment settings, shipped as
// assets/Settings/PolicyPages.json (VORL_POLICY_PAGES names another file).

#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::UI {

// One row of a page table. A terms or privacy row names an edition by its short name, or holds
// for builds with a custom splash, or is the default (neither); a child-safety row names a
// publisher or is the default (none). `urlRu` is the page for devices in Russian, when it has one.
struct PolicyPageEntry {
  std::string edition;
  bool customSplash = false;
  std::string publisher;
  std::string url;
  std::string urlRu;
};
VORL_RECORD(PolicyPageEntry, VORL_FIELD(edition), VORL_FIELD(customSplash), VORL_FIELD(publisher), VORL_FIELD(url),
            VORL_FIELD(urlRu))

struct PolicyPagesSettings {
  // In order of precedence: the first row that holds wins.
  std::vector<PolicyPageEntry> terms;
  std::vector<PolicyPageEntry> privacy;
  std::vector<PolicyPageEntry> childPolicy;
};
VORL_RECORD(PolicyPagesSettings, VORL_FIELD(terms), VORL_FIELD(privacy), VORL_FIELD(childPolicy))

class PolicyPages {
 public:
  // What picks a page.
  struct Facts {
    std::string editionShortName;
    bool customSplash = false;
    bool russian = false;
    std::string publisher;
  };

  // The page addresses for this build and device; empty when the settings have none.
  static std::string TermsUrl();
  static std::string PrivacyUrl();
  static std::string ChildPolicyUrl();

  static std::string PickEditionPage(const std::vector<PolicyPageEntry>& rows, const Facts& facts);
  static std::string PickPublisherPage(const std::vector<PolicyPageEntry>& rows, const Facts& facts);
  // The settings file, read once per run (a missing or damaged file is logged and gives none).
  static const PolicyPagesSettings& Settings();
  static void ResetForTests();
};

}  // namespace Vorl::UI
