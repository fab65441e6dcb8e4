import QtQuick
import "../../../Common"

// A country group's row: place, flag, title, points with the event currency, pressed as a whole.
Item {
    id: row
    property bool own: false
    width: 640; height: 66
    Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: row.own ? "#ffd9e6" : "#f4ecf7" }
    Rectangle {
        objectName: "_button"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent; color: "transparent"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text { objectName: "_place"; x: 6; width: 56; anchors.verticalCenter: parent.verticalCenter
           horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim
           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    Item {
        objectName: "_flag"
        x: 66; width: 54; height: 36
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; radius: 6; color: "#e3d7ef" }
        Text { anchors.centerIn: parent; text: "🏳️"; font.pixelSize: 22 }
        Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
    Text { objectName: "_title"; x: 132; width: row.width - 132 - 150; anchors.verticalCenter: parent.verticalCenter
           elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    Text { objectName: "_points"; anchors { right: icon.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    Item {
        id: icon
        objectName: "_pointsIcon"
        width: 32; height: 32
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 22 }
        Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
}
