import QtQuick
import "../../Common"

// The attention points on their bar and the limit each league gives, the player's own marked.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "AttentionPointsInfoDialogView"]
    panelWidth: 560
    panelHeight: 720
    Component.onCompleted: panel.z = 1

    // One league: its cup, its name and the limit it gives.
    component LeagueItem: Rectangle {
        property var components: ["AttentionPointsLeagueInfoItem"]
        objectName: "backgroundImage"
        width: 480; height: 72; radius: 16
        color: "#f4ecf7"
        Item {
            x: 12; width: 52; height: 52
            anchors.verticalCenter: parent.verticalCenter
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 32 }
            Image { objectName: "leagueCupImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
        }
        Text { objectName: "leagueNameText"; x: 76; width: 250; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Text { objectName: "isCurrentLevelText"; visible: false; text: "You"; color: Theme.accent
               anchors { right: points.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Row {
            id: points
            spacing: 4
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            Text { text: "💗"; font.pixelSize: 22 }
            Text { objectName: "pointsText"; textFormat: Text.PlainText; color: Theme.accent
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💗"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Attention Points"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_attentionPointsProgress"
        property var components: ["AttentionPointsProgress"]
        width: 420; height: 30
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        Rectangle {
            objectName: "progressBar"
            anchors.fill: parent; radius: 15; color: "#33000000"
            VImage {
                id: infoFill
                objectName: "progressFill"
                property var components: ["Image"]
                anchors.fill: parent
                Rectangle { width: parent.width * infoFill.fillAmount; height: parent.height; radius: 15; color: Theme.accent }
            }
            Text { objectName: "progressText"; anchors.centerIn: parent; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Text { objectName: "maxStateText"; visible: false; anchors.centerIn: parent; color: Theme.accent
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Item {
        objectName: "_leagueInfoPanel"
        property var components: ["AttentionPointsLeagueInfoPanel"]
        property Component itemPrefab: Component { LeagueItem {} }
        width: 480
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180; bottom: parent.bottom; bottomMargin: 130 }
        VText { objectName: "titleText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
                wrapMode: Text.WordWrap; color: Theme.textOnLightDim }
        Flickable {
            anchors { fill: parent; topMargin: 70 }
            clip: true
            contentHeight: leagues.height
            Column {
                id: leagues
                objectName: "content"
                width: parent.width
                spacing: 8
                Rectangle {
                    objectName: "lastLevelInfoBlock"
                    visible: false
                    width: 480; height: 64; radius: 16
                    color: "#fff4d6"
                    Text { anchors.centerIn: parent; text: "👑 Top league limit"; color: "#b8860b"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
    }
    // To the leagues, whose levels raise the limit; hidden once the limit is the highest.
    PillButton {
        objectName: "_goToLeaguesButton"
        width: 220
        anchors { left: parent.left; leftMargin: 40; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Leagues" }
    }
    PillButton {
        objectName: "_okButton"
        width: 220
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { right: parent.right; rightMargin: 40; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "OK" }
    }
}
