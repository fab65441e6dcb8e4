import QtQuick
import "../../Common"

// The remarketing box: its name, bonus and countdown, the looks it brings, its products and the
// buy button with the store's price. It flies to the offers button as it hides.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RemarketingBoxDialogView"]
    panelWidth: 500
    panelHeight: 600
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_dialogContainer"
        property var components: ["RectTransform"]
        anchors.fill: parent
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 180; radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: "#6b2a4f" }
                GradientStop { position: 1; color: Theme.panel }
            }
        }
        CloseButton { objectName: "_closeButton"; z: 2; glyphColor: "white"; anchors { right: parent.right; top: parent.top; margins: 12 } }
        Text { x: 0; y: 18; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🎁"; font.pixelSize: 72 }
        VText {
            objectName: "_titleText"
            x: 30; y: 116; width: root.panelWidth - 60
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 196 }
            spacing: 14
            Rectangle {
                width: 130; height: 40; radius: 20
                color: Theme.accent
                Text { objectName: "_bonusText"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
            }
            Rectangle {
                objectName: "_timer"
                property var components: ["TimerEx"]
                width: 150; height: 40; radius: 20
                color: "#40000000"
                Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
            }
        }
        Row {
            objectName: "_bigRewardSlotParent"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 258 }
            spacing: 8
            Text { text: "👑"; font.pixelSize: 40; anchors.verticalCenter: parent.verticalCenter }
            Text { objectName: "_setsText"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
        }
        Text { objectName: "_plusIcon"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 318 } text: "+"; color: Theme.textOnLightDim; font.pixelSize: 30 }
        Item {
            objectName: "_packView"
            property var components: ["MagicBoxPackView"]
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 400; height: 200
            Row { objectName: "_productContainer"; spacing: 8; anchors.horizontalCenter: parent.horizontalCenter }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300; height: 64; radius: 32
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                Text {
                    objectName: "_buyButtonText"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
            property Component _productSlotTemplate: Component { ProductSlot {} }
        }
    }
}
