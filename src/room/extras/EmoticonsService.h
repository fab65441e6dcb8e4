#pragma once
// Emoticons: the player's catalogue (loaded once per options load), showing one, saving the
// quick-pick slots, and the pushes of other players' emoticons and of unlocked ones.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "ui/framework/EmoticonSlotsSaving.h"
#include "ui/widgets/effects/EmoticonModel.h"

namespace Vorl {

class EmoticonsController;
namespace Config {
struct EmoticonsData;
struct CommonPathTemplate;
}  // namespace Config
namespace Network {
struct EmoticonData;
}

class EmoticonListModel {
 public:
  explicit EmoticonListModel(std::string urlTemplate = {}) : _urlTemplate(std::move(urlTemplate)) {}
  bool IsReady() const { return !_emoticons.empty(); }
  const std::vector<EmoticonModel>& GetEmoticons() const { return _emoticons; }
  void SetDataFromResponse(const std::vector<Network::EmoticonData>& list);
  void UpdateEmoticonState(int id, bool isAvailable);
  void SaveEquippedEmoticons(const std::vector<EmoticonModel>& equippedList);
  // "{resolution}" then "{id}" filled in.
  static std::string GetUrlById(int id, const std::string& urlTemplate);

 private:
  std::vector<EmoticonModel> _emoticons;
  std::string _urlTemplate;
};

class EmoticonsService final : public UI::IEmoticonSlotsSaving {
 public:
  ~EmoticonsService();
  void SetupDependencies(EmoticonsController* emoticonsController);
  EmoticonsController* emoticonsController() const { return _emoticonsController; }
  void Initialize(std::shared_ptr<Config::EmoticonsData> emoticonsConfig, std::shared_ptr<Config::CommonPathTemplate> commonPathTemplate);
  void Clear() { initialized = false; }
  void Dispose();

  bool IsEnabled() const;
  const std::vector<EmoticonModel>& GetEmoticons() const { return _model.GetEmoticons(); }
  void GetEmoticons(std::function<void(bool)> onCompleted);
  void SendEmoticon(int emoticonId);
  void SaveEquippedEmoticons(const std::vector<EmoticonModel>& emoticons, std::function<void()> onFailed,
                             std::function<void()> onCompleted) override;

  // A player showed an emoticon: the user id, the emoticon id and the room id.
  Utils::Event<uint64_t, int, int> onEmoticonShow;
  size_t initializeCount = 0;
  bool initialized = false;

 private:
  EmoticonsController* _emoticonsController = nullptr;
  std::shared_ptr<Config::EmoticonsData> _config;
  std::string _urlTemplate;
  EmoticonListModel _model;
  uint64_t _showToken = 0;
  uint64_t _stateToken = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
