import QtQuick
import QtQuick.Layouts
import "../../Common"

// A balloon with a short text and the cut-out pointing at what it explains.
Rectangle {
    implicitWidth: noticeText.implicitWidth + 32
    implicitHeight: 52
    radius: 16
    color: Theme.surfaceRaised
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
