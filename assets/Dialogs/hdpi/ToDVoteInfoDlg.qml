import QtQuick
import "../../Common"

// The verdict on the player's answer: its picture, title and text by the verdict, and OK.
AnimatedDialog {
    property var components: ["Animator", "ToDVoteInfoDialogView"]
    panelWidth: 480
    panelHeight: 360
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        VImage { objectName: "_todIcon"; property var components: ["Image"]; anchors.centerIn: parent; width: 72; height: 72 }
    }
    VText {
        objectName: "_title"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    PillButton {
        objectName: "_okButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "OK" }
    }
}
