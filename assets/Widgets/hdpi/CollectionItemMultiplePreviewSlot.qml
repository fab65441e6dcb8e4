import QtQuick
import "../../Common"

// A preview slot of the goods alone: a frame, a hat and a name icon, each shown when given.
Item {
    property var components: ["CollectionItemMultiplePreviewSlot"]
    width: row.width; height: 110
    Row {
        id: row
        spacing: 8
        Rectangle {
            id: frameView
            objectName: "_frameView"
            property var components: ["Button", "ValueOffersGoodView"]
            signal clicked()
            visible: false
            width: 110; height: 110; radius: Theme.radiusMedium
            color: Theme.surface
            Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                        anchors.fill: parent; radius: parent.radius; color: Theme.panelSoft }
            Text { anchors.centerIn: parent; text: "🖼"; font.pixelSize: 44 }
            Image { objectName: "_goodIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 8 } fillMode: Image.PreserveAspectFit }
            PlayerIcon { objectName: "_icon"; anchors.fill: parent; visible: false }
            Text { objectName: "_newMark"; visible: false; text: "🆕"; font.pixelSize: 18
                   anchors { left: parent.left; top: parent.top; margins: 4 } }
            Text { objectName: "_lockedMark"; visible: false; text: "🔒"; font.pixelSize: 20
                   anchors { right: parent.right; bottom: parent.bottom; margins: 4 } }
            Item { objectName: "_selectedMark"; visible: false }
            MouseArea { anchors.fill: parent; onClicked: frameView.clicked() }
        }
        Rectangle {
            id: hatView
            objectName: "_hatView"
            property var components: ["Button", "ValueOffersGoodView"]
            signal clicked()
            visible: false
            width: 110; height: 110; radius: Theme.radiusMedium
            color: Theme.surface
            Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                        anchors.fill: parent; radius: parent.radius; color: Theme.panelSoft }
            Text { anchors.centerIn: parent; text: "🎩"; font.pixelSize: 44 }
            Image { objectName: "_goodIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 8 } fillMode: Image.PreserveAspectFit }
            Text { objectName: "_newMark"; visible: false; text: "🆕"; font.pixelSize: 18
                   anchors { left: parent.left; top: parent.top; margins: 4 } }
            Text { objectName: "_lockedMark"; visible: false; text: "🔒"; font.pixelSize: 20
                   anchors { right: parent.right; bottom: parent.bottom; margins: 4 } }
            Item { objectName: "_selectedMark"; visible: false }
            MouseArea { anchors.fill: parent; onClicked: hatView.clicked() }
        }
        Rectangle {
            id: iconView
            objectName: "_iconView"
            property var components: ["Button", "ValueOffersGoodView"]
            signal clicked()
            visible: false
            width: 110; height: 110; radius: Theme.radiusMedium
            color: Theme.surface
            Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                        anchors.fill: parent; radius: parent.radius; color: Theme.panelSoft }
            Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 44 }
            Image { objectName: "_goodIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 8 } fillMode: Image.PreserveAspectFit }
            Text { objectName: "_newMark"; visible: false; text: "🆕"; font.pixelSize: 18
                   anchors { left: parent.left; top: parent.top; margins: 4 } }
            Text { objectName: "_lockedMark"; visible: false; text: "🔒"; font.pixelSize: 20
                   anchors { right: parent.right; bottom: parent.bottom; margins: 4 } }
            Item { objectName: "_selectedMark"; visible: false }
            MouseArea { anchors.fill: parent; onClicked: iconView.clicked() }
        }
    }
}
