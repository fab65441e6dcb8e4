import QtQuick
import "../../Common"

// One clan of the clan change: emblem, name, and the clan league's cup and name.
Rectangle {
    property var components: ["ClanInfoItemView"]
    width: 180; height: 250
    radius: Theme.radiusMedium
    color: Theme.panelSoft
    Item {
        id: emblem
        width: 96; height: 96
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "white" }
        Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 56 }
        Image {
            objectName: "_clanLogo"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    Rectangle {
        objectName: "_label"
        visible: false
        width: labelText.implicitWidth + 16; height: 24
        radius: 12
        color: Theme.positive
        anchors { right: parent.right; top: parent.top; margins: 6 }
        z: 1
        VText { id: labelText; anchors.centerIn: parent; text: "Yours"; color: "white"; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
    }
    VText {
        objectName: "_clanName"
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight; wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom; topMargin: 10 }
        font.bold: true
    }
    Row {
        spacing: 6
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        Item {
            width: 40; height: 40
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 28 }
            Image {
                objectName: "_clanLeagueIcon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
        VText {
            objectName: "_leagueName"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnLightDim
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontSmall
        }
    }
}
