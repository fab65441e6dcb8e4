#pragma once
// The hint types a dating-route quest lists in its `hints`: which bubbles the room, the profile
// and the conversation screens may show while the quest runs.

namespace Vorl::DatingRoutesHintType {

inline constexpr const char* GIVE_GIFT = "giveGift";
inline constexpr const char* CHOOSE_SHOP_GIFT = "chooseShopGift";
inline constexpr const char* CLOSE_SHOP = "closeShop";
inline constexpr const char* WAIT_BOTTLE = "waitBottle";
inline constexpr const char* AGREE_VORL = "agreeVorl";
inline constexpr const char* SEE_VORL_PASS = "seeVorlPass";
inline constexpr const char* CHANGE_ROOM = "changeRoom";
inline constexpr const char* INCREASE_CHANCE = "increaseChance";
inline constexpr const char* GIVE_GIFT_ALL = "giveGiftAll";
inline constexpr const char* SEE_LEAGUE = "seeLeague";
inline constexpr const char* SEE_LEAGUE_REPEAT = "seeLeagueRepeat";
inline constexpr const char* ADD_USER_TO_CONTACTS_PROFILE = "addUserToContactsProfile";
inline constexpr const char* SEND_PERSONAL_MESSAGE_PROFILE = "sendPersonalMessageProfile";
inline constexpr const char* SEND_PERSONAL_MESSAGE_USER_HUD = "sendPersonalMessageUserHud";
inline constexpr const char* SEND_PERSONAL_MESSAGE_PERSONAL_SCREEN = "sendPersonalMessagePersonalScreen";
inline constexpr const char* SEND_ROOM_CHAT_MESSAGE = "sendRoomChatMessage";
inline constexpr const char* WIN_MATCH_CARROM = "winMatchCarrom";
inline constexpr const char* GET_RELATION_LEVEL = "getRelationLevel";

}  // namespace Vorl::DatingRoutesHintType
