// The code cells, the countdown line and the password rules of the account dialogs.
#include <gtest/gtest.h>

#include "auth/accounts/InputsPanel.h"
#include "auth/accounts/ValidateCodePanel.h"
#include "auth/accounts/ValidatePasswordHelper.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Auth::InputsPanel;
using Vorl::Auth::ValidateCodePanel;
using Vorl::Auth::ValidatePasswordHelper;

class CodeInputsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The code dialog's prefab holds the cells as the app shows them.
    dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/ValidateCodeDlg");
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use the cells
    // without checking them.
    ASSERT_TRUE(dialog);
    engine::SceneObject* row = engine::TemplateParts(dialog).GetObject("_inputsPanel");
    panel = row->MakeComponent<InputsPanel>();
    for (auto* child : row->children())
      if (auto* cell = child->FindComponent<engine::InputField>()) cells.push_back(cell);
    ASSERT_GE(cells.size(), 4u);
    cells.resize(4);
    std::vector<InputsPanel::Cell> wiring;
    // Each cell is wired to the one that it opens: 0 to 1, 1 to 2, 2 to 3. The last has no
    // successor and gets null.
    for (size_t i = 0; i < cells.size(); ++i) wiring.push_back({cells[i], i + 1 < cells.size() ? cells[i + 1] : nullptr});
    panel->Setup(wiring, nullptr, {}, engine::Color::white(), engine::Color(1, 0, 0));
    panel->Initialize([this] { ++completions; });
  }
  engine::SceneObject* dialog = nullptr;
  InputsPanel* panel = nullptr;
  std::vector<engine::InputField*> cells;
  int completions = 0;
};

TEST_F(CodeInputsTest, CellsOpenOneAfterTheOtherAndTheCodeCountsCharacters) {
  EXPECT_TRUE(cells[0]->interactable());
  EXPECT_FALSE(cells[1]->interactable());  // no typing in the second cell first
  cells[0]->SetText("1");
  EXPECT_TRUE(cells[1]->interactable());
  cells[1]->SetText("2");
  cells[2]->SetText("3");
  // Three of four cells are filled, and no completion has been reported so far.
  EXPECT_FALSE(panel->IsValid());
  cells[3]->SetText("4");
  EXPECT_EQ(panel->GetCode(), "1234");
  EXPECT_TRUE(panel->IsValid());
  EXPECT_EQ(completions, 1);
  cells[3]->SetText("");  // clearing the last cell reports too; the code is then invalid
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(panel->IsValid());
  // A second set-up replaces the first one's handlers.
  panel->Initialize([this] { completions += 10; });
  cells[3]->SetText("9");
  // 2 + 10 = 12. Had the first handler stayed attached, it would be 13.
  EXPECT_EQ(completions, 12);
}

TEST(ValidatePasswordHelperTest, Rules) {
  EXPECT_EQ(ValidatePasswordHelper::ValidatePassword(std::string("12345678")), std::nullopt);
  // Eight characters is the lower bound, so seven fail. The key is "max_len" for a password that
  // is too short as well.
  EXPECT_EQ(ValidatePasswordHelper::ValidatePassword(std::string("1234567")), "max_len");
  // Nine characters are long enough; the line break is what gets it refused.
  EXPECT_EQ(ValidatePasswordHelper::ValidatePassword(std::string("1234\n5678")), "max_len");
  EXPECT_EQ(ValidatePasswordHelper::ValidatePassword(std::nullopt), "max_len");
  EXPECT_EQ(ValidatePasswordHelper::ValidatePassword(std::string("пароль12")), std::nullopt);  // characters, not bytes
  EXPECT_EQ(ValidatePasswordHelper::ComparePasswords(std::string("Secret12"), std::string("secret12")), "different");
  // Only equality is compared, so two empty strings match; the length is left to ValidatePassword.
  EXPECT_EQ(ValidatePasswordHelper::ComparePasswords(std::string(""), std::string("")), std::nullopt);
}

TEST_F(CodeInputsTest, TheCountdownShowsTheTimeLeftAndEndsOnce) {
  auto* line = engine::SceneObject::Create("Line");
  auto* text = line->MakeComponent<engine::Text>();
  auto* countdown = line->MakeComponent<ValidateCodePanel>();
  countdown->SetupParts(text, engine::Color(1, 0, 0), engine::Color(0, 1, 0));
  int ends = 0;
  countdown->onTimerEnd.Add([&ends] { ++ends; });

  // Zero seconds starts no timer and hides the whole line.
  countdown->Setup(0);
  EXPECT_FALSE(countdown->timerEnabled());
  EXPECT_FALSE(line->isActive());

  countdown->Setup(90);
  EXPECT_TRUE(line->isActive());
  EXPECT_EQ(text->text(), "Submit new code via: 1:30");
  EXPECT_EQ(text->color(), engine::Color(0, 1, 0));
  // Sixty steps of one second: 90 - 60 leaves 30.
  Step(60, 1.0f);
  EXPECT_EQ(text->text(), "Submit new code via: 0:30");
  // Runs ten seconds past zero, so an end reported on every later step would be counted more than
  // once.
  Step(40, 1.0f);
  EXPECT_EQ(ends, 1);
  // 3725 seconds are 1 h 2 min 5 s. From an hour on the text shows hours and minutes, dropping the
  // 5 seconds, whereas 90 gave minutes and seconds.
  EXPECT_EQ(countdown->OnTimeConvert(3725), "Submit new code via: 1:02");

  countdown->OnError("used");
  EXPECT_EQ(text->text(), "This number is already in use");
  // The first colour given to SetupParts is for errors, the second for the running countdown.
  EXPECT_EQ(text->color(), engine::Color(1, 0, 0));
}

}  // namespace
