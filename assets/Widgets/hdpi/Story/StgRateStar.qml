import QtQuick
import "../../../Common"

// A rating star: its value, pressed to rate, lit up to the rating given.
Item {
    property var components: ["StgRateStar"]
    width: 56; height: 64
    Rectangle {
        objectName: "_starButton"
        property var components: ["Button"]
        signal clicked()
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 48; height: 48; radius: 24
        color: "#33ffffff"
        Text { anchors.centerIn: parent; text: "☆"; color: Theme.gold; font.pixelSize: 30 }
        Text { objectName: "_lightStar"; visible: false; anchors.centerIn: parent; text: "★"; color: Theme.gold; font.pixelSize: 30 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: 13; bold: true }
    }
}
