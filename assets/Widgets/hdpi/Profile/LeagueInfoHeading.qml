import QtQuick
import "../../../Common"

// Where a player or a clan takes part now: the title, the time left, the cup and the points.
// Set objectName and the view's component where it is placed.
Item {
    // Names for the points row and its icon where a screen needs to reach them.
    property string pointsRowName: ""
    property string pointsIconName: ""
    width: parent ? parent.width : 480
    height: 112
    Image {
        objectName: "_cupImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        width: 84; height: 84
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        fillMode: Image.PreserveAspectFit
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 48; z: -1 }
    }
    Column {
        anchors { left: parent.left; right: parent.right; leftMargin: 96; verticalCenter: parent.verticalCenter }
        spacing: 4
        VText { objectName: "_titleText"; color: "white"; width: parent.width; font { pixelSize: Theme.fontSmall; bold: true } }
        VText {
            objectName: "_timerText"
            property var components: ["Timer"]
            color: Theme.textOnDarkDim; width: parent.width; font.pixelSize: Theme.fontSmall
        }
        Row {
            objectName: pointsRowName
            spacing: 6
            Text { objectName: pointsIconName; text: "⭐"; font.pixelSize: 16 }
            VText { objectName: "_countTitleText"; color: Theme.textOnDarkDim; wrapMode: Text.NoWrap; font.pixelSize: Theme.fontSmall }
            VText { objectName: "_countText"; color: Theme.gold; wrapMode: Text.NoWrap; font { pixelSize: Theme.fontSmall; bold: true } }
        }
    }
}
