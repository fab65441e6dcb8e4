import QtQuick
import "../../Common"

// A relation reached a new level: the partner, the level, the server's texts and its button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationNewLevelDialogView"]
    panelWidth: 520
    panelHeight: 420
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💞"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        spacing: 12
        VText { objectName: "_nameText"; textFormat: Text.PlainText; font { pixelSize: Theme.fontBody; bold: true } }
        VText { text: "❤"; color: Theme.accent; font.pixelSize: Theme.fontBody }
        VText { objectName: "_levelText"; textFormat: Text.PlainText; color: Theme.accent; font { pixelSize: Theme.fontBody; bold: true } }
    }
    VText { objectName: "_levelDescription"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap; color: Theme.textOnLightDim
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 184 } }
    PillButton {
        objectName: "_button"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                text: "OK"; font { pixelSize: Theme.fontBody; bold: true } }
    }
}
