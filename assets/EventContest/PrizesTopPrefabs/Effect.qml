import QtQuick
import "../../Common"

// A top reward's effect: its picture, its whole days or the infinity sign; a tap previews it.
Item {
    property var components: ["PrizeTopViewEffect"]
    width: 80; height: 92
    Item {
        objectName: "_effect"
        property var components: ["LeagueRewardEffect"]
        width: 60; height: 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
        Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 32 }
        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 4 } fillMode: Image.PreserveAspectFit }
    }
    Text {
        objectName: "_titleText"
        width: parent.width
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
    Text {
        objectName: "_infinityIcon"
        visible: false
        width: parent.width
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        text: "∞"
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 20; bold: true }
    }
    Rectangle {
        objectName: "_button"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        color: "transparent"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
