import QtQuick
import "../../../Common"
import "../Leagues"

// A row of the roulette's winners top: place (a badge for the first three), photo, name, points.
Rectangle {
    property var components: ["FruitRouletteTopWinnerView"]
    width: 440; height: 64; radius: Theme.radiusSmall
    color: "#f3eefc"
    Image { objectName: "_placeBadge"; property var components: ["Image"]; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40 }
    Text { objectName: "_placeText"; x: 10; width: 40; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter
           color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    Rectangle {
        x: 60; anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 48; radius: 24; clip: true; color: Theme.surfaceRaised
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 28 }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
    }
    LeagueNameLine { objectName: "_name"; x: 120; anchors.verticalCenter: parent.verticalCenter; nameColor: Theme.textOnLight; nameWidth: 200 }
    Text { objectName: "_pointsText"; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
           color: Theme.accent; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
}
