#pragma once
// The message bar at the foot of the settings, support and complaint screens: a coloured field
// with a text, positive or negative, shown until tapped or for a given time. The facade holds one;
// the screen that draws the bar attaches its field and text.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

enum class FooterInfoType { positive = 0, negative = 1 };

class FooterInfoMessage {
 public:
  FooterInfoMessage() = default;
  FooterInfoMessage(const FooterInfoMessage&) = delete;
  FooterInfoMessage& operator=(const FooterInfoMessage&) = delete;
  ~FooterInfoMessage();

  // The bar of the screen now shown: its field ("_errorField", also the tap target) and text
  // ("_errorText"); none detaches.
  void Attach(engine::SceneObject* bar);

  void Show(FooterInfoType type, const std::string& message);
  void ShowTemporally(FooterInfoType type, const std::string& message, float timeToHide);
  void Hide();
  // The two settings outcomes the footer tells: a photo updated (8) and a save (0).
  void ShowAccordingMessage(int settingsErrorType);
  void OnFieldPress() { Hide(); }
  Utils::Event<> onFooterHide;

  const std::string& text() const { return _text; }
  bool isTappable() const { return _tappable; }
  engine::Color background() const { return _background; }
  // The settings codes it was asked to tell, newest last.
  std::vector<int> shownCodes;

  engine::Color _negativeColorBg = engine::Color::FromBytes(245, 52, 98, 255);
  engine::Color _positiveColorBg = engine::Color::FromBytes(39, 201, 122, 255);
  engine::Color _negativeColorTxt = engine::Color::white();
  engine::Color _positiveColorTxt = engine::Color::white();

 private:
  void Apply(FooterInfoType type, const std::string& message);
  void Paint();
  engine::Routine HideLater(float timeToHide);

  engine::Image* _errorField = nullptr;
  engine::Button* _fieldButton = nullptr;
  engine::Text* _errorText = nullptr;
  std::string _text;
  engine::Color _background = engine::Color::clear();
  engine::Color _ink = engine::Color::clear();
  bool _tappable = false;
  engine::RoutineHandle _hideRoutine;
  int _buttonToken = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
