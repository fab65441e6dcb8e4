import QtQuick
import "../../Common"

// Lobby tiles with their count badges, countdowns and stickers: contacts, inventory, VIP and
// wedding.
Grid {
    columns: 2
    spacing: 14

    component Tile: Rectangle {
        id: tile
        property string icon: ""
        property string label: ""
        signal clicked()
        width: 150; height: 132; radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        MouseArea { anchors.fill: parent; onClicked: tile.clicked() }
        VImage {
            objectName: "_icon"
            property var components: ["Image"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            width: 58; height: 58
            emoji: tile.icon
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            text: tile.label
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Badge {
            objectName: "_counter"
            property var components: ["Counter"]
            visible: false
            anchors { right: parent.right; top: parent.top; margins: -6 }
            text: "0"
        }
        Rectangle {
            objectName: "_timer"
            property var components: ["Timer"]
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
            width: tText.implicitWidth + 16; height: 22; radius: 11
            color: "#40000000"
            Text { id: tText; objectName: "_text"; anchors.centerIn: parent; text: ""; color: Theme.gold
                   font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
        }
        Rectangle {
            objectName: "_sticker"
            visible: false
            anchors { left: parent.left; top: parent.top; margins: 8 }
            width: 52; height: 22; radius: 11
            color: Theme.gold
            Text { anchors.centerIn: parent; text: "SALE"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
        }
    }

    Tile {
        objectName: "_contactsButton"
        property var components: ["Button", "ContactsLobbyButton"]
        icon: "👥"; label: "Contacts"
    }
    Tile {
        objectName: "_inventoryButton"
        property var components: ["Button", "InventoryLobbyButton"]
        icon: "🎒"; label: "Inventory"
        Text {
            objectName: "_retroStoreIcon"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            text: "🕹️"; font.pixelSize: 52
        }
    }
    Tile {
        objectName: "_vipButton"
        property var components: ["Button", "VipLobbyButton"]
        icon: "👑"; label: "VIP"
        Text {
            objectName: "_vipSubscriptionIcon"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            text: "💎"; font.pixelSize: 52
        }
    }
    Tile {
        objectName: "_weddingButton"
        property var components: ["Button", "WeddingLobbyButton"]
        icon: "💍"; label: "Wedding"
        Text {
            objectName: "_heartIcon"
            visible: false
            anchors { left: parent.left; top: parent.top; margins: 10 }
            text: "❤️"
            font.pixelSize: 24
        }
        Text {
            objectName: "_waitingIcon"
            visible: false
            anchors { left: parent.left; top: parent.top; margins: 10 }
            text: "⏳"
            font.pixelSize: 24
        }
    }
}
