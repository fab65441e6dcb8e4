import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The albums of the social network the player signed in with: a tap opens an album's photos.
ListScreenFrame {
    property var components: ["PhotoAlbumsScreenView"]
    title: "Albums"
    Flickable {
        anchors.fill: parent
        contentHeight: grid.height
        clip: true
        Flow { id: grid; objectName: "_itemsGrid"; width: parent.width; spacing: Theme.spacing }
    }
    property Component _itemPrefab: Component {
        Rectangle {
            property var components: ["Button", "PhotoAlbumItem"]
            signal clicked()
            width: 216; height: 268
            radius: Theme.radiusMedium
            color: Theme.surface
            Rectangle {
                id: cover
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
                height: 196; radius: Theme.radiusSmall
                color: Theme.surfaceDim
                clip: true
                Text { anchors.centerIn: parent; text: "🖼️"; font.pixelSize: 56 }
                Image {
                    objectName: "_coverImage"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
            }
            VText { objectName: "_titleText"; text: ""; x: 14; anchors { top: cover.bottom; topMargin: 8 } width: parent.width - 28; color: Theme.textOnDark; font.bold: true; elide: Text.ElideRight; wrapMode: Text.NoWrap }
            VText { objectName: "_countText"; text: ""; x: 14; anchors { top: cover.bottom; topMargin: 36 } width: parent.width - 28; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
