import QtQuick
import QtQuick.Layouts
import "../../Common"

// The notices bell with its marker of new notices and the balloon a press may show under it.
Item {
    implicitWidth: 72
    implicitHeight: 72
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surfaceDim
        // The bell's own skeleton; the glyph only while it has none to draw.
        Item {
            objectName: "_animation"
            property var components: ["SkeletonAnimation"]
            property bool drawsSkeleton: false
            property string skeletonData: "Skeletons/bell"
            property bool playOnEnable: false
            anchors.fill: parent
            anchors.margins: 6
            Text { visible: !parent.drawsSkeleton; anchors.centerIn: parent; text: "🔔"; font.pixelSize: 36 }
        }
    }
    Rectangle {
        objectName: "_notifyGo"
        anchors.right: parent.right
        anchors.top: parent.top
        width: 22; height: 22; radius: 11
        color: Theme.accent
        border.width: 2
        border.color: "white"
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
    Rectangle {
        objectName: "_notice"
        // Placed by position, not by anchors: it is lifted onto the top layer while it shows.
        x: 72 - width
        y: 80
        width: noticeText.implicitWidth + 32
        height: 52
        radius: 16
        color: Theme.surfaceRaised
        z: 10
        Image {
            objectName: "_subtract"
            property var components: ["RawPicture"]
            anchors.bottom: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 22
            width: 28
            height: 14
        }
        Text {
            id: noticeText
            objectName: "_noticeText"
            anchors.centerIn: parent
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
