import QtQuick

// The two previews of a season-pass prize: the bottle that turns once ("_bottleView") and the
// player's avatar wearing the prize's cosmetic ("_frameView"). Both start hidden.
Item {
    id: preview
    property real size: 110
    width: size; height: size
    Item {
        objectName: "_bottleView"
        visible: false
        anchors.fill: parent
        Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: preview.size * 0.55 }
        Image {
            objectName: "_bottleImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    Item {
        objectName: "_frameView"
        property var components: ["CollectionItemPreviewSlot"]
        visible: false
        anchors.fill: parent
        Item {
            objectName: "_icon"
            property var components: ["PlayerIcon"]
            anchors.fill: parent
            Item {
                objectName: "_rotationRoot"
                anchors.fill: parent
                Rectangle { id: rim; anchors.fill: parent; anchors.margins: preview.size * 0.08; radius: width / 2
                            color: Theme.surfaceRaised; border { color: "white"; width: 4 } }
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: preview.size * 0.36 }
                Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]
                        anchors.fill: rim; anchors.margins: 5; fillMode: Image.PreserveAspectCrop }
                Item { objectName: "_frameRoot"; anchors.fill: parent }
                Item { objectName: "_giftRoot"; width: preview.size * 0.3; height: width; anchors { right: parent.right; bottom: parent.bottom } }
                Item { objectName: "_hatRoot"; width: preview.size * 0.55; height: width
                       anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -preview.size * 0.25 } }
            }
        }
        Text { objectName: "_nameField"; visible: false; text: "" }
    }
}
