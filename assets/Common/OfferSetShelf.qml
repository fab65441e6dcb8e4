import QtQuick

// The cosmetic sets an offer gives: the player wearing each, a tap names its frame.
Item {
    objectName: "_setView"
    property var components: ["ValueOfferSetViewTMP"]
    width: shelf.width; height: 64
    Row {
        id: shelf
        objectName: "_bigRewardSlotParent"
        spacing: 6
        visible: false
    }
    property Component _collectionWidget: Component {
        Item {
            id: slot
            property var components: ["Button", "CollectionItemPreviewSlotWithHint"]
            width: 60; height: 64
            Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                        anchors.fill: parent; radius: 30; color: Theme.panelSoft }
            Item {
                objectName: "_icon"
                property var components: ["PlayerIcon"]
                width: 56; height: 56; anchors.horizontalCenter: parent.horizontalCenter
                Item {
                    objectName: "_rotationRoot"
                    anchors.fill: parent
                    Image {
                        objectName: "_rawImage"
                        property var components: ["RawPicture", "PlayerAvatar"]
                        anchors { fill: parent; margins: 6 }
                        fillMode: Image.PreserveAspectCrop
                    }
                    Item { objectName: "_frameRoot"; anchors.fill: parent }
                    Item { objectName: "_hatRoot"; width: 30; height: 30
                           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -14 } }
                }
            }
            Text { objectName: "_nameField"; visible: false; text: "" }
        }
    }
}
