import QtQuick
import "../../Common"

// A finished truth-or-dare competition: the winning pair, the player's own rank and result; the
// participants' table and their ranks on request, a rank's meaning on a press.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ToDCompetitionResultDialogView"]
    panelWidth: 560
    panelHeight: 700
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
    Item {
        objectName: "_backButton"; property var components: ["Button"]; signal clicked()
        visible: false
        width: 44; height: 44; anchors { left: parent.left; top: parent.top; leftMargin: 64; topMargin: 12 }
        Rectangle { anchors.fill: parent; radius: 22; color: Theme.panelSoft }
        Text { anchors.centerIn: parent; text: "←"; color: Theme.textOnLight; font { pixelSize: 24; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 } text: "🏆"; font.pixelSize: 50 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        text: "The competition is over"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Text { objectName: "_winnerImage"; visible: false; anchors { right: parent.right; top: parent.top; margins: 70 } text: "👑"; font.pixelSize: 40 }

    Column {
        objectName: "_resultPanel"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        width: parent.width - 60
        spacing: 10
        VText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Winners"; color: Theme.textOnLightDim }
        VText { objectName: "_maleLeaderView"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
        VText { objectName: "_femaleLeaderView"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
        Column {
            objectName: "_myResultPanel"
            width: parent.width
            spacing: 6
            Rectangle { width: parent.width; height: 2; color: Theme.panelSoft }
            VText { objectName: "_myRankTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
            VText { objectName: "_myRankText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; textFormat: Text.PlainText; color: Theme.textOnLightDim }
            VText { objectName: "_myResultTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
            VText { objectName: "_myResultText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
        }
        PillButton { objectName: "_showLeadersButton"; anchors.horizontalCenter: parent.horizontalCenter; text: "Participants" }
    }

    Column {
        objectName: "_leaderboardPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        spacing: 12
        Column {
            objectName: "_competitionPanel"
            spacing: 6
            property Component _pairTemplate: Component {
                Item {
                    width: 500; height: 48
                    Rectangle { anchors.fill: parent; radius: 12; color: Theme.panelSoft }
                    Rectangle { objectName: "_me"; anchors.fill: parent; radius: 12; color: "transparent"; border { color: Theme.accent; width: 3 } }
                    VText { objectName: "_place"; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
                    VText { objectName: "_male"; anchors { left: parent.left; leftMargin: 60; verticalCenter: parent.verticalCenter } width: 200; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
                    VText { objectName: "_female"; anchors { left: parent.left; leftMargin: 280; verticalCenter: parent.verticalCenter } width: 200; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
                }
            }
        }
        Column {
            objectName: "_competitionRanksPanel"
            spacing: 4
            property Component _rankTemplate: Component {
                Item {
                    property var components: ["Button"]; signal clicked()
                    width: 500; height: 40
                    Rectangle { anchors.fill: parent; radius: 10; color: Theme.panelSoft }
                    VText { objectName: "_title"; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } textFormat: Text.PlainText; color: Theme.accent; font.bold: true }
                    VText { objectName: "_name"; anchors { left: parent.left; leftMargin: 200; verticalCenter: parent.verticalCenter } width: 280; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    Text {
        objectName: "_loadingSpinner"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        text: "⏳"; font.pixelSize: 48
    }
    Rectangle {
        objectName: "_popupWithTextAndTitle"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: parent.width - 80; height: 110; radius: 14
        color: Theme.textOnLight
        Column {
            anchors { fill: parent; margins: 12 }
            spacing: 4
            VText { objectName: "_popupTitle"; width: parent.width; textFormat: Text.PlainText; color: "white"; font.bold: true }
            VText { objectName: "_popupText"; width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText; color: Theme.textOnDarkDim }
        }
    }
}
