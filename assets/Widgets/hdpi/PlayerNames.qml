import QtQuick
import "../../Common"

// Name lines: a name with its icon good and clan emblem, and a name with the age.
Column {
    spacing: 14
    Row {
        objectName: "_nameWithIcons"
        property var components: ["NameWithIcons"]
        spacing: 6
        Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
        Text {
            objectName: "_nameText"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
        Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
        Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
    }
    Row {
        objectName: "_nameAge"
        property var components: ["NameAge"]
        spacing: 2
        Text {
            objectName: "_nameText"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text {
            objectName: "_ageText"
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
    }
}
