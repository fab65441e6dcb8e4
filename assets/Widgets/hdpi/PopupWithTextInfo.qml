import QtQuick
import "../../Common"

// The hint bubble with a picture or an animation over its title, a text and a close button.
Rectangle {
    property var components: ["OpacityGroup", "PopupWithTextInfoRemoteImage", "ContentSizeFitter"]
    width: 340; height: column.height + 36
    implicitHeight: column.height + 36
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        objectName: "_arrow"
        property var components: ["Image"]
        width: 22; height: 22
        // Kept a diamond whichever way the code turns it.
        transform: Rotation { origin.x: 11; origin.y: 11; angle: 45 }
        color: Theme.panel
        x: parent.width / 2 - 11; y: parent.height / 2 - 11
        z: -0.5
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
        spacing: 8
        Item {
            objectName: "_graphicContainer"
            width: parent.width; height: 88
            Rectangle {
                anchors.centerIn: parent
                width: 84; height: 84; radius: 42
                color: "#ffe4ec"
            }
            VImage {
                objectName: "_icon"
                property var components: ["Image"]
                anchors.centerIn: parent
                width: 60; height: 60
                emoji: "🎁"
            }
            Image {
                objectName: "_remoteIcon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.centerIn: parent
                width: 64; height: 64
                fillMode: Image.PreserveAspectFit
            }
            Item {
                // The animation is drawn as a glyph that bobs with the animation's progress.
                objectName: "_skeletonGraphic"
                property var components: ["SkeletonAnimation"]
                property bool drawsSkeleton: false
                property string animationName: ""
                property real animationProgress: 0
                property string skinName: ""
                anchors.centerIn: parent
                width: 64; height: 64
                visible: false
                Text {
                    visible: !parent.drawsSkeleton
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -6 * Math.sin(parent.animationProgress * Math.PI * 2)
                    text: "✨"
                    font.pixelSize: 48
                }
            }
        }
        Text {
            objectName: "_title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            text: "Daily gifts"
        }
        Text {
            objectName: "_description"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            text: "Come back tomorrow for another gift"
        }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 4 }
    }
}
