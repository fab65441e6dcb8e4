import QtQuick
import Qt.labs.qmlmodels
import "../../../../assets/Common"

// A long list with three kinds of rows, used by the engine's own tests.
DialogFrame {
    panelWidth: 460
    panelHeight: 640
    ListView {
        objectName: "_list"
        anchors { fill: parent; margins: 16 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "header"
                VListItem {
                    width: ListView.view ? ListView.view.width : 0
                    height: 56
                    VText { objectName: "_label"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            // A row as tall as its wrapped text, which it gets only once bound.
            DelegateChoice {
                roleValue: "note"
                VListItem {
                    width: ListView.view ? ListView.view.width : 0
                    height: note.implicitHeight + 12
                    VText { id: note; objectName: "_label"; x: 12; y: 6; width: parent.width - 24; wrapMode: Text.Wrap }
                }
            }
            DelegateChoice {
                roleValue: "line"
                VListItem {
                    width: ListView.view ? ListView.view.width : 0
                    height: 44
                    property Component _tag: Component { Item { objectName: "tag"; width: 20; height: 20 } }
                    Rectangle { anchors.fill: parent; anchors.margins: 2; radius: Theme.radiusSmall; color: Theme.panelSoft }
                    VText { objectName: "_label"; x: 12; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
