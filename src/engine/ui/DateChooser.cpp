/*
 * Shows a modal day, month and year picker as a QML overlay and hands the outcome to a callback.
 * Open stores the callback in one process-wide state, creates the overlay and fills in its date;
 * the QML steps and clamps the values itself and signals back either a date text or a cancel. Both
 * signals, Cancel and a failed opening end in AnswerDate, which closes the overlay and posts the
 * answer to the event loop. An empty optional means that no date was chosen.
 */
#include "engine/ui/DateChooser.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include "engine/device/Log.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// Parts by object name, as the game's parts are, so scripted runs find them: "_dateDay",
// "_dateMonth", "_dateYear" (the values), "_dateDayDown", "_dateDayUp" and the same for the month
// and the year, "_dateCancelButton" and "_dateOkButton". The look is the game's: deep purple,
// rounded cards.
constexpr const char* kChooserQml = R"qml(import QtQuick
Rectangle {
  id: chooser
  anchors.fill: parent
  z: 100000
  color: "#b0120622"
  property int vorlYear: 1970
  property int vorlMonth: 1
  property int vorlDay: 1
  property int vorlLastYear: 1970
  property int vorlLastMonth: 12
  property int vorlLastDay: 31
  readonly property var monthNames: ["January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"]
  signal vorlChosen(string date)
  signal vorlCancelled()
  function daysIn(year, month) { return new Date(year, month, 0).getDate() }
  // Keeps the date a real one and no later than the last day offered.
  function settle() {
    if (vorlYear > vorlLastYear) vorlYear = vorlLastYear
    if (vorlYear < 1900) vorlYear = 1900
    if (vorlYear === vorlLastYear && vorlMonth > vorlLastMonth) vorlMonth = vorlLastMonth
    var last = daysIn(vorlYear, vorlMonth)
    if (vorlYear === vorlLastYear && vorlMonth === vorlLastMonth) last = Math.min(last, vorlLastDay)
    if (vorlDay > last) vorlDay = last
  }
  function stepDay(by) {
    var count = daysIn(vorlYear, vorlMonth)
    vorlDay = ((vorlDay - 1 + by + count) % count) + 1
    settle()
  }
  function stepMonth(by) {
    vorlMonth = ((vorlMonth - 1 + by + 12) % 12) + 1
    settle()
  }
  function stepYear(by) {
    vorlYear = vorlYear + by
    settle()
  }
  // Presses never reach what lies beneath.
  MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(wheel) { wheel.accepted = true } }
  component Stepper: Rectangle {
    property string partName: ""
    property string label: ""
    signal pressed()
    objectName: partName
    width: 48
    height: 48
    radius: 24
    color: area.pressed ? "#7a3fb0" : "#5b2d8a"
    Text { anchors.centerIn: parent; text: parent.label; color: "white"; font.pixelSize: 24; font.bold: true }
    MouseArea { id: area; anchors.fill: parent; onClicked: parent.pressed() }
  }
  component Column3: Column {
    property string partName: ""
    property string value: ""
    signal down()
    signal up()
    spacing: 10
    width: 104
    Stepper { anchors.horizontalCenter: parent.horizontalCenter; partName: parent.partName + "Up"; label: "▲"; onPressed: parent.up() }
    Text {
      objectName: parent.partName
      width: parent.width
      horizontalAlignment: Text.AlignHCenter
      text: parent.value
      textFormat: Text.PlainText
      color: "white"
      font.pixelSize: 20
      font.bold: true
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: 12
    }
    Stepper { anchors.horizontalCenter: parent.horizontalCenter; partName: parent.partName + "Down"; label: "▼"; onPressed: parent.down() }
  }
  Rectangle {
    id: card
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 360)
    height: 300
    radius: 24
    color: "#3a1a5c"
    border.color: "#5b2d8a"
    border.width: 2
    Row {
      anchors { top: parent.top; topMargin: 28; horizontalCenter: parent.horizontalCenter }
      spacing: 8
      Column3 { partName: "_dateDay"; value: String(chooser.vorlDay); onUp: chooser.stepDay(1); onDown: chooser.stepDay(-1) }
      Column3 { partName: "_dateMonth"; value: chooser.monthNames[chooser.vorlMonth - 1]; onUp: chooser.stepMonth(1); onDown: chooser.stepMonth(-1) }
      Column3 { partName: "_dateYear"; value: String(chooser.vorlYear); onUp: chooser.stepYear(1); onDown: chooser.stepYear(-1) }
    }
    Row {
      anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
      spacing: 16
      Rectangle {
        objectName: "_dateCancelButton"
        width: 128; height: 48; radius: 24
        color: cancelArea.pressed ? "#7a3fb0" : "#5b2d8a"
        Text { anchors.centerIn: parent; text: "Cancel"; color: "white"; font.pixelSize: 18 }
        MouseArea { id: cancelArea; anchors.fill: parent; onClicked: chooser.vorlCancelled() }
      }
      Rectangle {
        objectName: "_dateOkButton"
        width: 128; height: 48; radius: 24
        color: okArea.pressed ? "#ff6a93" : "#f53462"
        Text { anchors.centerIn: parent; text: "OK"; color: "white"; font.pixelSize: 18; font.bold: true }
        MouseArea { id: okArea; anchors.fill: parent; onClicked: chooser.vorlChosen(chooser.vorlYear + "-" + chooser.vorlMonth + "-" + chooser.vorlDay) }
      }
    }
  }
})qml";

