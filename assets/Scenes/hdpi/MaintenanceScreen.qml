import QtQuick
import "../../Common"

// The maintenance notice with the countdown to the reconnect.
ServiceScreen {
    property var components: ["MaintenanceScreenView"]
    icon: "🛠️"
    title: "Maintenance"
    body: "We are making the game better. It will be back in"
    Rectangle {
        objectName: "_timer"
        property var components: ["TimerBase"]
        width: 200; height: 64
        radius: height / 2
        color: Theme.surfaceDim
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            objectName: "_timeText"
            anchors.centerIn: parent
            text: "00:00"
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
}
