import QtQuick
import "../../Common"

// One level of a sticker rush: its number, progress, prize and collect button.
Rectangle {
    id: row
    property var components: ["Button", "StickerRushLevelView"]
    // The row's own press lies under its parts, so the collect button above it takes its taps.
    signal clicked()
    width: 480; height: 120
    color: "transparent"
    MouseArea { anchors.fill: parent; onClicked: row.clicked() }
    Rectangle {
        objectName: "_progressBack"
        anchors { left: parent.left; leftMargin: 42; top: parent.top; bottom: parent.verticalCenter }
        width: 10; color: "#33000000"
    }
    VImage {
        id: full
        objectName: "_fullProgress"
        property var components: ["Image"]
        anchors { left: parent.left; leftMargin: 42; top: parent.top; bottom: parent.bottom }
        width: 10
        Rectangle { anchors.fill: parent; color: Theme.accent }
    }
    Rectangle {
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: 54; height: 54; radius: 27
        color: Theme.surfaceDim; border { color: "white"; width: 2 }
        VImage { objectName: "_background"; property var components: ["Image"]; anchors.fill: parent; anchors.margins: 8; opacity: 0.35 }
        Text { objectName: "_levelNumber"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    TrackPrizeView {
        objectName: "_prizeView"
        anchors { left: parent.left; leftMargin: 96; verticalCenter: parent.verticalCenter }
    }
    Text { objectName: "_rewardShine"; visible: false; text: "🌟"; font.pixelSize: 28
           anchors { left: parent.left; leftMargin: 220; top: parent.top; topMargin: 8 } }
    PillButton {
        objectName: "_collectButton"
        visible: false
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 120; height: 46
        text: "Collect"
    }
    Text { objectName: "_receivedMark"; visible: false; text: "✅"; font.pixelSize: 34
           anchors { right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter } }
    Text { objectName: "_lockedMark"; visible: false; text: "🔒"; font.pixelSize: 30
           anchors { right: parent.right; rightMargin: 62; verticalCenter: parent.verticalCenter } }
}
