import QtQuick
import "../../../Common"

// A jackpot's logo as the win dialogs show it.
Item {
    property var components: ["FruitRouletteJackpotAnimatedPanel"]
    width: 200; height: 200
    Item {
        // The shine behind the logo, in the jackpot's skin.
        objectName: "_shine"
        property var components: ["SkeletonAnimation"]
        property string skeletonData: "Skeletons/jackpot"
        property string startingAnimation: "animation"
        anchors.fill: parent
    }
    Image { objectName: "_logo"; property var components: ["Image"]; anchors.fill: parent }
}
