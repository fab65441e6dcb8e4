import QtQuick
import "../../../Common"

// A past bet of the player: the round and when, the winning fruit, a row per fruit bet on.
Rectangle {
    property var components: ["FruitRouletteBetRecordView"]
    property Component _fruitTemplate: Component {
        Rectangle {
            property var components: ["SelectedFruitBetView"]
            property string _lastRowSprite: "Sprites/fruit_roulette_last_bet_row.png"
            width: 440; height: 40
            color: "transparent"
            Image { objectName: "_background"; property var components: ["Image"]; anchors.fill: parent; opacity: 0.15 }
            Text { objectName: "_fruitTitleText"; x: 12; anchors.verticalCenter: parent.verticalCenter
                   color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Text { objectName: "_betValueText"; x: 200; anchors.verticalCenter: parent.verticalCenter
                   color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            Text { objectName: "_statusText"; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                   textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            Rectangle { objectName: "_separator"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#22000000" }
        }
    }
    width: 460; height: column.height + 20; radius: Theme.radiusMedium
    color: "#f3eefc"
    Column {
        id: column
        x: 10; y: 10
        spacing: 4
        Row {
            spacing: 12
            Text { objectName: "_roundText"; color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_dateText"; color: Theme.textOnLightDim; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        }
        Text { objectName: "_winningFruitText"; color: Theme.accent; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Column { objectName: "_fruitsContainer"; spacing: 0 }
    }
}
