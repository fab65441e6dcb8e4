import QtQuick
import "../../Common"

// A preview slot that names its frame when tapped: the avatar in the frame and the name.
Column {
    id: slot
    property var components: ["Button", "CollectionItemPreviewSlotWithHint"]
    signal clicked()
    spacing: 4
    Item {
        width: 120; height: 120
        Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                    anchors.fill: parent; radius: 60; color: Theme.panelSoft }
        PlayerIcon { objectName: "_icon"; anchors.fill: parent }
        MouseArea { anchors.fill: parent; onClicked: slot.clicked() }
    }
    Text { objectName: "_nameField"; anchors.horizontalCenter: parent.horizontalCenter; text: ""
           color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
}
