import QtQuick
import "../../../Common"

// One emoticon of the editor's grid; its animation plays over the picture as a preview.
Item {
    property var components: ["Button", "OpacityGroup", "EmoticonEditorCellView"]
    width: 92; height: 92
    Rectangle {
        objectName: "_editBack"
        anchors { fill: parent; margins: 2 }
        radius: Theme.radiusMedium
        color: "transparent"
        border { color: Theme.positive; width: 4 }
    }
    Rectangle {
        anchors { fill: parent; margins: 8 }
        radius: Theme.radiusMedium - 4
        color: "white"
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text {
            objectName: "_placeholder"
            anchors.centerIn: parent
            text: "🙂"
            font.pixelSize: 42
        }
        Image {
            objectName: "_emoticonImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 8 }
            fillMode: Image.PreserveAspectFit
        }
    }
    Item {
        objectName: "_animation"
        property var components: ["EmoticonsAnimationComponent"]
        anchors.fill: parent
        Item {
            objectName: "_skeletonGraphic"
            property var components: ["SkeletonAnimation"]
            property bool drawsSkeleton: false
            property string animationName: ""
            property real animationProgress: 0
            anchors.fill: parent
            visible: false
            Text {
                visible: !parent.drawsSkeleton
                anchors.centerIn: parent
                text: "✨"
                font.pixelSize: 40 + 24 * Math.sin(Math.PI * parent.animationProgress)
            }
        }
    }
    Rectangle {
        objectName: "_lockedIcon"
        anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
        width: 30; height: 30; radius: 15
        color: Theme.textOnLight
        border { color: "white"; width: 2 }
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 15 }
    }
}
