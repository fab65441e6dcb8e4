/*
 * Shows the chooser as a QML overlay and turns a tap in it into one file path for the caller. Open
 * puts the callback and the paths into one shared state, fills in the QML's title and picture
 * list, and connects its two signals. A tapped thumbnail sends back its index, and the path is
 * looked up in the stored list. A choice, a cancel and a failed opening end in Answer, which takes
 * the callback, closes the overlay and queues the call. The state has no lock, so calls belong on
 * the main thread.
 */
#include "engine/ui/PicturePicker.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// The parts carry object names, as the game's parts do, so scripted runs find them: the bar's
// "_pickerCancelButton", each picture "_pickerPhoto0", "_pickerPhoto1" and on, the empty word
// "_pickerEmpty". The look is the game's: deep purple, rounded cards.
constexpr const char* kPickerQml = R"qml(import QtQuick
Rectangle {
  id: picker
  anchors.fill: parent
  z: 100000
  color: "#241038"
  property string vorlTitle: ""
  property var vorlFiles: []  // the pictures' addresses
  signal vorlChosen(string index)
  signal vorlCancelled()
  // Presses never reach what lies beneath.
  MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(wheel) { wheel.accepted = true } }
  Rectangle {
    id: bar
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 56
    color: "#3a1a5c"
    Text {
      anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter; right: cancel.left; rightMargin: 8 }
      text: picker.vorlTitle
      textFormat: Text.PlainText
      color: "white"
      font.pixelSize: 20
      font.bold: true
      elide: Text.ElideRight
    }
    Rectangle {
      id: cancel
      objectName: "_pickerCancelButton"
      anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
      width: cancelText.implicitWidth + 28
      height: 36
      radius: 18
      color: cancelArea.pressed ? "#7a3fb0" : "#5b2d8a"
      Text { id: cancelText; anchors.centerIn: parent; text: "Cancel"; color: "white"; font.pixelSize: 16 }
      MouseArea { id: cancelArea; anchors.fill: parent; onClicked: picker.vorlCancelled() }
    }
  }
  Text {
    objectName: "_pickerEmpty"
    visible: picker.vorlFiles.length === 0
    anchors.centerIn: parent
    width: parent.width - 48
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    text: "No photos in the gallery"
    color: "#d9c8ee"
    font.pixelSize: 18
  }
  GridView {
    id: grid
    anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 8 }
    clip: true
    model: picker.vorlFiles
    cellWidth: Math.floor(width / 3)
    cellHeight: cellWidth
    delegate: Item {
      width: grid.cellWidth
      height: grid.cellHeight
      Rectangle {
        objectName: "_pickerPhoto" + index
        anchors { fill: parent; margins: 4 }
        radius: 12
        color: "#3a1a5c"
        clip: true
        Image {
          anchors { fill: parent; margins: 2 }
          source: modelData
          fillMode: Image.PreserveAspectCrop
          asynchronous: false
          sourceSize.width: 256
          sourceSize.height: 256
        }
        MouseArea { anchors.fill: parent; onClicked: picker.vorlChosen(String(index)) }
      }
    }
  }
})qml";

struct PickerState {
  // Turns null by itself when the item is destroyed; IsOpen and both signal handlers go by it.
  QPointer<QQuickItem> item;
  // In the grid's order, since a thumbnail's index is looked up here.
  std::vector<std::string> files;
  PicturePicker::Callback callback;
};

PickerState& State() {
  static PickerState s;
  return s;
}

// The answer goes out from the event loop, never inside the press or the call that opened it,
// and the chooser is gone before it does.
void Answer(const std::string& path) {
  PickerState& s = State();
  // Taken out before the overlay closes, so a second answer finds no callback and sends nothing.
  auto callback = std::move(s.callback);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  s.callback = nullptr;
  ui::CloseOverlay(s.item);
  // The path is captured as a copy: the reference may point into the stored file list, which
  // another Open can replace before the event loop gets here.
  if (callback) Engine::Later([callback = std::move(callback), path] { callback(path); });
}

}  // namespace

bool PicturePicker::Open(const std::string& title, const std::vector<std::string>& files, Callback callback) {
  // Comes before the new callback is stored; the other way round, the "" meant for the first
  // caller would go to the new one.
  if (IsOpen()) Cancel();
  // Stored before the overlay is tried, so that a failed opening still has a callback to answer.
  State().callback = std::move(callback);
  QQuickItem* item = ui::OpenOverlay(kPickerQml);
  if (!item) {
    Log::Write(LogLevel::Warning, "[PicturePicker] There is no window to choose a picture in");
    Answer("");
    return false;
  }
  State().item = item;
  State().files = files;
  QStringList list;
  for (const std::string& file : files) list << QUrl::fromLocalFile(QString::fromStdString(file)).toString();
  ui::Write(item, "vorlTitle", QString::fromStdString(title));
  ui::Write(item, "vorlFiles", list);
  ui::OnStringSignal(item, "vorlChosen(QString)", [](const QString& index) {
    bool ok = false;
    const int at = index.toInt(&ok);
    // With three files "2" picks the last, while "3", "-1" or text that is no number is ignored
    // and the chooser stays open.
    if (!State().item || !ok || at < 0 || static_cast<size_t>(at) >= State().files.size()) return;
    Answer(State().files[static_cast<size_t>(at)]);
  });
  ui::OnSignal(item, "vorlCancelled()", [] {
    if (State().item) Answer("");
  });
  return true;
}

bool PicturePicker::IsOpen() { return State().item != nullptr; }

void PicturePicker::Cancel() {
  if (IsOpen()) Answer("");
}

}  // namespace engine
