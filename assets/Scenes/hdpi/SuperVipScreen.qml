import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Vip"

// Super VIP: its daily coins and what each league win can bring, and the packs.
VipScreenFrame {
    property var components: ["SuperVipScreenView"]
    title: "Super VIP"
    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💎"; font.pixelSize: 84 }
    Card {
        width: parent.width; height: 120
        color: Theme.surface
        Row {
            anchors.centerIn: parent
            spacing: 10
            Text { text: "🪙"; font.pixelSize: 44; anchors.verticalCenter: parent.verticalCenter }
            VText {
                objectName: "_dailyRewardAmount"
                color: Theme.gold
                font { pixelSize: Theme.fontHeadline; bold: true }
                anchors.verticalCenter: parent.verticalCenter
            }
            VText { text: "every day"; color: Theme.textOnDark; font.pixelSize: Theme.fontBody; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Card {
        width: parent.width; height: 100
        color: Theme.surface
        VText {
            objectName: "_leagueMaxRewardText"
            anchors { fill: parent; margins: 16 }
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnDark
            font.pixelSize: Theme.fontBody
        }
    }
}
