import QtQuick
import "../../Common"

// The league's vorl points limit is reached: the time until the tour ends.
AnimatedDialog {
    property var components: ["Animator", "VorlesLimitForLeagueDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 60 }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        text: "Limit reached"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        id: description
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
        text: "You have earned all the league points of this tour. New ones count when the next tour starts."
    }
    Item {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: description.bottom; topMargin: 16 }
        width: timerRow.width; height: 36
        Row {
            id: timerRow
            spacing: 6
            Text { text: "⏰"; font.pixelSize: 22 }
            Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    PillButton {
        objectName: "_okButton"
        width: 260; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "OK"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
