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

    // A leader of a place: the avatar and the points.
    component CompetitionLeader: Row {
        property var components: ["ToDCompetitionLeaderView"]
        spacing: 8
        width: 200
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 38; height: 38
                fillMode: Image.PreserveAspectCrop; anchors.verticalCenter: parent.verticalCenter }
        VText { objectName: "_pointsText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText
                color: Theme.textOnLight; font.bold: true }
    }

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
    Item {
        objectName: "_competitionProgress"
        property var components: ["ToDCompetitionProgressView"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 168 }
        width: parent.width - 60; height: 16
        Row { objectName: "_content"; anchors.centerIn: parent; spacing: 6 }
        property Component _itemTemplate: Component {
            Item {
                property var components: ["ToDCompetitionProgressItem"]
                width: 14; height: 14
                Rectangle { objectName: "_background"; property var components: ["Image"]; anchors.fill: parent; radius: 7; color: "white" }
                Rectangle { objectName: "_activeImage"; visible: false; anchors.centerIn: parent; width: 16; height: 16; radius: 8
                            color: Theme.accent; border { color: "white"; width: 2 } }
            }
        }
    }
    Text { objectName: "_winnerImage"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 44; top: parent.top; topMargin: 8 } text: "👑"; font.pixelSize: 34 }
    // Rows only for the places in sight, bound again as the table scrolls.
    ListView {
        objectName: "_competitionPanel"
        property var components: ["ToDCompetitionPanel"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        width: 500; height: 450
        clip: true; reuseItems: true; cacheBuffer: 0
        spacing: 6
        delegate: VListItem {
            property var components: ["ToDCompetitionLeaderPairView"]
            width: 500; height: 56
            Rectangle { objectName: "_strokeBackground"; property var components: ["Image"]; anchors.fill: parent; radius: 14; color: Theme.accent }
            Rectangle { anchors { fill: parent; margins: 2 } radius: 12; color: Theme.panelSoft }
            Rectangle { objectName: "_myBackground"; property var components: ["Image"]; visible: false; anchors { fill: parent; margins: 2 } radius: 12; color: "#ffd9ee" }
            Item {
                objectName: "_placeContainer"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: 36; height: 36
                Rectangle { anchors.fill: parent; radius: 18; color: "white" }
                VText { objectName: "_placeText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
            }
            Text { objectName: "_firstPlaceIcon"; visible: false; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } text: "🏆"; font.pixelSize: 28 }
            Text { objectName: "_leaves"; visible: false; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } text: "🌿"; font.pixelSize: 22 }
            CompetitionLeader { objectName: "_maleLeader"; anchors { left: parent.left; leftMargin: 64; verticalCenter: parent.verticalCenter } }
            CompetitionLeader { objectName: "_femaleLeader"; anchors { left: parent.left; leftMargin: 276; verticalCenter: parent.verticalCenter } }
        }
    }
    Text {
        objectName: "_loadingSpinner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        text: "⏳"; font.pixelSize: 48
    }
    // A table that did not come: the spinner gives way to a way to ask again.
    PillButton {
        objectName: "_retryButton"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        width: 240; height: 58
        text: "Try again"
    }
}
