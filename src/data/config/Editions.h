#pragma once
// The editions of the app built from this code: each has its bundle name, the short name that
// prefixes its own sprite groups, its publisher and the sets it belongs to.

#include <string>
#include <vector>

namespace Vorl::Config {

enum class Edition { Vorlroom, Story, StoryNights, Lite, Classic, Web, WebPlus, Global, Party };

struct EditionRow {
  Edition edition;
  const char* bundleName;
  const char* shortName;
  const char* publisher;
  // The edition shows a splash of its own.
  bool overridedSplash;
  // The edition runs inside a web page.
  bool web;
  // The edition offers no sign-in through the Russian social networks.
  bool withoutRuSocials;
};

// Every edition, the main product first.
const std::vector<EditionRow>& EditionTable();
// The row of a bundle name. A bundle outside the table (a development build, a renamed package)
// runs as the main product, so it finds the main product's sprites and store page.
const EditionRow& EditionOf(const std::string& bundleName);
// Whether a bundle is that edition's; the story edition's flag holds for its sister edition too.
bool IsEditionBundle(Edition edition, const std::string& bundleName);

}  // namespace Vorl::Config
