import QtQuick
import QtQuick.Layouts
import "../../../Common"

// The relation and ward lists (new entries reported as they come into sight), the relations
// summary sized by its blocks, and the values of a relation setting.
Grid {
    columns: 2; spacing: 16
    Card {
        objectName: "_relationsPanel"
        property var components: ["AdvancedRelationsScrollPanel"]
        width: 240; height: 360
        color: Theme.surfaceDim
        Text { x: 18; y: 12; text: "💞 Relations"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Column {
            objectName: "emptyStubPanel"
            anchors.centerIn: parent
            spacing: 8
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💌"; font.pixelSize: 48 }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "No relations yet"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        }
        ListView {
            objectName: "_relations"
            property var components: ["AdvancedRelationsAdapter"]
            anchors { fill: parent; topMargin: 52; margins: 8 }
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: PersonRow {
                property var components: ["UserRelationScrollItemView"]
                width: ListView.view ? ListView.view.width : 0
                nameObject: "name"; buttonObject: "messageButton"; buttonIcon: "💬"; avatar: "👩"
            }
        }
    }
    Card {
        objectName: "_wardsPanel"
        property var components: ["WardsStatScrollPanel"]
        width: 240; height: 360
        color: Theme.surfaceDim
        Text { x: 18; y: 12; text: "🎓 Wards"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        ListView {
            objectName: "_wards"
            property var components: ["WardsOsaListAdapter"]
            anchors { fill: parent; topMargin: 52; margins: 8 }
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: PersonRow {
                property var components: ["WardScrollItemView"]
                width: ListView.view ? ListView.view.width : 0
                nameObject: "_nameText"; buttonObject: "_chatButton"; buttonIcon: "✉️"; avatar: "🧑"
            }
        }
    }
    Card {
        width: 240; height: 410
        color: Theme.panel
        Text { x: 18; y: 12; text: "Relations summary"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Column {
            anchors { fill: parent; topMargin: 52; margins: 10 }
            ListView {
                objectName: "_relationProgress"
                property var components: ["RelationProgressListAdapter", "LayoutElement"]
                property Component _itemTemplate: RelationProgressRow {}
                width: parent.width
                height: Math.min(Math.max(Layout.minimumHeight, 294), 350)
                clip: true; interactive: false
                delegate: RelationProgressRow { width: ListView.view ? ListView.view.width : 0 }
            }
        }
    }
    Card {
        width: 240; height: 410
        color: Theme.panel
        Text { x: 18; y: 12; text: "Relation colour"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        ListView {
            objectName: "_settings"
            property var components: ["RelationSettingsItemsAdapter"]
            anchors { fill: parent; topMargin: 52; margins: 10 }
            spacing: 8
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: ListRow {
                property var components: ["Button", "SettingsItemView"]
                width: ListView.view ? ListView.view.width : 0
                height: 64
                Rectangle {
                    objectName: "_unSelected"
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    color: Theme.panelSoft
                }
                Rectangle {
                    objectName: "_selected"
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    color: "#ffe6ee"
                    border { color: Theme.accent; width: 3 }
                    Text { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } text: "✓"; color: Theme.accent; font { pixelSize: 26; bold: true } }
                }
                Text {
                    objectName: "_levelText"
                    anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                }
            }
        }
    }
}
