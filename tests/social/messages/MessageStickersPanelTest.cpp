// The sticker and emoji picker's sections and the rows its categories scroll to.
#include <gtest/gtest.h>

#include "net/records/MessengerConfigRecords.h"
#include "social/messages/MessageStickersPanel.h"

namespace {

using namespace Vorl;

std::vector<int32_t> MessageStickersPanelIds(const std::vector<MessageStickerPack>& sections) {
  std::vector<int32_t> out;
  for (const auto& s : sections) out.push_back(s.id);
  return out;
}

// In the expected ids, -1 is the recent section and -2 the emoji section. Recent appears when
// there are recent stickers or when both emoji switches are on, even if the emoji list is empty.
// The emoji section also needs a non-empty list, so "emoji on without a list" gives -1, 5, 7.
TEST(MessageStickersSections, RecentAndEmojiComeFirstOnlyWhenTheyHaveSomethingToShow) {
  struct Case {
    const char* name;
    std::vector<int32_t> recentStickers;
    bool emojiEnabledByOwner;
    bool emojiModuleOn;
    std::vector<std::string> emojis;
    std::vector<int32_t> sections;
    bool isRecent;
  };
  for (const Case& c : std::vector<Case>{
           {"no recent stickers, emoji off", {}, false, true, {"😀"}, {5, 7}, false},
           {"recent stickers, emoji off", {1}, false, true, {"😀"}, {-1, 5, 7}, true},
           {"emoji on, no recent stickers", {}, true, true, {"😀", "🔥"}, {-1, -2, 5, 7}, true},
           {"emoji on without a list", {}, true, true, {}, {-1, 5, 7}, true},
           {"the module's emoji switched off", {}, true, false, {"😀"}, {5, 7}, false},
           {"everything", {3}, true, true, {"😀"}, {-1, -2, 5, 7}, true}}) {
    Config::MessageStickersConfig config;
    config.packs = {MessageStickerPack(5), MessageStickerPack(7)};
    config.recentStickers = c.recentStickers;
    config.emoji = std::make_shared<Config::EmojiConfig>();
    config.emoji->enabled = c.emojiModuleOn;
    config.emoji->emojis = c.emojis;
    // Starting from the opposite of the expected value makes the case fail if BuildSections leaves
    // the out-parameter untouched.
    bool isRecent = !c.isRecent;
    const auto sections = MessageStickersPanel::BuildSections(config, c.emojiEnabledByOwner, isRecent);
    EXPECT_EQ(MessageStickersPanelIds(sections), c.sections) << c.name;
    EXPECT_EQ(isRecent, c.isRecent) << c.name;
    // The emoji section is looked for at index 1 because the recent section stands before it in
    // each case that has one.
    if (!sections.empty() && sections.size() > 1 && sections[1].id == kEmojiSectionId) {
      EXPECT_EQ(sections[1].emojis, c.emojis) << c.name;
    }
  }
  // A pack's row counts the sections placed before the packs; an unknown id scrolls nowhere.
  Config::MessageStickersConfig config;
  config.packs = {MessageStickerPack(5), MessageStickerPack(7)};
  config.recentStickers = {1};
  config.emoji = std::make_shared<Config::EmojiConfig>();
  config.emoji->enabled = true;
  config.emoji->emojis = {"😀"};
  bool isRecent = false;
  const auto sections = MessageStickersPanel::BuildSections(config, true, isRecent);
  // Rows are zero-based: recent is 0, emoji is 1, so pack 5 is at 2 and pack 7 at 3.
  EXPECT_EQ(MessageStickersPanel::RowOfCategory(sections, 5), 2);
  EXPECT_EQ(MessageStickersPanel::RowOfCategory(sections, 7), 3);
  EXPECT_EQ(MessageStickersPanel::RowOfCategory(sections, 9), -1);
}

}  // namespace
