import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The full-screen cover of start-up and screen changes: the splash, the progress bar with its
// percentage and the rotating help texts.
Rectangle {
    id: screen
    property var components: ["OpacityGroup", "LoadingScreen"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    Column {
        objectName: "_splashImage"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.22 }
        spacing: Theme.spacing
        Rectangle {
            width: 220; height: 220; radius: 110
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#b8864b"
            border { color: "#e8b27a"; width: 10 }
            Rectangle {
                anchors.centerIn: parent
                width: 150; height: 150; radius: 75
                color: "transparent"
                border { color: "#9a6b38"; width: 3 }
            }
            Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 110; rotation: -35 }
        }
        VText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "vorlroom"
            color: Theme.textOnDark
            font { pixelSize: Theme.fontHeadline; bold: true }
        }
    }
    VImage {
        objectName: "_overrideSplash"
        visible: false
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        objectName: "_eventContestImage"
        property var components: ["RawPicture"]
        visible: false
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height * 0.6
        fillMode: Image.PreserveAspectCrop
    }
    Item {
        objectName: "_geoPanel"
        property var components: ["EvenContestGeoLoadingScreenPanel"]
        visible: false
        width: parent.width; height: 90
        anchors { top: parent.top; topMargin: parent.height * 0.6 }
        Text {
            objectName: "_title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        component LoadingFlag: Item {
            width: 72; height: 48
            Rectangle { anchors.fill: parent; radius: 6; color: "#33ffffff" }
            Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 16
            LoadingFlag { objectName: "_flag1" }
            LoadingFlag { objectName: "_flag2" }
            LoadingFlag { objectName: "_flag3" }
        }
    }
    Item {
        objectName: "_hallOfFamePanel"
        property var components: ["HallOfFameLoadingScreenPanel"]
        width: parent.width; height: 130
        anchors { bottom: progressArea.top; bottomMargin: Theme.spacingLarge }
        Row {
            objectName: "_strip"
            anchors.centerIn: parent
            spacing: 12
            visible: false
            Repeater {
                model: 5
                Column {
                    objectName: "_item" + index
                    property var components: ["HallOfFameItem"]
                    width: 100
                    spacing: 2
                    PlayerIconWithAvatarBorder { objectName: "_playerIcon"; width: 84; height: 84; anchors.horizontalCenter: parent.horizontalCenter }
                    Text { objectName: "_playerName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                           textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                    Row {
                        objectName: "_infoPanel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Text { text: "🏆"; font.pixelSize: 14 }
                        Text { objectName: "_cupsAmount"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                        Text { objectName: "_points"; color: "white"; font.pixelSize: 14 }
                    }
                }
            }
        }
    }
    Item {
        objectName: "_progressSpacer"
        visible: false
        width: parent.width; height: parent.height * 0.3
    }
    Column {
        id: progressArea
        width: parent.width - 2 * 48
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        spacing: Theme.spacing
        VText {
            objectName: "_helpText"
            width: parent.width
            height: 64
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            color: Theme.textOnDarkDim
            font.pixelSize: Theme.fontSmall
        }
        VProgressBar {
            objectName: "_progressBar"
            width: parent.width
            height: 22
        }
        VText {
            objectName: "_progressText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "0 %"
            color: Theme.textOnDark
            font { pixelSize: Theme.fontBody; bold: true }
        }
    }
    VImage {
        objectName: "_bundleLogo"
        width: 64; height: 64
        emoji: "💜"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
