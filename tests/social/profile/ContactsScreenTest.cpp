#include <gtest/gtest.h>

#include "social/profile/ContactsScreen.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::social {
namespace {

using ContactsScreenTest = ScreenShowTest;

TEST_F(ContactsScreenTest, GivenContactsAreListedAndALaterPlainShowForgetsThem) {
  Vorl::ContactsList given;
  for (uint64_t id : {11, 12, 13, 14}) {
    Vorl::ShortProfile user;
    user.userId = id;
    user.firstName = "Friend";
    given.contacts.push_back(user);
  }
  auto* screen = Show<Vorl::ContactsScreen>(given);
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::ContactsScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(screen->data().size(), 2u) << "four contacts make two rows of up to three";
  EXPECT_FALSE(view->contactsStubShown());
  // Each card shows its contact's picture (here the unknown player's, as none has a photo).
  int avatars = 0;
  std::vector<engine::SceneObject*> stack{view->sceneObject()};
  while (!stack.empty()) {
    engine::SceneObject* at = stack.back();
    stack.pop_back();
    for (engine::SceneObject* child : at->children()) stack.push_back(child);
    auto* avatar = at->name() == "_avatar" && at->isActiveInTree() ? at->FindComponent<Vorl::Widgets::PlayerAvatar>() : nullptr;
    if (!avatar) continue;
    ++avatars;
    EXPECT_EQ(avatar->avatarTexture(), Vorl::Widgets::PlayerAvatar::UnknownAvatarTexture());
  }
  EXPECT_GE(avatars, 4);

  // Back later without contacts and with no player's store: nothing to show but the placeholder.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::ContactsScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->data().empty());
  EXPECT_TRUE(view->contactsStubShown());
}

}  // namespace
}  // namespace vorltest::social
