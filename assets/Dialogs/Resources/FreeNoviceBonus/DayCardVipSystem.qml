import QtQuick
import "../../../Common"

// A day of the free bonus for a VIP system player: the day's coins, what they would be at the
// top VIP level, a button to take them and one to the VIP levels.
DayCardFrame {
    property var components: ["VipSystemDailyRewardView"]
    width: 200; height: 300
    RewardItem {
        objectName: "_item0"
        y: 40; width: parent.width; height: 250
        Item {
            objectName: "_vipSystemView"
            property var components: ["SubRewardItemVipSystemView"]
            anchors.fill: parent
            Item { objectName: "_animateRect"; x: parent.width / 2 - 20; y: 0; width: 40; height: 40 }
            Text { objectName: "_imageSmall"; anchors.right: parent.right; anchors.rightMargin: 12; y: 0; text: "👑"; font.pixelSize: 28 }
            Text { objectName: "_imageBig"; visible: false; anchors.right: parent.right; anchors.rightMargin: 6; y: -6; text: "👑"; font.pixelSize: 48 }
            Rectangle {
                objectName: "_promoPanel"
                y: 100; width: parent.width - 20; height: 44; radius: 12
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.panelSoft
                Row {
                    anchors.centerIn: parent; spacing: 6
                    Text { text: "VIP"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                    Text {
                        objectName: "_bonusAmount"
                        color: Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Text { text: "🪙"; font.pixelSize: 18 }
                }
            }
            PillButton {
                objectName: "_coinsButton"
                y: 152; width: parent.width - 20; height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
                text: "Collect"
            }
            PillButton {
                objectName: "_goToVipButton"
                y: 198; width: parent.width - 20; height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                text: "VIP"
            }
        }
    }
}
