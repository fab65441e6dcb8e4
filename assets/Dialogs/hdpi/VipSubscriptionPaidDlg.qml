import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Lists"

// What the running subscription gives and how long it still runs, with the store's renewal rules.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipSubscriptionPaidDialogView"]
    panelWidth: 520
    panelHeight: 640

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 200; radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#3b2a6b" }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
    CloseButton {
        objectName: "_closeButton"
        glyphColor: "white"
        anchors { right: parent.right; top: parent.top; margins: 12 }
    }
    Text { x: 0; y: 26; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "👑"; font.pixelSize: 72 }
    VText {
        x: 30; y: 120; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Your VIP subscription"
        color: "white"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Card {
        objectName: "_timerPanel"
        visible: false
        x: 60; y: 176; width: root.panelWidth - 120; height: 70
        color: Theme.surface
        Column {
            anchors.centerIn: parent
            spacing: 2
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Your VIP is active"; color: Theme.textOnDark; font { pixelSize: Theme.fontSmall; bold: true } }
            Item {
                objectName: "_timer"
                property var components: ["TimerEx"]
                anchors.horizontalCenter: parent.horizontalCenter
                width: paidTimerRow.width; height: 28
                Row {
                    id: paidTimerRow
                    spacing: 6
                    Text { text: "⏰"; font.pixelSize: 18 }
                    Text { objectName: "_text"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
    }
    Card {
        objectName: "_loopBenefitsPanel"
        property var components: ["LoopBenefitsPanel"]
        x: 20; y: 262; width: root.panelWidth - 40; height: 170
        color: Theme.surfaceDim
        Column {
            anchors { fill: parent; margins: 12 }
            spacing: 10
            BenefitBand { objectName: "_topOsa"; width: parent.width }
            BenefitBand { objectName: "_bottomOsa"; width: parent.width }
        }
    }
    VText {
        objectName: "_platformText"
        x: 30; y: 452; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        font { pixelSize: 12 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        spacing: 24
        VText {
            objectName: "_termsButton"
            property var components: ["Button"]
            text: "Terms of use"
            color: Theme.accent
            font { pixelSize: 13; underline: true }
            signal clicked()
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText {
            objectName: "_policyButton"
            property var components: ["Button"]
            text: "Privacy policy"
            color: Theme.accent
            font { pixelSize: 13; underline: true }
            signal clicked()
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
