import QtQuick
import "../../Common"

// The event has started: its name, the time left, and the way into it (the only way out).
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventContestStartedDialogView"]
    panelWidth: 500
    panelHeight: 420
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎉"; font.pixelSize: 60 }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        text: "The event has started!"
        color: Theme.textOnLightDim
    }
    VText {
        objectName: "_title"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 116 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Seasonal event"
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        width: timerRow.width + 36; height: 46; radius: 23
        color: Theme.accent
        Row {
            id: timerRow
            anchors.centerIn: parent
            spacing: 8
            Text { text: "⏳"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            Item {
                objectName: "_timer"
                property var components: ["TimerEx"]
                width: timerText.implicitWidth; height: 30
                anchors.verticalCenter: parent.verticalCenter
                Text { id: timerText; objectName: "_text"; anchors.verticalCenter: parent.verticalCenter; color: "white"; text: "2d 12h"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    PillButton {
        objectName: "_openButton"
        width: 320
        text: "To the event"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
