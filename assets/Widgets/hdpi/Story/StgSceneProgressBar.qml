import QtQuick
import "../../../Common"

// The scene's stages as pieces in a row, made from the piece template, one per stage.
Item {
    property var components: ["StgSceneProgressBar"]
    property Component _barPiece: Component { StgBarPiece {} }
    width: Math.max(place.width + 18, 24); height: 24
    Row {
        id: place
        objectName: "_barPlace"
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 3
    }
}
