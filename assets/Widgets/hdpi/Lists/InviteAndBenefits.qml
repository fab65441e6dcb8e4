import QtQuick
import QtQuick.Layouts
import "../../../Common"

// The clan invitation list, as tall as its rows within bounds, and the endless VIP benefit bands.
Column {
    spacing: 20
    Card {
        width: 500
        height: inviteColumn.implicitHeight + 40
        color: Theme.panel
        radius: Theme.radiusLarge
        ColumnLayout {
            id: inviteColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 10
            Text {
                text: "Invite friends to the clan"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            ListView {
                objectName: "_invites"
                property var components: ["ClanInviteOsaListAdapter", "LayoutElement"]
                property Component _itemTemplate: InviteRow {}
                Layout.fillWidth: true
                Layout.preferredHeight: Layout.minimumHeight
                spacing: 10; topMargin: 20; bottomMargin: 20
                clip: true; reuseItems: true; cacheBuffer: 0
                delegate: InviteRow { width: ListView.view ? ListView.view.width : 0 }
            }
        }
    }
    Card {
        objectName: "_benefitsPanel"
        property var components: ["LoopBenefitsPanel"]
        width: 500; height: 200
        color: Theme.surfaceDim
        Column {
            anchors { fill: parent; margins: 14 }
            spacing: 12
            BenefitBand { objectName: "_topOsa"; width: parent.width }
            BenefitBand { objectName: "_bottomOsa"; width: parent.width }
        }
    }
}