struct ChooserState {
  // Reads null once the item is destroyed, by whatever route, so IsOpen and the signal handlers
  // never see a dangling pointer.
  QPointer<QQuickItem> item;
  DateChooser::Callback callback;
};

// One state for the process, built on first use. This is why a second chooser cannot stand beside
// the first and why the signal handlers need no captures.
ChooserState& Chooser() {
  static ChooserState s;
  return s;
}

// The answer goes out from the event loop, never inside the press or the call that opened it,
// and the chooser is gone before it does.
void AnswerDate(std::optional<DateChooser::Date> chosen) {
  ChooserState& s = Chooser();
  // Taking the callback out of the shared state first means it is answered at most once: a second
  // call finds it empty and posts nothing. The explicit null is needed because a moved-from
  // std::function has an unspecified value.
  auto callback = std::move(s.callback);
  s.callback = nullptr;
  ui::CloseOverlay(s.item);
  // The posted task owns the callback, so a new Open may fill the shared state before the old
  // answer has run.
  if (callback) Engine::Later([callback = std::move(callback), chosen] { callback(chosen); });
}

// Reads the text built by the OK button, year first and without zero padding: "2024-2-5" gives
// year 2024, month 2, day 5. Empty pieces are kept by the split, so "2024--5" has three parts and
// fails at the empty month.
std::optional<DateChooser::Date> ParseDate(const QString& text) {
  const QStringList parts = text.split('-');
  if (parts.size() != 3) return std::nullopt;
  bool okYear = false, okMonth = false, okDay = false;
  DateChooser::Date date{parts[0].toInt(&okYear), parts[1].toInt(&okMonth), parts[2].toInt(&okDay)};
  // toInt yields 0 for text that is no number; the year has no range check, so its flag is what
  // rejects such text. The day is held to 31 whatever the month, since settle() in the QML trims
  // it to the month's length after each step.
  if (!okYear || !okMonth || !okDay || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
  return date;
}

}  // namespace

bool DateChooser::Open(Date at, Callback callback) {
  // Must come before the new callback is stored: the earlier caller gets its empty answer, whereas
  // afterwards Cancel would answer the new callback and the old one would be lost.
  if (IsOpen()) Cancel();
  // Stored before the overlay is created, so the failure path below has a callback to answer. A
  // caller that gets false back still receives an empty answer later.
  Chooser().callback = std::move(callback);
  QQuickItem* item = ui::OpenOverlay(kChooserQml);
  if (!item) {
    Log::Write(LogLevel::Warning, "[DateChooser] There is no window to choose a date in");
    AnswerDate(std::nullopt);
    return false;
  }
  Chooser().item = item;
  // The date passed in is both the starting value and the latest one offered. With 10 May 2024,
  // stepping the day up gives 11 and settle() pulls it back to 10; stepping down from day 1 wraps
  // to 31 and also lands on 10. In an earlier month the full length is open, and moving from 31
  // March to April gives 30.
  ui::Write(item, "vorlLastYear", at.year);
  ui::Write(item, "vorlLastMonth", at.month);
  ui::Write(item, "vorlLastDay", at.day);
  ui::Write(item, "vorlYear", at.year);
  ui::Write(item, "vorlMonth", at.month);
  ui::Write(item, "vorlDay", at.day);
  ui::OnStringSignal(item, "vorlChosen(QString)", [](const QString& text) {
    // An item that is already gone means the chooser was closed, so a late signal is ignored.
    if (!Chooser().item) return;
    // Text that does not parse is dropped and the chooser stays open.
    if (auto date = ParseDate(text)) AnswerDate(date);
  });
  ui::OnSignal(item, "vorlCancelled()", [] {
    if (Chooser().item) AnswerDate(std::nullopt);
  });
  return true;
}

bool DateChooser::IsOpen() { return Chooser().item != nullptr; }

void DateChooser::Cancel() {
  // Without an open chooser this does nothing, so it can be called at any time; otherwise the
  // callback gets an empty answer from the event loop, after this call has returned.
  if (IsOpen()) AnswerDate(std::nullopt);
}

}  // namespace engine
