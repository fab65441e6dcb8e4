// The keyboard as a screen reads it: a key pressed at the window is held until it is let go, and
// each press is taken once; auto-repeats and keys nobody asks about count for nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

#include "engine/ui/Keyboard.h"
#include "engine/ui/UiInternal.h"
#include "support/TestSupport.h"

namespace {

using engine::Key;
using engine::Keyboard;

void SendKeyToWindow(QEvent::Type type, int key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
  QCoreApplication::sendEvent(engine::ui::window(), &event);
}

TEST(KeyboardTest, AKeyAtTheWindowIsHeldUntilLetGoAndEachPressIsTakenOnce) {
  ASSERT_TRUE(engine::ui::window());
  Keyboard::Install();
  Keyboard::Install();  // a second install adds no second listener
  Keyboard::Clear();
  SendKeyToWindow(QEvent::KeyPress, Qt::Key_Right);
  EXPECT_TRUE(Keyboard::IsHeld(Key::Right));
  SendKeyToWindow(QEvent::KeyPress, Qt::Key_Right, true);
  SendKeyToWindow(QEvent::KeyRelease, Qt::Key_Right);
  EXPECT_FALSE(Keyboard::IsHeld(Key::Right));
  EXPECT_TRUE(Keyboard::ConsumePress(Key::Right));
  EXPECT_FALSE(Keyboard::ConsumePress(Key::Right)) << "one press, however long it was held or repeated";
  EXPECT_FALSE(Keyboard::ConsumePress(Key::Left));

  SendKeyToWindow(QEvent::KeyPress, Qt::Key_R);
  SendKeyToWindow(QEvent::KeyRelease, Qt::Key_R);
  SendKeyToWindow(QEvent::KeyPress, Qt::Key_R);
  SendKeyToWindow(QEvent::KeyPress, Qt::Key_A);
  EXPECT_TRUE(Keyboard::ConsumePress(Key::R));
  EXPECT_TRUE(Keyboard::ConsumePress(Key::R));
  EXPECT_FALSE(Keyboard::ConsumePress(Key::R));
  Keyboard::Clear();
  EXPECT_FALSE(Keyboard::IsHeld(Key::R)) << "a clear forgets the held keys too";
}

TEST(KeyboardTest, PressesNobodyTakesStopCountingAtTheirCap) {
  Keyboard::Clear();
  for (int i = 0; i < 1000; ++i) Keyboard::NotifyKey(Key::Space, true);
  int taken = 0;
  while (Keyboard::ConsumePress(Key::Space)) ++taken;
  EXPECT_EQ(taken, 64);
  Keyboard::NotifyKey(Key::Count, true);
  EXPECT_FALSE(Keyboard::ConsumePress(Key::Count)) << "not a key";
  Keyboard::Clear();
}

}  // namespace
