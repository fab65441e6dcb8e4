import QtQuick
import "../../Common"

// The magic boxes: the chests on sale, cheapest first, with the first one's bonus and countdown;
// a chest opens its page (its goods, products and the buy button with the store's price). It flies
// to the offers button as it hides.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MagicBoxesDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_dialogContainer"
        property var components: ["RectTransform"]
        anchors.fill: parent
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 150; radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: "#2a4f6b" }
                GradientStop { position: 1; color: Theme.panel }
            }
        }
        CloseButton { objectName: "_closeButton"; z: 2; glyphColor: "white"; anchors { right: parent.right; top: parent.top; margins: 12 } }
        Rectangle {
            objectName: "_backButton"
            property var components: ["Button"]
            visible: false
            z: 2
            width: 48; height: 48; radius: 24
            color: "#40000000"
            anchors { left: parent.left; top: parent.top; margins: 12 }
            Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { pixelSize: 34; bold: true } }
        }
        VText {
            objectName: "_titleText"
            x: 70; y: 24; width: root.panelWidth - 140
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Row {
            // The first box's bonus and countdown: magic boxes only.
            property string packFilter: "magicbox"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
            spacing: 14
            Rectangle {
                width: 130; height: 40; radius: 20
                color: Theme.accent
                visible: bonusLabel.visible
                Text { id: bonusLabel; objectName: "_bonusText"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
            }
            Rectangle {
                objectName: "_timer"
                property var components: ["TimerEx"]
                width: 150; height: 40; radius: 20
                color: "#40000000"
                Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
            }
        }
        // The two pages side by side; the line slides to the one on display.
        Item {
            objectName: "_pagesLine"
            property var components: ["RectTransform", "LineGroup"]
            y: 140; width: root.panelWidth; height: root.panelHeight - 140
            clip: true
        // The first page: the chests.
        Item {
            objectName: "_firstPage"
            property var components: ["RectTransform"]
            width: root.panelWidth; height: root.panelHeight - 140
            Text {
                objectName: "_desciptionText"
                x: 30; y: 10; width: root.panelWidth - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
            Grid {
                objectName: "_chestsParent"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
                columns: 3
                spacing: 16
            }
            Text {
                objectName: "_footerText"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                textFormat: Text.PlainText
                color: Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: 18 }
            }
        }
        // The second page: one pack.
        Item {
            objectName: "_secondPage"
            property var components: ["RectTransform"]
            visible: false
            width: root.panelWidth; height: root.panelHeight - 140
            Text { objectName: "_chestIcon"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; text: "🎁"; font.pixelSize: 80 }
            Row {
                objectName: "_bigRewardSlotParent"
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
                spacing: 8
                Text { text: "👑"; font.pixelSize: 40; anchors.verticalCenter: parent.verticalCenter }
                Text { objectName: "_setsText"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
            }
            Text { objectName: "_plusIcon"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 168 } text: "+"; color: Theme.textOnLightDim; font.pixelSize: 30 }
            Item {
                objectName: "_packView"
                property var components: ["MagicBoxPackView"]
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: 420; height: 220
                Row { objectName: "_productsParent"; spacing: 8; anchors.horizontalCenter: parent.horizontalCenter }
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
            }
            property Component _productWidget: Component { ProductSlot {} }
        }
        }
        property Component _chestTemplate: Component {
            Rectangle {
                objectName: "MagicBoxPack"
                property var components: ["Button", "MagicBoxPack"]
                // The view asks for the height of the list's kind (a league pass's is taller).
                implicitHeight: 168
                width: 140; height: implicitHeight; radius: 18
                color: "#f3ead8"
                border { color: "#d8c39a"; width: 2 }
                Text { objectName: "_icon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } font.pixelSize: 64 }
                Text { objectName: "_name"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 } horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                Text { objectName: "_costText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
            }
        }
    }
}
