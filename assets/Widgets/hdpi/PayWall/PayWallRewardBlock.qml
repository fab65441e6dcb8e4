import QtQuick
import "../../../Common"

// The pay wall's reward: the coins a pack brings and its league bonus.
Rectangle {
    property var components: ["PayWallRewardView"]
    width: 360; height: 110
    radius: Theme.radiusMedium
    color: Theme.panelSoft
    Row {
        anchors.centerIn: parent
        spacing: 18
        Column {
            spacing: 2
            Row {
                spacing: 6
                Text { text: "🪙"; font.pixelSize: 34 }
                VText { objectName: "_coinsText"; color: Theme.textOnLight; font { pixelSize: Theme.fontTitle; bold: true } }
            }
            VText { objectName: "_coinsDescriptionText"; text: "coins{amount}"; color: Theme.textOnLightDim; font.pixelSize: 15 }
        }
        Rectangle { width: 2; height: 70; color: "#22000000" }
        Column {
            spacing: 2
            Row {
                spacing: 6
                Text { text: "❤️"; font.pixelSize: 30 }
                VText { objectName: "_percentText"; color: Theme.accent; font { pixelSize: Theme.fontTitle; bold: true } }
            }
            VText { text: "league points"; color: Theme.textOnLightDim; font.pixelSize: 15 }
        }
    }
}
