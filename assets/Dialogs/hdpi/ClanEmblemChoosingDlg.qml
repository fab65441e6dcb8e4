import QtQuick
import "../../Common"

// The club's emblem, chosen over the creating dialog: the free emblems, the frame under the one
// picked, confirm and back.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanEmblemChoosingDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    VText { x: 30; y: 28; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Club emblem"
            font { pixelSize: Theme.fontTitle; bold: true } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked()
           width: 60; height: 60; anchors { left: parent.left; top: parent.top; margins: 14 }
           Text { anchors.centerIn: parent; text: "←"; font.pixelSize: 34; color: Theme.accent }
           MouseArea { anchors.fill: parent; onClicked: back.clicked() } }
    Rectangle { objectName: "_selectFrame"; visible: false; width: 0; height: 0; color: "transparent" }
    Grid {
        objectName: "_freeEmblemsList"
        x: 40; y: 100; width: parent.width - 80
        columns: 4; spacing: 12
        property Component _emblemTemplate: Component {
            Rectangle {
                property var components: ["ClanEmblemElementWidget", "Button"]
                signal clicked()
                width: 96; height: 96; radius: Theme.radiusMedium
                color: Theme.panelSoft
                Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 48 }
                Image {
                    objectName: "_image"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 8 }
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_nameLabel"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    visible: false
                }
                Rectangle {
                    objectName: "_select"
                    anchors.fill: parent; radius: parent.radius
                    color: "transparent"; border { color: Theme.accent; width: 4 }
                    visible: false
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    PillButton { objectName: "_button"; width: 300; text: "Choose"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
}
