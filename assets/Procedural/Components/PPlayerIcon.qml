import QtQuick
import QtQuick.Layouts
import "../../Common"

// The player's own picture with the worn frame and hat, square at the smaller of its sides however
// the layout stretches it, in a gold rim; a press opens the profile.
Item {
    implicitWidth: 80
    implicitHeight: 80
    Item {
        id: iconSquare
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        Rectangle {
            anchors.fill: parent
            radius: width * 0.28
            color: Theme.surfaceRaised
            Text {
                anchors.centerIn: parent
                text: "🙂"
                font.pixelSize: parent.height * 0.5
            }
        }
        Item {
            objectName: "_playerIcon"
            property var components: ["PlayerIcon"]
            anchors.fill: parent
            Item {
                objectName: "_rotationRoot"
                anchors.fill: parent
                Image {
                    objectName: "_rawImage"
                    property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.fill: parent
                    anchors.margins: Math.max(4, iconSquare.width * 0.09)
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width * 0.28
                    color: "transparent"
                    border.width: Math.max(3, iconSquare.width * 0.05)
                    border.color: Theme.gold
                }
                Item { objectName: "_frameRoot"; anchors.fill: parent }
                Item { objectName: "_giftRoot"; width: parent.width * 0.3; height: width; anchors { right: parent.right; bottom: parent.bottom } }
                Item { objectName: "_hatRoot"; width: parent.width * 0.5; height: width
                       anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -parent.height * 0.22 } }
            }
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
