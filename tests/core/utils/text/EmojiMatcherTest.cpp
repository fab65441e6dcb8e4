/*
 * Checks that the matcher cuts whole emoji sequences out of mixed UTF-8 text, leaves ordinary
 * signs alone, and lists the different emoji of a text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/text/EmojiMatcher.h"

namespace {

using Vorl::Utils::EmojiMatcher;

TEST(EmojiMatcherTest, FindsWholeSequencesAndNothingThatIsOnlyText) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> emoji;
  } cases[] = {
      {"plain text, digits and signs", "abc 123 # * © ™ ←", {}},
      {"text-default signs with their selector", "©️ ↔️", {"©️", "↔️"}},
      {"a pictograph with and without its selector", "❤ ❤️ 😀", {"❤", "❤️", "😀"}},
      {"keycaps with and without the selector", "1️⃣ #⃣ 12", {"1️⃣", "#⃣"}},
      {"skin tones stay on their base", "👍🏽👍", {"👍🏽", "👍"}},
      {"a lone skin tone is no emoji", "🏽", {}},
      {"joined families and professions", "👨‍👩‍👧‍👦 👩🏽‍💻", {"👨‍👩‍👧‍👦", "👩🏽‍💻"}},
      {"joined sequences with selectors inside", "🏳️‍🌈 ❤️‍🔥x", {"🏳️‍🌈", "❤️‍🔥"}},
      {"a joiner at the end is left out", "👨‍", {"👨"}},
      {"flags pair their indicators; an odd one is dropped", "🇫🇷🇩🇪🇺", {"🇫🇷", "🇩🇪"}},
      {"a subdivision flag keeps its tags", "🏴󠁧󠁢󠁳󠁣󠁴󠁿!", {"🏴󠁧󠁢󠁳󠁣󠁴󠁿"}},
      {"broken bytes are skipped", std::string("\xF0\x9F") + "x😀\xC3", {"😀"}},
  };
  const EmojiMatcher matcher;
  for (const auto& c : cases) {
    std::vector<std::string> found;
    // Offset and length count bytes, as substr needs. In the broken-bytes row two stray bytes and
    // the x come first, so the emoji is at offset 3 with length 4.
    for (const auto& m : matcher.FindAll(c.text)) found.push_back(c.text.substr(m.offset, m.length));
    EXPECT_EQ(found, c.emoji) << c.name;
  }
  // Repeats are dropped and the order of first appearance is kept.
  EXPECT_EQ(matcher.Distinct("😀a😀b🙂😀"), (std::vector<std::string>{"😀", "🙂"}));
}

}  // namespace
