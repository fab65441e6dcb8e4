#pragma once
// What the voice rooms ask of the in-game notifications and of the popups: the toast that leads
// the player into a voice room or tells of a voice-game gift, and the round watcher that runs while a voice room shows. The
// notifications and the popups controller answer them; the composition root hands them over. The
// voice rooms answer the one others ask of them: leaving the open room.

#include <memory>
#include <vector>

namespace Vorl {

class Profile;
namespace Config {
struct SpeakersRoomShort;
}
namespace Network::Events {
struct VoiceGameGlobalGiftNotify;
}

class ISpeakersRoomToasts {
 public:
  // An invitation from `sender`, or, without a sender, the room's owner having entered it.
  virtual void CreateSpeakersRoomToast(std::shared_ptr<Profile> sender, std::shared_ptr<Config::SpeakersRoomShort> room) = 0;
  // A toast for each of the voice game's gift notices, each after its own delay.
  virtual void ShowVoiceGameGlobalGift(const std::vector<Network::Events::VoiceGameGlobalGiftNotify>* notifies) = 0;

 protected:
  ~ISpeakersRoomToasts() = default;
};

// Leaving the voice room the player sits in, as the story calls the player back to its routes.
class ISpeakersRoomExit {
 public:
  // Nothing when no voice room is open.
  virtual void ExitRoom() = 0;

 protected:
  ~ISpeakersRoomExit() = default;
};

class ISpeakersRoomWatch {
 public:
  virtual void StartSpeakersRoomWatch() = 0;
  virtual void StopSpeakersRoomWatch() = 0;

 protected:
  ~ISpeakersRoomWatch() = default;
};

}  // namespace Vorl
