/*
 * Checks two ways to find unwired references on a component: OnValidate goes through the list from
 * ValidatedFields and returns how many entries failed, while ValidateObjectParameter takes one
 * field by name. Both also report through the log, so the tests open a LogCapture before the calls
 * and check the messages along with the results.
 */
#include <gtest/gtest.h>

#include "core/utils/common/ParametersValidateUtils.h"
#include "core/utils/common/ValidateComponent.h"
#include "support/TestSupport.h"

namespace sample {

class Label : public engine::Component {};

class ProfileView : public Vorl::Utils::ValidateComponent {
 public:
  Label* _nameText = nullptr;
  engine::Weak<Label> _statusText;
  Label* _optionalBadge = nullptr;

  // The name strings are what the warnings print, so the log checks below depend on them.
  std::vector<Vorl::Utils::ValidatedField> ValidatedFields() const override {
    return {Field("_nameText", _nameText), Field("_statusText", _statusText),
            Field("_optionalBadge", _optionalBadge, Vorl::Utils::DontValidate{})};
  }
};

}  // namespace sample

namespace {

using Vorl::Utils::ParametersValidateUtils;

class ValidationTest : public vorltest::EngineTest {};

TEST_F(ValidationTest, WiringCheckWarnsForEveryEmptyReferenceNotExempted) {
  auto* object = engine::SceneObject::Create("ProfileDialog");
  auto* view = object->MakeComponent<sample::ProfileView>();
  vorltest::LogCapture log;
  // Two of the three references are empty and count; the DontValidate one stays out of both the
  // count and the log.
  EXPECT_EQ(view->OnValidate(), 2);
  EXPECT_TRUE(log.Contains("!!! Field validation failed: _nameText in ProfileDialog:Label", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("!!! Field validation failed: _statusText in ProfileDialog:Label"));
  EXPECT_FALSE(log.Contains("_optionalBadge"));

  view->_nameText = object->MakeComponent<sample::Label>();
  // A weak handle to the same label fills the second field, which brings the count to 0.
  view->_statusText = view->_nameText->weak<sample::Label>();
  EXPECT_EQ(view->OnValidate(), 0);
}

TEST_F(ValidationTest, ParameterCheckByName) {
  auto* object = engine::SceneObject::Create("ProfileDialog");
  auto* view = object->MakeComponent<sample::ProfileView>();
  vorltest::LogCapture log;
  EXPECT_FALSE(ParametersValidateUtils::ValidateObjectParameter(view, "_nameText"));
  EXPECT_TRUE(log.Contains("Parameter \"_nameText\" is null in ProfileView on object ProfileDialog!", engine::LogLevel::Warning));
  // An unknown name gives false just as a null field does; the message tells the two apart.
  EXPECT_FALSE(ParametersValidateUtils::ValidateObjectParameter(view, "_missing"));
  EXPECT_TRUE(log.Contains("Can't check link parameter \"_missing\": ProfileView doesn't contains this field!"));
  view->_nameText = object->MakeComponent<sample::Label>();
  // Without this the warnings from the two failed checks would still be in Lines().
  log.Clear();
  EXPECT_TRUE(ParametersValidateUtils::ValidateObjectParameter(view, "_nameText"));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
