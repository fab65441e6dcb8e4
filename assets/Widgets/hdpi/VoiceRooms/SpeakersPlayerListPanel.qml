import QtQuick
import "../../../Common"

// The sliding player list of a speakers room: its title, a close button and a row a player with
// the microphone mark, the points and the row's buttons (profile, message, removal, invitation).
Rectangle {
    property var components: ["SpeakersMenuPlayerListPanel"]
    implicitWidth: 560; implicitHeight: 900
    color: Theme.overlay
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.7
        radius: Theme.radiusLarge
        color: Theme.backgroundBottom
        Item {
            id: listHead
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
            height: 56
            Text {
                objectName: "_tabTitle"
                anchors { left: parent.left; right: listClose.left; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            CloseButton { id: listClose; objectName: "_playerListCloseButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
        }
        ListView {
            objectName: "_playerList"
            property var components: ["SpeakersPlayerListAdapter"]
            anchors { left: parent.left; right: parent.right; top: listHead.bottom; bottom: parent.bottom; margins: Theme.spacingLarge }
            clip: true
            spacing: 6
            delegate: VListItem {
                id: row
                property var components: ["SpeakersPlayerListWidget", "Button"]
                signal clicked()
                width: ListView.view ? ListView.view.width : 0
                height: 72
                Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.surface }
                MouseArea { anchors.fill: parent; onClicked: row.clicked() }
                Row {
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Text { objectName: "_micIcon"; text: "🎙️"; font.pixelSize: 22 }
                    Text {
                        objectName: "_name"
                        width: 260
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Text { text: "⭐"; font.pixelSize: 18 }
                    Text { objectName: "_userPoints"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                Row {
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    SpeakersRowButton { objectName: "_profileBtn"; text: "👤" }
                    SpeakersRowButton { objectName: "_msgBtn"; text: "✉" }
                    SpeakersRowButton { objectName: "_kickBtn"; text: "⛔" }
                    Item {
                        objectName: "_invitePanel"
                        width: 120; height: 52
                        SpeakersRowButton { objectName: "_inviteBtn"; text: "Invite"; width: 120 }
                    }
                }
            }
        }
    }
}
