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

    // A leader: the avatar and the points.
    component CompetitionLeader: Row {
        property var components: ["ToDCompetitionLeaderView"]
        spacing: 8
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 38; height: 38
                fillMode: Image.PreserveAspectCrop; anchors.verticalCenter: parent.verticalCenter }
        VText { objectName: "_pointsText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText
                color: Theme.textOnLight; font.bold: true }
    }
    // A leader with the place, lit for the player.
    component CompetitionLeaderWithPlace: Item {
        property var components: ["ToDCompetitionLeaderWithPlaceView"]
        width: 240; height: 56
        Rectangle { objectName: "_light"; visible: false; anchors.fill: parent; radius: 14; color: "#ffe7a3" }
        Rectangle { anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } width: 36; height: 36; radius: 18; color: Theme.panelSoft
                    VText { objectName: "_placeText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true } }
        CompetitionLeader { objectName: "_leaderView"; anchors { left: parent.left; leftMargin: 52; verticalCenter: parent.verticalCenter } }
    }
    // A rank: its picture and title on its rarity's colour.
    component CompetitionRank: Item {
        property var components: ["ToDCompetitionRankView"]
        width: rankRow.width + 20; height: 34
        Rectangle { objectName: "_rarityBackground"; property var components: ["Image"]; anchors.fill: parent; radius: 17; color: Theme.accent }
        Row {
            id: rankRow
            anchors.centerIn: parent
            spacing: 6
            Image { objectName: "_rankImage"; property var components: ["RawPicture"]; width: 24; height: 24; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_titleText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; color: "white"; font.bold: true }
        }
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
    Text { objectName: "_winnerImage"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 44; top: parent.top; topMargin: 8 } text: "👑"; font.pixelSize: 34 }

    Column {
        objectName: "_resultPanel"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        width: parent.width - 60
        spacing: 10
        VText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Winners"; color: Theme.textOnLightDim }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            CompetitionLeaderWithPlace { objectName: "_maleLeaderView" }
            CompetitionLeaderWithPlace { objectName: "_femaleLeaderView" }
        }
        Column {
            objectName: "_myResultPanel"
            property var components: ["ToDCompetitionMyResultPanel"]
            width: parent.width
            spacing: 8
            Rectangle { width: parent.width; height: 2; color: Theme.panelSoft }
            VText { objectName: "_titleText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
            CompetitionRank { objectName: "_rankView"; anchors.horizontalCenter: parent.horizontalCenter }
            Column {
                objectName: "_rankInfoPanel"
                width: parent.width
                VText { objectName: "_rankDescriptionText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; textFormat: Text.PlainText; color: Theme.textOnLightDim }
            }
            VText { objectName: "_placeholder"; visible: false; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "No rank this time"; color: Theme.textOnLightDim }
            CompetitionLeaderWithPlace { objectName: "_leaderWithPlaceView"; anchors.horizontalCenter: parent.horizontalCenter }
        }
        PillButton { objectName: "_showLeadersButton"; anchors.horizontalCenter: parent.horizontalCenter; text: "Participants" }
    }

    Column {
        objectName: "_leaderboardPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        spacing: 12
        // Rows only for the places in sight, bound again as the table scrolls.
        ListView {
            objectName: "_competitionPanel"
            property var components: ["ToDCompetitionPanel"]
            width: 500; height: 300
            clip: true; reuseItems: true; cacheBuffer: 0
            spacing: 6
            delegate: VListItem {
                property var components: ["ToDCompetitionLeaderPairView"]
                width: 500; height: 52
                Rectangle { objectName: "_strokeBackground"; property var components: ["Image"]; anchors.fill: parent; radius: 14; color: Theme.accent }
                Rectangle { anchors { fill: parent; margins: 2 } radius: 12; color: Theme.panelSoft }
                Rectangle { objectName: "_myBackground"; property var components: ["Image"]; visible: false; anchors { fill: parent; margins: 2 } radius: 12; color: "#ffd9ee" }
                Item {
                    objectName: "_placeContainer"
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    width: 34; height: 34
                    Rectangle { anchors.fill: parent; radius: 17; color: "white" }
                    VText { objectName: "_placeText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: Theme.textOnLight; font.bold: true }
                }
                Text { objectName: "_firstPlaceIcon"; visible: false; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } text: "🏆"; font.pixelSize: 26 }
                Text { objectName: "_leaves"; visible: false; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } text: "🌿"; font.pixelSize: 20 }
                CompetitionLeader { objectName: "_maleLeader"; anchors { left: parent.left; leftMargin: 62; verticalCenter: parent.verticalCenter } }
                CompetitionLeader { objectName: "_femaleLeader"; anchors { left: parent.left; leftMargin: 274; verticalCenter: parent.verticalCenter } }
            }
        }
        Item {
            objectName: "_competitionRanksPanel"
            property var components: ["ToDCompetitionRanksPanel"]
            width: 500; height: 170
            Flow { objectName: "_content"; anchors.fill: parent; spacing: 8 }
            property Component _rankTemplate: Component {
                Item {
                    property var components: ["Button", "ToDCompetitionUserRankItemView"]
                    signal clicked()
                    width: 160; height: 80
                    Rectangle { anchors.fill: parent; radius: 12; color: Theme.panelSoft }
                    Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 32; height: 32
                            anchors { left: parent.left; top: parent.top; margins: 6 } fillMode: Image.PreserveAspectCrop }
                    VText { objectName: "_userNameText"; anchors { left: parent.left; leftMargin: 44; right: parent.right; rightMargin: 6; top: parent.top; topMargin: 12 }
                            elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight }
                    CompetitionRank { objectName: "_rankView"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } }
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
    // A table that did not come: the spinner gives way to a way to ask again.
    PillButton {
        objectName: "_retryButton"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        width: 240; height: 58
        text: "Try again"
    }
    Rectangle {
        objectName: "_popupWithTextAndTitle"
        property var components: ["OpacityGroup", "PopupWithTextAndTitle"]
        visible: false
        width: 300; height: popupColumn.height + 28; radius: 14
        color: Theme.textOnLight
        Rectangle {
            objectName: "_arrow"
            property var components: ["Image"]
            width: 20; height: 20
            transform: Rotation { origin.x: 10; origin.y: 10; angle: 45 }
            color: parent.color
            x: parent.width / 2 - 10; y: parent.height / 2 - 10
            z: -0.5
        }
        Column {
            id: popupColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
            spacing: 4
            VText { objectName: "_title"; width: parent.width; textFormat: Text.PlainText; color: "white"; font.bold: true }
            Text { objectName: "_description"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textOnDarkDim
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        }
    }
}
