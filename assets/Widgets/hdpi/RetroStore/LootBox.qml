import QtQuick
import "../../../Common"

// One loot box of the retro store: its picture, the hint control and the buy button with the price.
Rectangle {
    id: box
    property bool withTitle: false
    property var components: ["RetroStoreLootBoxView"]
    width: 124; height: withTitle ? 230 : 200
    radius: Theme.radiusMedium
    color: Theme.surface
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    VText {
        objectName: box.withTitle ? "_titleText" : "_unusedTitle"
        visible: box.withTitle
        anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap; elide: Text.ElideRight
        color: Theme.textOnDark
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: box.withTitle ? 44 : 16 }
        width: 90; height: 90
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 60; visible: picture.status !== Image.Ready }
        Image { id: picture; objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
    Rectangle {
        objectName: "_hintButton"
        property var components: ["Button"]
        signal clicked()
        width: 34; height: 34; radius: 17
        color: "#33ffffff"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    PillButton {
        objectName: "_buyButton"
        width: 104; height: 48
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        Row {
            anchors.centerIn: parent; anchors.verticalCenterOffset: -3
            spacing: 6
            Text { text: "💎"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_priceText"; color: "white"; font.pixelSize: Theme.fontBody; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
