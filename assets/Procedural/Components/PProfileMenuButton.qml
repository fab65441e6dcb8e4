import QtQuick
import QtQuick.Layouts
import "../../Common"

// A row of the profile screen's menu: its icon and title on the left, a row of small infos
// (texts, statuses, counters, icons) on the right; a press raises its call line.
Rectangle {
    implicitWidth: 460
    implicitHeight: 110
    Layout.fillWidth: true
    radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    MouseArea { objectName: "_button"; anchors.fill: parent }
    Image {
        objectName: "_titleIcon"
        property var components: ["RawPicture"]
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
    }
    Text {
        objectName: "_titleText"
        anchors.left: parent.left
        anchors.leftMargin: 88
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        elide: Text.ElideRight
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
    RowLayout {
        objectName: "_infoContainer"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        height: 48
        spacing: 8
    }
}
