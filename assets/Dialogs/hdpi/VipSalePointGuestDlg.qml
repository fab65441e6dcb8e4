import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Vip"

// The guests list opened without VIP while the subscription is off: super VIP's rewards (one reward or the variants' list),
// a VIP sale's sticker with its countdown, and the way to the VIP screen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipSalePointGuestDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; glyphColor: "white"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    property Component _content_default: Component {
        Item {
            id: design
            property var components: ["VipSalePointGuestDialogContent"]
            width: parent ? parent.width : 500; height: parent ? parent.height : 560
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 160; radius: Theme.radiusLarge
                gradient: Gradient {
                    GradientStop { position: 0; color: "#5a3b12" }
                    GradientStop { position: 1; color: Theme.panel }
                }
            }
            Text { x: 0; y: 20; width: design.width; horizontalAlignment: Text.AlignHCenter; text: "👀"; font.pixelSize: 64 }
            VText {
                x: 30; y: 104; width: design.width - 60
                horizontalAlignment: Text.AlignHCenter
                text: "Your guests"
                color: "white"
                font { pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle {
                objectName: "_discountSticker"
                visible: false
                anchors { left: parent.left; top: parent.top; margins: 14 }
                width: 150; height: 44; radius: 22
                color: Theme.accent
                Rectangle {
                    objectName: "_discountTimer"
                    property var components: ["TimerEx"]
                    anchors.fill: parent; color: "transparent"
                    Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                }
            }
            Row {
                objectName: "_reward"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
                spacing: 8
                Text { text: "🪙"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "_amountText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: "1700"
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 26; bold: true }
                }
                VText { text: "every day"; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.fontSmall }
                Rectangle {
                    objectName: "_hintButton"
                    property var components: ["Button"]
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28; radius: 14
                    color: Theme.accent
                    signal clicked()
                    Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Column {
                objectName: "_rewardsScroll"
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
                spacing: 6
                Item {
                    objectName: "_superVipReward0"
                    property var components: ["SuperVipReward"]
                    width: 400; height: 30
                    VText { objectName: "_descText"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; textFormat: Text.StyledText }
                }
                Item {
                    objectName: "_superVipReward1"
                    property var components: ["SuperVipReward"]
                    width: 400; height: 30
                    VText { objectName: "_descText"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; textFormat: Text.StyledText }
                }
                Item {
                    objectName: "_superVipReward2"
                    property var components: ["SuperVipReward"]
                    width: 400; height: 30
                    VText { objectName: "_descText"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; textFormat: Text.StyledText }
                }
            }
            VText {
                x: 30; y: 300; width: design.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Super VIP shows who visited your profile."
                color: Theme.textOnLightDim
            }
            PillButton {
                objectName: "_getVipButton"
                text: "Get VIP"
                baseColor: Theme.positive
                edgeColor: Theme.positiveDark
                implicitWidth: 320; implicitHeight: 64
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            }
            Rectangle {
                objectName: "_hint"
                property var components: ["OpacityGroup", "PopupWithText"]
                visible: false
                width: 300; height: 100
                radius: Theme.radiusMedium
                color: Theme.panel
                SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
                Text {
                    objectName: "_description"
                    anchors { fill: parent; margins: 14 }
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
        }
    }
}
