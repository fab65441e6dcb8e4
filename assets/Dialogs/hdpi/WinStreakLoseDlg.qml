import QtQuick
import "../../Common"

// A lost win streak.
AnimatedDialog {
    property var components: ["Animator", "WinStreakLoseDialogView"]
    panelWidth: 480
    panelHeight: 340
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🏁"; font.pixelSize: 60 }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        text: "Golden Race"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
        text: "The streak is broken this time. Join the next race!"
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
