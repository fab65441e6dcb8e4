import QtQuick
import "../../Common"

// The room's tour button with the countdown to the tour's end.
Rectangle {
    property var components: ["Button", "WinStreakRoomButton"]
    width: 120; height: 130
    radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        text: "🔥"
        font.pixelSize: 52
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: timerText.implicitWidth + 16; height: 30; radius: 15
        color: "#40000000"
        Text {
            id: timerText
            objectName: "_text"
            anchors.centerIn: parent
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
