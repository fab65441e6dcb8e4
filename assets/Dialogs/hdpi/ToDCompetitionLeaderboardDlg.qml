import QtQuick
import "../../Common"

// A running truth-or-dare competition: its round with a mark per round, and its pairs, a row per
// place (the man and the woman with their points), the player's own row marked.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ToDCompetitionLeaderboardDialogView"]
    panelWidth: 560
    panelHeight: 680
    Component.onCompleted: panel.z = 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.panel }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Item {
        objectName: "_infoButton"; property var components: ["Button"]; signal clicked()
        width: 44; height: 44; anchors { left: parent.left; top: parent.top; margins: 12 }
        Rectangle { anchors.fill: parent; radius: 22; color: Theme.accent }
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { pixelSize: 24; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 } text: "🏆"; font.pixelSize: 50 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        text: "Truth or Dare competition"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_currentRoundText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
    }
    VText {
        objectName: "_competitionProgress"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 164 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        textFormat: Text.PlainText
        color: Theme.accent
        font.pixelSize: 22
    }
    Text { objectName: "_winnerImage"; visible: false; anchors { right: parent.right; top: parent.top; margins: 70 } text: "👑"; font.pixelSize: 40 }
    Column {
        objectName: "_competitionPanel"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        spacing: 6
        property Component _pairTemplate: Component {
            Item {
                width: 500; height: 52
                Rectangle { anchors.fill: parent; radius: 12; color: Theme.panelSoft }
                Rectangle { objectName: "_me"; anchors.fill: parent; radius: 12; color: "transparent"; border { color: Theme.accent; width: 3 } }
                VText { objectName: "_place"; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
                VText { objectName: "_male"; anchors { left: parent.left; leftMargin: 60; verticalCenter: parent.verticalCenter } width: 200; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
                VText { objectName: "_female"; anchors { left: parent.left; leftMargin: 280; verticalCenter: parent.verticalCenter } width: 200; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
            }
        }
    }
    Text {
        objectName: "_loadingSpinner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        text: "⏳"; font.pixelSize: 48
    }
}
