// A voice bubble's state from what the services report, kept on the message's record, and its
// colours by kind.
#include <gtest/gtest.h>

#include "social/messages/PersonalDialogMessageData.h"
#include "social/messages/VoiceMessageColorSettings.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using S = VoiceMessageViewState;

TEST(VoiceMessageBubble, TheServicesReportsBecomeTheRecordsState) {
  struct Case {
    const char* name;
    std::function<void(PersonalDialogVoiceMessageData&)> report;
    S state;
    bool isError;
  };
  for (const Case& c : std::vector<Case>{
           {"playing", [](auto& v) { v.ApplyPlaybackState(PlaybackServiceState::Playing); }, S::Playing, false},
           {"paused", [](auto& v) { v.ApplyPlaybackState(PlaybackServiceState::Paused); }, S::Paused, false},
           {"resumed", [](auto& v) { v.ApplyPlaybackState(PlaybackServiceState::Resumed); }, S::Resumed, false},
           {"stopped", [](auto& v) { v.ApplyPlaybackState(PlaybackServiceState::Ready); }, S::Ready, false},
           {"sending", [](auto& v) { v.ApplySendingState(SendState::Sending); }, S::Sending, false},
           {"sent", [](auto& v) { v.ApplySendingState(SendState::Success); }, S::Ready, false},
           {"not sent", [](auto& v) { v.ApplySendingState(SendState::Error); }, S::SendError, true},
           {"no send state changes nothing", [](auto& v) { v.ApplySendingState(SendState::None); }, S::Paused, false},
           {"downloading", [](auto& v) { v.SetDownloadingState(DownloadState::Started); }, S::Downloading, false},
           {"downloaded", [](auto& v) { v.SetDownloadingState(DownloadState::Finished); }, S::Ready, false},
           {"not downloaded", [](auto& v) { v.SetDownloadingState(DownloadState::Error); }, S::DownloadError, false}}) {
    PersonalDialogVoiceMessageData voice;
    voice.viewState = S::Paused;
    c.report(voice);
    EXPECT_EQ(voice.viewState, c.state) << c.name;
    EXPECT_EQ(voice.isError, c.isError) << c.name;
  }
  // A resend that succeeds clears the error mark.
  PersonalDialogVoiceMessageData voice;
  voice.ApplySendingState(SendState::Error);
  voice.ApplySendingState(SendState::Success);
  EXPECT_FALSE(voice.isError);
  EXPECT_EQ(voice.sendState, SendState::Success);
}

TEST(VoiceMessageBubble, ColoursByKindFallBackToTheErrorColoursAndWaitingStatesHideTheButton) {
  VoiceMessageColorSettings defaults;
  EXPECT_EQ(defaults.GetColorSettingsByType(VoiceMessageColorType::Income).colorType, VoiceMessageColorType::Income);
  vorltest::LogCapture log;
  VoiceMessageColorSettings onlyError({{VoiceMessageColorType::Error, engine::Color::FromBytes(1, 2, 3), engine::Color::FromBytes(4, 5, 6)}});
  EXPECT_EQ(onlyError.GetColorSettingsByType(VoiceMessageColorType::Outcome).colorType, VoiceMessageColorType::Error);
  EXPECT_TRUE(log.Contains("Unable to find color settings for type:1, default returned!"));
  for (S s : {S::Downloading, S::Sending}) {
    EXPECT_TRUE(IsAnimatedState(s));
    EXPECT_FALSE(IsButtonImageActive(s));
    EXPECT_FALSE(IsInteractableState(s));
  }
  EXPECT_FALSE(IsInteractableState(S::Unavailable));
  EXPECT_TRUE(IsErrorState(S::SendError) && IsErrorState(S::DownloadError) && !IsErrorState(S::Ready));
  EXPECT_EQ(GetButtonSprite(DefaultVoiceButtonSettings(), S::Downloading), "");
  EXPECT_NE(GetButtonSprite(DefaultVoiceButtonSettings(), S::Playing), GetButtonSprite(DefaultVoiceButtonSettings(), S::Ready));
}

}  // namespace
