import QtQuick
import "../../../Common"

// A podium place: the country's flag, its group's title and points; a tap opens the group.
Item {
    id: winner
    property string medal: "🥇"
    property var components: ["GeoWinnerWidget"]
    width: 200; height: 230
    Rectangle {
        objectName: "_btn"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent; radius: Theme.radiusMedium; color: "#33ffffff"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } text: winner.medal; font.pixelSize: 34 }
    Item {
        objectName: "_flag"
        width: 96; height: 64
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
        Rectangle { anchors.fill: parent; radius: 8; color: "#22ffffff" }
        Text { anchors.centerIn: parent; text: "🏳️"; font.pixelSize: 36 }
        Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
    Text { objectName: "_title"; width: parent.width - 12; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
           horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnDark
           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 164 }
        spacing: 6
        Text { objectName: "_points"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Item {
            objectName: "_pointsIcon"
            width: 30; height: 30
            Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 20 }
            Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
    }
}
