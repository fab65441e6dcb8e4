import QtQuick
import "../../Common"

// The sticker rush's header: which set counts, the current target's progress and prize, the
// time left.
Card {
    property var components: ["StickerRushHeaderView"]
    width: 500; height: 250
    Text {
        objectName: "_descriptionText"
        anchors { left: parent.left; right: prize.left; top: parent.top; margins: Theme.spacing }
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    }
    // The set's stickers, one view per column.
    Row {
        objectName: "_stickerLine"
        property var components: ["StickerRushLine"]
        anchors { left: parent.left; right: prize.left; bottom: barBox.top; margins: Theme.spacing }
        height: 80
        spacing: 6
        Repeater {
            model: 6
            Rectangle {
                objectName: "_sticker" + index
                property var components: ["Button", "OpacityGroup", "AlbumSticker"]
                width: 56; height: 80
                radius: Theme.radiusMedium
                color: Theme.surfaceRaised
                Image {
                    objectName: "_image"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                    width: 48; height: 48
                    fillMode: Image.PreserveAspectFit
                    // Stands in until the picture comes, and turns grey with it.
                    Text { anchors.centerIn: parent; z: -1; text: "⭐"; font.pixelSize: 30 }
                }
                Text {
                    objectName: "_name"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: 11 }
                }
                Rectangle {
                    objectName: "_newIcon"
                    visible: false
                    anchors { right: parent.right; top: parent.top; margins: 3 }
                    width: 10; height: 10; radius: 5
                    color: "#EF2058"
                }
            }
        }
    }
    Item {
        id: barBox
        anchors { left: parent.left; right: prize.left; bottom: parent.bottom; margins: Theme.spacing }
        height: 26
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "#33000000"
            VImage {
                id: bar
                objectName: "_progressBar"
                property var components: ["Image"]
                anchors.fill: parent
                Rectangle { width: parent.width * bar.fillAmount; height: parent.height; radius: height / 2; color: Theme.gold }
            }
        }
        Text {
            objectName: "_progressText"
            anchors.centerIn: parent
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    Rectangle {
        id: prize
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.spacing }
        width: 120
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        TrackPrizeView {
            objectName: "_targetPrizeView"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 112; height: 100
            scale: 0.9
        }
        Rectangle {
            objectName: "_timer"
            property var components: ["Timer"]
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            width: timerText.implicitWidth + 16; height: 28; radius: 14
            color: "#40000000"
            Text {
                id: timerText
                objectName: "_text"
                anchors.centerIn: parent
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
            }
        }
    }
    // A pressed sticker's preview: its set, how many the player holds and what earns it.
    Rectangle {
        objectName: "_stickerPreviewPopup"
        property var components: ["OpacityGroup", "AlbumStickerPreviewPopup"]
        visible: false
        width: 330; height: 168
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: 24; y: -11; z: -0.5 }
        Rectangle {
            id: stickerBox
            anchors { left: parent.left; top: parent.top; margins: 12 }
            width: 72; height: 72; radius: Theme.radiusSmall
            color: Theme.surfaceDim
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            Image {
                objectName: "_icon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            objectName: "_caption"
            anchors { left: stickerBox.right; right: parent.right; top: parent.top; margins: 12 }
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Text {
            objectName: "_nameAndCount"
            anchors { left: stickerBox.right; right: parent.right; top: parent.top; margins: 12; topMargin: 52 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Text {
            objectName: "_description"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
