import QtQuick
import QtQuick.Layouts
import "../../Common"

// An on/off tab: its background, the icon of its state and its caption.
Item {
    implicitWidth: 160
    implicitHeight: 64
    Rectangle {
        objectName: "_toggle"
        id: toggleMark
        property bool checked: false
        property var components: ["Toggle"]
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: checked ? Theme.accent : Theme.surfaceRaised
        MouseArea { anchors.fill: parent; onClicked: toggleMark.checked = !toggleMark.checked }
    }
    Image { objectName: "_bgImage"; property var components: ["RawPicture"]; anchors.fill: parent }
    Image {
        objectName: "_enabledIconImage"
        property var components: ["RawPicture"]
        visible: toggleMark.checked
        anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter
        width: 32; height: 32
    }
    Image {
        objectName: "_disabledIconImage"
        property var components: ["RawPicture"]
        visible: !toggleMark.checked
        anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter
        width: 32; height: 32
    }
    Text {
        objectName: "_text"
        anchors.centerIn: parent
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
}
