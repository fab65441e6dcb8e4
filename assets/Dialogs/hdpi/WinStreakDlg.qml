import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The running win streak: the race's header with its main prize, the stages with the players on
// the active one, the stages passed, the players in and the time left.
AnimatedDialog {
    property var components: ["Animator", "WinStreakDialogView"]
    panelWidth: 540
    panelHeight: 720
    Component.onCompleted: panel.z = 1
    WinStreakHeader {
        objectName: "_header"
        width: parent.width - 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
    }
    WinStreakGameField {
        objectName: "_gameField"
        width: parent.width - 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 235 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 585 }
        spacing: 28
        Row {
            spacing: 6
            Text { text: "🏁"; font.pixelSize: 26 }
            Text { objectName: "_stagesCountText"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Row {
            spacing: 6
            Text { text: "👥"; font.pixelSize: 26 }
            Text { objectName: "_playersCountText"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Item {
            objectName: "_timer"
            property var components: ["TimerEx"]
            width: timerRow.width; height: 30
            Row {
                id: timerRow
                spacing: 6
                Text { text: "⏰"; font.pixelSize: 24 }
                Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
