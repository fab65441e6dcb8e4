import QtQuick
import "../../../Common"

// One display group of the league: its players and, on the right, where their places lead.
Card {
    property var components: ["LeaguePlacesGroup"]
    width: 510; height: Math.max(slots.height, 140) + 20
    color: Theme.surface
    property Component _playerSlotTemplate: Component { LeaguePlayerSlot {} }
    property Component _separatorTemplate: Component {
        Rectangle { width: 330; height: 2; x: 6; radius: 1; color: "#33ffffff" }
    }
    Column {
        id: slots
        objectName: "_slotsContainer"
        x: 8; y: 10
        spacing: 2
        Item {
            objectName: "_noLeadersYetSlot"
            width: 340; height: 64
            visible: false
            Text {
                anchors.centerIn: parent
                text: "No leaders yet"
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
        }
    }
    Column {
        objectName: "_rewards"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 150
        spacing: 8
        Item {
            // Named, so that the chest lifted over a popup's shade comes back to this row.
            objectName: "_cupsRow"
            width: parent.width; height: 66
            // The level's loot box, beside its cup.
            Rectangle {
                objectName: "_lootBoxButton"
                property var components: ["Button"]
                signal clicked()
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 40; height: 40; radius: 20
                color: "#33000000"
                visible: false
                Text { anchors.centerIn: parent; text: "🧰"; font.pixelSize: 22 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_nextCup"
                property var components: ["Button"]
                signal clicked()
                anchors.centerIn: parent
                width: 64; height: 64; radius: 32
                color: "#3327c97a"
                visible: false
                Text { anchors.centerIn: parent; text: "⬆️"; font.pixelSize: 30 }
                Image {
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_prevCupCenter"
                property var components: ["Button"]
                signal clicked()
                anchors.centerIn: parent
                width: 64; height: 64; radius: 32
                color: "#33ff3d77"
                visible: false
                Text { anchors.centerIn: parent; text: "⬇️"; font.pixelSize: 30 }
                Image {
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_prevCupLeft"
                property var components: ["Button"]
                signal clicked()
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 56; height: 56; radius: 28
                color: "#33ff3d77"
                visible: false
                Text { anchors.centerIn: parent; text: "⬇️"; font.pixelSize: 24 }
                Image {
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Row {
            objectName: "_rightRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Rectangle {
                objectName: "_coinsReward"
                width: 88; height: 36; radius: 18
                color: "#33000000"
                Row {
                    anchors.centerIn: parent; spacing: 4
                    Text { text: "🪙"; font.pixelSize: 20 }
                    Text {
                        objectName: "_coinsAmount"
                        color: Theme.gold
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                }
            }
            Rectangle {
                objectName: "_prizesButton"
                property var components: ["Button"]
                signal clicked()
                width: 44; height: 36; radius: 18
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 22 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_petBox"
                property var components: ["Button"]
                signal clicked()
                width: 44; height: 36; radius: 18
                color: "#33000000"
                visible: false
                Text { anchors.centerIn: parent; text: "🐾"; font.pixelSize: 22 }
                Image {
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.centerIn: parent
                    width: 32; height: 32
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
