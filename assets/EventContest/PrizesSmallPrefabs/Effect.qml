import QtQuick
import "../../Common"

// A small cell of one effect of a place's prizes: its picture, its duration or "forever", and a
// tap that previews it.
Item {
    property var components: ["PrizeHelixEffect"]
    width: 64; height: 70
    Item {
        objectName: "_effect"
        property var components: ["LeagueRewardEffect"]
        width: 44; height: 44
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
        Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 26 }
        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 4 } fillMode: Image.PreserveAspectFit }
    }
    Text {
        objectName: "_titleText"
        width: parent.width
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 13; bold: true }
    }
    Text {
        objectName: "_foreverText"
        visible: false
        width: parent.width
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        text: "∞"
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 18; bold: true }
    }
    Rectangle {
        objectName: "_previewBtn"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        color: "transparent"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
