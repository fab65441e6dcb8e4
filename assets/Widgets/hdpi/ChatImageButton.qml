import QtQuick
import "../../Common"

// The picture button of the chats: the icon coloured by whether a picture may go now, and the
// bubble that tells why not.
Rectangle {
    id: root
    property var components: ["Button", "ChatImageButton"]
    signal clicked()
    width: 60; height: 60; radius: 30
    color: Theme.surfaceRaised
    Text { objectName: "_imageIc"; anchors.centerIn: parent; text: "🖼️"; font.pixelSize: 26; color: "#5278a1" }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 260; height: 84
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 10 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    // The disabled form's choices: what would open pictures to this partner.
    Rectangle {
        objectName: "_hintWithButtons"
        property var components: ["HintWithButtons"]
        visible: false
        z: 50
        x: 0; y: -height - 14
        width: 400; height: hintButtons.height + 72; radius: Theme.radiusLarge
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { x: 20; y: 16; width: parent.width - 40; text: "Photos open up with:"; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Column {
            id: hintButtons
            objectName: "_buttonsContainer"
            x: 20; y: 56; spacing: 8
        }
        property Component _buttonTemplate: Component {
            PillButton {
                property var components: ["Button", "ButtonWithIdSpriteAndText"]
                width: 360; height: 50
                baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                Row {
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 10
                    VImage { objectName: "_image"; property var components: ["Image"]; width: 26; height: 26
                             anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "_text"; color: "white"; anchors.verticalCenter: parent.verticalCenter
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                }
            }
        }
    }
}
