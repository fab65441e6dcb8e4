import QtQuick
import "../../Common"

// The generated-avatar picker (the middle row is the choice) and a loot box preview grid.
Row {
    spacing: 20
    Card {
        width: 150; height: 330
        color: Theme.surfaceDim
        Rectangle {
            // The selection band behind the middle row.
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
            height: 104; radius: Theme.radiusMedium
            color: "transparent"
            border { color: Theme.gold; width: 3 }
        }
        ListView {
            objectName: "_avatars"
            property var components: ["GeneratedAvatarsAdapter"]
            anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: VListItem {
                property var components: ["RemoteImageListItem"]
                width: ListView.view ? ListView.view.width : 0
                height: 104
                Rectangle {
                    anchors.centerIn: parent
                    width: 88; height: 88; radius: 44
                    color: Theme.surfaceRaised
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 44; opacity: 0.5 }
                    Image {
                        objectName: "_image"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
        }
    }
    Card {
        width: 300; height: 330
        color: Theme.surfaceDim
        GridView {
            objectName: "_lootBox"
            property var components: ["LootBoxPreviewOsaGridAdapter"]
            anchors { fill: parent; margins: 12 }
            cellWidth: 138; cellHeight: 156
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: VListItem {
                property var components: ["LootBoxPreviewGridElement"]
                width: 138; height: 156
                Item {
                    objectName: "_goodView"
                    property var components: ["GoodView"]
                    anchors { fill: parent; margins: 7 }
                    Rectangle {
                        id: card
                        objectName: "_rarityBg"
                        property var components: ["Image"]
                        property string emoji: ""
                        anchors.fill: parent
                        radius: Theme.radiusMedium
                        readonly property color topColor: emoji === "🟦" ? "#3f7fd8" : emoji === "🟪" ? "#9b4fe0"
                            : emoji === "🟨" ? "#e0a020" : emoji === "🟥" ? "#e04060" : emoji === "⬜" ? "#9a94ad" : Theme.surfaceRaised
                        gradient: Gradient {
                            GradientStop { position: 0; color: card.topColor }
                            GradientStop { position: 1; color: Theme.surfaceDim }
                        }
                    }
                    Text {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                        width: 70; height: 70
                        text: "🎁"; opacity: 0.55
                        font.pixelSize: 56
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    }
                    Image {
                        objectName: "_goodIconImage"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                        width: 80; height: 80
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        objectName: "_levelText"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    Rectangle {
                        objectName: "_selectedCheckmark"
                        anchors { right: parent.right; top: parent.top; margins: -4 }
                        width: 30; height: 30; radius: 15
                        color: Theme.positive
                        border { color: "white"; width: 2 }
                        Text { anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 18; bold: true } }
                    }
                }
            }
        }
    }
}
