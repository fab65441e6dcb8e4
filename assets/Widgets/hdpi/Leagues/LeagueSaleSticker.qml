import QtQuick
import "../../../Common"

// The sale sticker of the league screen: a tilted badge with the sale's countdown.
Rectangle {
    property var components: ["Button", "Animator", "LeagueStickerProvider"]
    property var params: ({})
    signal clicked()
    width: 164; height: 164; radius: 82
    rotation: -8
    scale: params.visible === false ? 0.6 : 1
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
    gradient: Gradient {
        GradientStop { position: 0; color: "#ffcf4d" }
        GradientStop { position: 1; color: "#ff7a2e" }
    }
    border { color: "white"; width: 4 }
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Column {
        anchors.centerIn: parent
        spacing: 2
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "x2"; color: "white"
               font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🏆 points"; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Item {
            objectName: "_timer"
            property var components: ["Timer"]
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140; height: 24
            Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
}
