/*
 * Holds the table of editions and answers lookups by bundle name. Both lookups scan the same rows
 * for an exact match but treat a bundle outside the table differently: EditionOf falls back to the
 * first row, while IsEditionBundle says no. The main product must therefore stay first.
 */
#include "data/config/Editions.h"

#include "data/config/EditionVoiceChat.h"

namespace Vorl::Config {

const std::vector<EditionRow>& EditionTable() {
  static const std::vector<EditionRow> table = {
      {Edition::Vorlroom, "com.vorlroom.client", "vorl", "Vorlroom Games", false, false, false},
      {Edition::Story, "com.vorlroom.story", "story", "Vorlroom Games", true, false, false},
      {Edition::StoryNights, "com.vorlroom.story.nights", "nights", "Vorlroom Games", true, false, false},
      {Edition::Lite, "com.vorlroom.lite", "lite", "Vorlroom Games", true, false, true},
      {Edition::Classic, "com.vorlroom.classic", "classic", "Vorlroom Classic", false, false, false},
      {Edition::Web, "com.vorlroom.web", "web", "Vorlroom Web", true, true, false},
      {Edition::WebPlus, "com.vorlroom.web.plus", "webplus", "Vorlroom Web", true, true, true},
      {Edition::Global, "com.vorlroom.global", "global", "Vorlroom International", true, true, true},
      {Edition::Party, "com.vorlroom.party", "party", "Vorlroom International", true, true, true},
      {kVoiceChatEdition, "com.vorlroom.voice", "voice", "Vorlroom Games", false, false, false},
  };
  return table;
}

const EditionRow& EditionOf(const std::string& bundleName) {
  for (const auto& row : EditionTable())
    if (bundleName == row.bundleName) return row;
  return EditionTable().front();
}

bool IsEditionBundle(Edition edition, const std::string& bundleName) {
  for (const auto& row : EditionTable()) {
    if (bundleName != row.bundleName) continue;
    // The sister rule works one way: asked for Story, the nights bundle gives true, while asked
    // for StoryNights, the story bundle gives false.
    return row.edition == edition || (edition == Edition::Story && row.edition == Edition::StoryNights);
  }
  return false;
}

}  // namespace Vorl::Config
