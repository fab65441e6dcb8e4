import QtQuick
import "../../Common"

// The timed sale of rich room effects: the player's own name arriving in style, the offer's texts
// and countdown, and its two prices (for a while, for ever).
AnimatedDialog {
    id: root
    property var components: ["Animator", "RichEffectOffersDialogView"]
    panelWidth: 480
    panelHeight: 470

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_title"
        x: 40; y: 26; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["TimerEx"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        width: 160; height: 34; radius: 17
        color: "#40000000"
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        width: root.panelWidth - 80; height: 120; radius: Theme.radiusMedium
        color: Theme.panelSoft
        Text { anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter } text: "🚗"; font.pixelSize: 64 }
        Row {
            objectName: "_profileName"
            property var components: ["NameWithIcons"]
            anchors { left: parent.left; leftMargin: 120; verticalCenter: parent.verticalCenter }
            spacing: 6
            Text {
                objectName: "_nameText"
                color: Theme.textOnLight
                elide: Text.ElideRight
                width: Math.min(implicitWidth, 240)
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                        Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
        }
    }
    VText {
        objectName: "_description"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 256 }
        width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: Theme.textOnLightDim
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        spacing: 24
        RichEffectPriceButton { objectName: "_buyForWhilePriceButton"; color: Theme.accent }
        RichEffectPriceButton { objectName: "_buyForeverPriceButton"; color: Theme.positive }
    }
}
