import QtQuick
import "../../../Common"

// A contest subgroup: its title, its players with separators, and its prizes.
Card {
    property var components: ["ContestSubgroupWidget"]
    property Component _playerSlotPrefab: Component { ContestPlayerSot {} }
    property Component _playersSeparator: Component { Rectangle { width: 340; height: 1; color: "#33ffffff" } }
    property Component _productRewardPrefab: Component { ProductRewardSlotButton {} }
    width: 510; height: Math.max(players.height, 60) + 60
    color: Theme.surface
    Text { objectName: "_rewardTitleText"; x: 14; y: 10; color: Theme.gold
           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    Column {
        id: players
        objectName: "_playersContainer"
        x: 6; y: 46
        spacing: 2
        Text { objectName: "_noLeadersYetPlaceholder"; x: 8; visible: false; text: "No leaders yet"
               color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }
    Column {
        objectName: "_rewardsContainer"
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 46 }
        spacing: 8
        Rectangle {
            objectName: "_superrewardsButton"
            property var components: ["Button"]
            signal clicked()
            width: 110; height: 44; radius: 22
            color: Theme.accent
            visible: false
            Text { anchors.centerIn: parent; text: "🎁 Prizes"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
