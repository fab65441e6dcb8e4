import QtQuick
import "../../../Common"

// What a podium place, a list row and the own row of the ratings show.
Item {
    id: body
    property string medalEmoji: ""
    property color placeColor: Theme.textOnDarkDim
    anchors.fill: parent
    Rectangle {
        objectName: "_rowButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent; color: "transparent"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text { x: 12; width: 44; anchors.verticalCenter: parent.verticalCenter; visible: body.medalEmoji !== ""
           horizontalAlignment: Text.AlignHCenter; text: body.medalEmoji; font.pixelSize: 32 }
    Text { objectName: "_place"; x: 12; width: 44; anchors.verticalCenter: parent.verticalCenter
           visible: body.medalEmoji === ""
           horizontalAlignment: Text.AlignHCenter; color: body.placeColor
           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    Item {
        x: 62; width: 52; height: 52
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; radius: 26; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
    }
    LeagueNameLine {
        objectName: "_name"
        x: 126
        nameWidth: Math.max(60, body.width - 300)
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        objectName: "_medalButton"
        property var components: ["Button"]
        signal clicked()
        anchors { right: points.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 40; height: 40
        visible: false
        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 26 }
        Image { objectName: "_medal"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Text { id: points; objectName: "_points"; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
           color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
}
