import QtQuick
import "../../Common"

// The relations were updated: the server's texts and the way to the relations screen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationsUpdatedDialogView"]
    panelWidth: 520
    panelHeight: 380
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💌"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_text"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap; color: Theme.textOnLightDim
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PillButton {
        objectName: "_button"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                text: "OK"; font { pixelSize: Theme.fontBody; bold: true } }
    }
}
