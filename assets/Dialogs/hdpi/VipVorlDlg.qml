import QtQuick
import "../../Common"

// Super VIP for a player whom others have started to vorl: what VIP adds to it, and the way to
// the VIP screen. Its design is static.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipVorlDialogView"]
    panelWidth: 480
    panelHeight: 420
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    property Component _content_default: Component {
        Item {
            id: design
            property var components: ["VipVorlDialogContent"]
            width: parent ? parent.width : 480; height: parent ? parent.height : 420
            Rectangle {
                width: 120; height: 120; radius: 60
                color: "#5a3b12"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
                Text { anchors.centerIn: parent; text: "💋"; font.pixelSize: 60 }
            }
            VText {
                x: 30; y: 76; width: design.width - 60
                horizontalAlignment: Text.AlignHCenter
                text: "You are popular!"
                font { pixelSize: Theme.fontTitle; bold: true }
            }
            VText {
                x: 30; y: 130; width: design.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "With super VIP every vorl brings you more points, and you see who visited you."
                color: Theme.textOnLightDim
            }
            PillButton {
                objectName: "_getVipButton"
                text: "Get VIP"
                baseColor: Theme.positive
                edgeColor: Theme.positiveDark
                implicitWidth: 300; implicitHeight: 64
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            }
        }
    }
}
