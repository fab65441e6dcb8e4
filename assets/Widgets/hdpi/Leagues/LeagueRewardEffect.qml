import QtQuick
import "../../../Common"

// An effect reward: the effect's picture inside its rarity frame; a press previews it.
Item {
    id: root
    property var components: ["Button", "LeagueRewardEffect"]
    signal clicked()
    width: 96; height: 96
    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
    Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
    Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 44 }
    Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 8 } fillMode: Image.PreserveAspectFit }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
}
