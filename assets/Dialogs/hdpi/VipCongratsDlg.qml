import QtQuick
import "../../Common"

// The congratulation after buying VIP: the reward super VIP gives, taken from the server, which flies to its counter; the
// dialog closes when it lands. One design a content key.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipCongratsDialogView"]
    panelWidth: 480
    panelHeight: 420
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component RewardDesign: Item {
        id: design
        property var components: ["VipCongratsDialogContent"]
        property string heading: "You are super VIP!"
        width: parent ? parent.width : 480; height: parent ? parent.height : 420
        Rectangle {
            width: 120; height: 120; radius: 60
            color: "#5a3b12"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
            Text { anchors.centerIn: parent; text: "👑"; font.pixelSize: 60 }
        }
        VText {
            x: 30; y: 76; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: design.heading
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            x: 30; y: 126; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Thank you! Your VIP benefits are on. Here is your first reward."
            color: Theme.textOnLightDim
        }
        Row {
            objectName: "_resultPointsRect"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
            spacing: 8
            Text { text: "🪙"; font.pixelSize: 34; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_countText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 34; bold: true }
            }
        }
        PillButton {
            objectName: "_takeButton"
            text: "Take"
            baseColor: Theme.positive
            edgeColor: Theme.positiveDark
            implicitWidth: 300; implicitHeight: 64
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        }
    }

    property Component _content_superVip: Component { RewardDesign {} }
    property Component _content_vipSubscription: Component { RewardDesign { heading: "Your VIP subscription is on" } }
}
