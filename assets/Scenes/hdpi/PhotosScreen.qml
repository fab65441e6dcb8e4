import QtQuick
import Qt.labs.qmlmodels
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The photos of one album, three to a row: the player marks one and saves it as the profile photo.
Rectangle {
    id: frame
    property var components: ["PhotosScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        objectName: "_titleText"
        text: ""
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        width: Math.min(implicitWidth, frame.width - 160)
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    ListView {
        objectName: "_verticalScroller"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "PhotoItemsRow"
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: save.top; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "PhotoItemsRow"
                VListItem {
                    id: row
                    property var components: ["PhotoItemsRow"]
                    width: ListView.view ? ListView.view.width : 0
                    height: (width - 20) / 3
                    Row { objectName: "_itemsContainer"; anchors.fill: parent; spacing: 10 }
                    property Component _itemPrefab: Component {
                        Rectangle {
                            property var components: ["Button", "PhotoItem"]
                            signal clicked()
                            width: (row.width - 20) / 3; height: width
                            radius: Theme.radiusSmall
                            color: Theme.surfaceDim
                            clip: true
                            Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 40 }
                            Image {
                                objectName: "_image"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectCrop
                            }
                            Rectangle {
                                objectName: "_selectedImage"
                                anchors.fill: parent
                                radius: parent.radius
                                color: "transparent"
                                border { color: Theme.gold; width: 5 }
                                Rectangle {
                                    anchors { right: parent.right; top: parent.top; margins: 8 }
                                    width: 32; height: 32; radius: 16; color: Theme.gold
                                    Text { anchors.centerIn: parent; text: "✓"; color: Theme.textOnLight; font { pixelSize: 18; bold: true } }
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
            }
        }
    }
    PillButton {
        id: save
        objectName: "_saveButton"
        text: "Save"
        width: 300
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
