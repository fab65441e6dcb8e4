import QtQuick
import QtQuick.Layouts
import "../../Common"

// A row of cards paged sideways, the middle one centred, with an arrow on each side; the holder
// shows instead while the list is empty.
Item {
    implicitHeight: 620
    Image {
        objectName: "_background"
        property var components: ["RawPicture"]
        anchors.fill: parent
    }
    Flickable {
        id: pagerScroll
        objectName: "_scrollRect"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragOverBounds
        contentWidth: pagerRow.implicitWidth + 2 * pagerPad.x
        contentHeight: height
        // The first and the last card can stand in the middle too. The margin is the holder's: the
        // row itself is placed by the code that fills it, which would undo a margin of its own.
        Item {
            id: pagerPad
            x: Math.max(0, (pagerScroll.width - 480) / 2)
            width: pagerRow.implicitWidth
            height: pagerScroll.height
            RowLayout {
                id: pagerRow
                objectName: "_children"
                height: pagerScroll.height
                spacing: 0
            }
        }
    }
    Item {
        objectName: "_noContentParent"
        anchors.fill: parent
    }
    Item {
        objectName: "_buttonsRt"
        anchors.fill: parent
        RowLayout {
            objectName: "_buttonsLayout"
            anchors.centerIn: parent
            spacing: 300
            MouseArea {
                objectName: "_leftButton"
                Layout.preferredWidth: 90
                Layout.preferredHeight: 200
                opacity: enabled ? 1 : 0.35
                Text { anchors.centerIn: parent; text: "‹"; color: Theme.textOnDark; font.pixelSize: 72; font.bold: true }
                Image {
                    objectName: "_leftButtonIcon"
                    property var components: ["RawPicture"]
                    anchors.centerIn: parent
                    width: 56
                    height: 56
                }
            }
            MouseArea {
                objectName: "_rightButton"
                Layout.preferredWidth: 90
                Layout.preferredHeight: 200
                opacity: enabled ? 1 : 0.35
                Text { anchors.centerIn: parent; text: "›"; color: Theme.textOnDark; font.pixelSize: 72; font.bold: true }
                Image {
                    objectName: "_rightButtonIcon"
                    property var components: ["RawPicture"]
                    anchors.centerIn: parent
                    width: 56
                    height: 56
                }
            }
        }
    }
}
