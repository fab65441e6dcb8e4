import QtQuick
import QtQuick.Layouts
import "../../Common"

// A row of the online friends: picture, name, the wait of a join under way, the action icon.
Item {
    implicitWidth: 460
    implicitHeight: 96
    Rectangle {
        objectName: "_rowBg"
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
    // The friend's picture with the worn frame and hat.
    Item {
        objectName: "_playerIcon"
        property var components: ["PlayerIcon"]
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        Item {
            objectName: "_rotationRoot"
            anchors.fill: parent
            Image {
                objectName: "_rawImage"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors.fill: parent
                anchors.margins: 6
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: "transparent"
                border.width: 3
                border.color: "white"
            }
            Item { objectName: "_frameRoot"; anchors.fill: parent }
            Item { objectName: "_giftRoot"; width: 24; height: 24; anchors { right: parent.right; bottom: parent.bottom } }
            Item { objectName: "_hatRoot"; width: 40; height: 40
                   anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -16 } }
        }
    }
    Text {
        objectName: "_nameWithIcons"
        x: 100
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 260
        elide: Text.ElideRight
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
    Row {
        objectName: "_timerParent"
        anchors.right: parent.right
        anchors.rightMargin: 96
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Image {
            objectName: "_timerIcon"
            property var components: ["RawPicture"]
            width: 28
            height: 28
        }
        Text {
            objectName: "_timerText"
            color: Theme.textOnDarkDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
    Rectangle {
        objectName: "_iconBg"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 36
        color: Theme.accent
        Image {
            objectName: "_icon"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 44
            height: 44
        }
    }
}
