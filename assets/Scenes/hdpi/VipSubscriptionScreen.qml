import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Lists"
import "../../Widgets/hdpi/Vip"

// The VIP subscription: the subscription's benefits moving in two bands, the trial note, the time
// left of a running subscription and the packs.
VipScreenFrame {
    property var components: ["VipSubscriptionScreenView"]
    title: "VIP subscription"
    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👑"; font.pixelSize: 84 }
    Card {
        objectName: "_benefitsPanel"
        property var components: ["LoopBenefitsPanel"]
        width: parent.width; height: 200
        color: Theme.surfaceDim
        Column {
            anchors { fill: parent; margins: 14 }
            spacing: 12
            BenefitBand { objectName: "_topOsa"; width: parent.width }
            BenefitBand { objectName: "_bottomOsa"; width: parent.width }
        }
    }
    VText {
        objectName: "_trialTextInfo"
        visible: false
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Try it free: the first days of the subscription cost nothing"
        color: Theme.gold
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    Card {
        objectName: "_timerPanel"
        visible: false
        width: parent.width; height: 90
        color: Theme.surface
        Column {
            anchors.centerIn: parent
            spacing: 4
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Your VIP is active"; color: Theme.textOnDark; font { pixelSize: Theme.fontBody; bold: true } }
            Item {
                objectName: "_timer"
                property var components: ["TimerEx"]
                anchors.horizontalCenter: parent.horizontalCenter
                width: timerRow.width; height: 30
                Row {
                    id: timerRow
                    spacing: 6
                    Text { text: "⏰"; font.pixelSize: 20 }
                    Text { objectName: "_text"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
    }
    Rectangle {
        objectName: "_backGroundPacks"
        width: parent.width; height: 6; radius: 3
        color: "#33ffffff"
    }
}
