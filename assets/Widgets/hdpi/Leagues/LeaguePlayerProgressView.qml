import QtQuick
import "../../../Common"

// The bar from the tour's points to the goal that takes the player to the next league.
Item {
    property var components: ["LeaguePlayerProgressView"]
    width: 600; height: 52
    Rectangle {
        id: track
        x: 0; width: parent.width - 52; height: 16; radius: 8
        anchors.top: parent.top; anchors.topMargin: 8
        color: "#33ffffff"
        Item {
            objectName: "_progressBar"
            property var components: ["Image"]
            property real fillAmount: 1
            anchors.fill: parent
            Rectangle { width: parent.width * parent.fillAmount; height: parent.height; radius: 8; color: Theme.accent }
        }
    }
    Item {
        anchors { right: parent.right; verticalCenter: track.verticalCenter }
        width: 40; height: 40
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 26 }
        Image {
            objectName: "_cupIcon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    Text {
        objectName: "_pointToLeftText"
        anchors { top: track.bottom; topMargin: 4; horizontalCenter: track.horizontalCenter }
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
}
