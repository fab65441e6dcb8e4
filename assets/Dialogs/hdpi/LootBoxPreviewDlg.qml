import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Lists"

// What a loot box can hold: the goods in a grid under the box's name and description.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LootBoxPreviewDialogView"]
    panelWidth: 480
    panelHeight: 620
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 26; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🎁"; font.pixelSize: 64 }
    VText {
        objectName: "_titleText"
        x: 30; y: 110; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        x: 30; y: 160; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
    }
    Rectangle {
        x: 20; y: 210; width: root.panelWidth - 40; height: 390
        radius: Theme.radiusMedium
        color: Theme.surfaceDim
        GridView {
            objectName: "_goodsGrid"
            property var components: ["LootBoxPreviewOsaGridAdapter"]
            anchors { fill: parent; margins: 12 }
            cellWidth: 138; cellHeight: 156
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: LootBoxCell {}
        }
    }
}
