import QtQuick
import "../../../Common"

// A rule of the roulette with its number.
Row {
    property var components: ["FruitFaqInfoItem"]
    spacing: 12
    Rectangle {
        width: 36; height: 36; radius: 18; color: Theme.accent
        Text { objectName: "_indexText"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Text { objectName: "_text"; width: 380; wrapMode: Text.WordWrap; color: Theme.textOnLight; textFormat: Text.PlainText
           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
}
