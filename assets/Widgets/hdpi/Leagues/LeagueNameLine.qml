import QtQuick
import "../../../Common"

// A player's name with its icons and clan emblem, medals under it.
Column {
    property var components: ["NameWithAdditionInfo"]
    property color nameColor: Theme.textOnDark
    property int nameWidth: 140
    spacing: 2
    Row {
        objectName: "_nameWithIcons"
        property var components: ["NameWithIcons"]
        spacing: 4
        Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
        Text {
            objectName: "_nameText"
            width: Math.min(implicitWidth, nameWidth)
            elide: Text.ElideRight
            color: nameColor
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
        Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
    }
}
