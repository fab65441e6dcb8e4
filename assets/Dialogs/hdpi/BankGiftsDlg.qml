import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// The gifts a bought pack brought: its bonus coins, the gifts in a grid, and the button that
// takes them.
AnimatedDialog {
    id: root
    property var components: ["Animator", "BankGiftsDialogView"]
    property int maxHeightOfContentViewport: 300
    panelWidth: 500
    panelHeight: 300 + gifts.height

    Text { x: 0; y: 24; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🎁"; font.pixelSize: 64 }
    VText {
        objectName: "_description"
        x: 30; y: 110; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: gifts
        x: 20; y: 170; width: root.panelWidth - 40; height: visible.height + 20
        radius: Theme.radiusMedium
        color: "#3a2457"
        // Its height is the rows' own, up to the viewport's most; beyond that the gifts scroll.
        Item {
            id: visible
            objectName: "_visibleRect"
            x: 10; y: 10; width: parent.width - 20; height: 112
            clip: true
            Flickable {
                objectName: "_scrollRect"
                property var components: ["ScrollPane"]
                anchors.fill: parent
                contentHeight: grid.height
                clip: true
                Grid {
                    id: grid
                    objectName: "_contentGrid"
                    property int cellHeight: 112
                    columns: 4
                    spacing: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    property Component _prizePrefab: Component { PrizeIcon {} }
                }
            }
        }
    }
    PillButton {
        objectName: "_okButton"
        width: 300
        text: "Take"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
