import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The mini-games lobby: the game on show with its picture and name, a tab per game, arrows and
// one play button. The first visit's overlay locks all but the play button.
Rectangle {
    id: screen
    property var components: ["MiniGamesLobbyScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        text: "Mini games"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Card {
        id: page
        width: parent.width - 2 * Theme.spacingLarge
        height: 420
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacingLarge }
        radius: Theme.radiusLarge
        color: Theme.surface
        Text {
            objectName: "_gameIcon"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
            font.pixelSize: 150
        }
        Text {
            objectName: "_gameTitle"
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true }
        }
        RoundButton { objectName: "_prevButton"; glyph: "‹"; anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } }
        RoundButton { objectName: "_nextButton"; glyph: "›"; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } }
    }
    Row {
        objectName: "_tabs"
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: page.bottom; topMargin: Theme.spacingLarge }
        property Component _tabTemplate: Component {
            Rectangle {
                id: tab
                objectName: "tab"
                property var components: ["Button", "OpacityGroup"]
                signal clicked()
                width: 110; height: 96; radius: Theme.radiusMedium
                color: Theme.surfaceDim
                Text { objectName: "_tabIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
font.pixelSize: 40 }
                Text {
                    objectName: "_title"
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
            }
        }
    }
    PillButton {
        id: play
        objectName: "_playButton"
        text: ""
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 76
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        z: 2
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            spacing: 10
            Text { objectName: "_playIcon"; text: "▶"; color: "white"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_playButtonTitle"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
        }
    }
    // The first visit: everything but the play button waits.
    Item {
        objectName: "_hardLockTutorial"
        anchors.fill: parent
        visible: false
        z: 1
        Rectangle { anchors.fill: parent; color: "#b3140626" }
        MouseArea { anchors.fill: parent }
        Rectangle {
            width: parent.width - 80; height: hint.implicitHeight + 40
            radius: Theme.radiusMedium
            color: Theme.panel
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
            Text {
                id: hint
                width: parent.width - 40
                anchors.centerIn: parent
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: "Carrom is here! Tap Play to learn the game."
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        Text { text: "👇"; font.pixelSize: 56; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 } }
    }
}
