import QtQuick
import QtQuick.Layouts
import "../../Common"
import "../../Widgets/hdpi/Lists"

// The relations summary: the blocks of new, closer and cooler relations, and the way to the
// relations screen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationsProgressDialogView"]
    panelWidth: 460
    panelHeight: column.implicitHeight + 56
    Component.onCompleted: panel.z = 1

    ColumnLayout {
        id: column
        x: 20; y: 28; width: root.panelWidth - 40
        spacing: 12
        VText {
            Layout.alignment: Qt.AlignHCenter
            text: "Your relations"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        ListView {
            objectName: "_scrollAdapter"
            property var components: ["RelationProgressListAdapter", "LayoutElement"]
            property Component _itemTemplate: RelationProgressRow {}
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Layout.minimumHeight, 640)
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: RelationProgressRow { width: ListView.view ? ListView.view.width : 0 }
        }
        PillButton {
            objectName: "_button"
            Layout.alignment: Qt.AlignHCenter
            width: 300
            text: "To my relations"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
    }
}
