import QtQuick
import "../../Common"

// A product with its count; a press shows its hint.
Rectangle {
    property var components: ["Button", "ProductSlotItem"]
    signal clicked()
    width: 76; height: 92; radius: Theme.radiusSmall
    color: "#ffffff"
    Item {
        objectName: "_icon"
        property var components: ["ProductSlotIcon"]
        property string isLocalImage: "false"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: 56; height: 56
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 36 }
        Image {
            objectName: "_remoteIcon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    Text {
        objectName: "_countText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        color: Theme.textOnLight; textFormat: Text.PlainText
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
}
