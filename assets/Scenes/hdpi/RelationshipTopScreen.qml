import QtQuick
import "../../Common"

// A player's defenders: the users of that player's relationship top with place and points, and
// the signed-in player's own entry below when it is among them.
Rectangle {
    id: screen
    property var components: ["RelationshipTopScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    component Slot: Rectangle {
        property var components: ["OsaTopPlayerSlot"]
        width: screen.width - 2 * Theme.spacingLarge; height: 100; radius: Theme.radiusMedium; color: Theme.panel
        Text { objectName: "_placeText"; x: 20; width: 50; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
        Rectangle { x: 80; width: 76; height: 76; radius: 38; color: "#ffd6e4"; clip: true; anchors.verticalCenter: parent.verticalCenter
                    Image { objectName: "_slotAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent } }
        Text { objectName: "_nameText"; x: 176; width: parent.width - 300; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight
               textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Text { objectName: "_pointsText"; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
               textFormat: Text.PlainText; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
        Rectangle { objectName: "_slotButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent; color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
    }
    property Component slotPrefab: Component { Slot {} }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    VText { text: "Defenders"; wrapMode: Text.NoWrap; color: Theme.textOnDark
            anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
            font { pixelSize: Theme.fontTitle; bold: true } }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: footer.top; topMargin: Theme.spacingLarge; bottomMargin: 12 }
        contentHeight: list.height; clip: true
        Column { id: list; objectName: "_listContainer"; spacing: 12; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Slot { id: footer; objectName: "_footerSlot"; color: "#ffe6ee"
           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge } }
}
