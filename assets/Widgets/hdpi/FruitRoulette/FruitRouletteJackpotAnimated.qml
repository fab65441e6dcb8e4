import QtQuick
import "../../../Common"

// A jackpot's logo as the win dialogs show it.
Item {
    property var components: ["FruitRouletteJackpotAnimatedPanel"]
    width: 200; height: 200
    Image { objectName: "_logo"; property var components: ["Image"]; anchors.fill: parent }
}
