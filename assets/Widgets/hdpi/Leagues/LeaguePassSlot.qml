import QtQuick
import "../../../Common"

// The player's league and the league a pass leads to, each a cup over its name.
Row {
    property var components: ["LeaguePassSlot"]
    spacing: 24
    Column {
        width: 120
        spacing: 4
        Item {
            x: 24
            width: 72; height: 72
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 44 }
            Image { objectName: "_currentLeagueIcon"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Text { objectName: "_currentLeagueName"; width: 120; horizontalAlignment: Text.AlignHCenter
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Text { anchors.verticalCenter: parent.verticalCenter; text: "➡️"; font.pixelSize: 32 }
    Column {
        width: 120
        spacing: 4
        Item {
            x: 24
            width: 72; height: 72
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 44 }
            Image { objectName: "_leagueIcon"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Text { objectName: "_leagueName"; width: 120; horizontalAlignment: Text.AlignHCenter
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
}
