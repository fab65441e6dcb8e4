import QtQuick
import "../../../Common"
import "../"

// A winner of a round: the player's icon, name and points.
Column {
    property var components: ["BetWinnerView"]
    width: 120; spacing: 4
    PlayerIcon { objectName: "_playerIcon"; anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96 }
    Text { objectName: "_nameText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
           color: Theme.textOnDark; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    Text { objectName: "_pointsText"; width: parent.width; horizontalAlignment: Text.AlignHCenter
           color: Theme.gold; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
}
