import QtQuick
import "../../../Common"

// A product's picture and count; for the chosen product a button over it.
Item {
    property var components: ["ProductRewardSlotButton"]
    property string _defaultColor: "#ffffff"
    property string _buttonTextColor: "#ffd64d"
    width: 110; height: 44
    Rectangle { anchors.fill: parent; radius: 22; color: "#33000000" }
    Row {
        anchors.centerIn: parent
        spacing: 6
        Item {
            width: 32; height: 32
            Text { objectName: "_glyph"; anchors.centerIn: parent; text: "🪙"; font.pixelSize: 24 }
            Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Text { objectName: "_textCountComponent"; anchors.verticalCenter: parent.verticalCenter
               color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Rectangle {
        objectName: "_button"
        property var components: ["Button"]
        signal clicked()
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: 26; height: 26; radius: 13
        color: Theme.accent
        visible: false
        Text { anchors.centerIn: parent; text: "+"; color: "white"; font { pixelSize: 18; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
