import QtQuick
import Qt.labs.qmlmodels
import "../../Common"

// The room chat: a virtualised list of lines in rounded bubbles.
Card {
    width: 500; height: 600
    color: Theme.surfaceDim
    ListView {
        objectName: "_list"
        property var components: ["VerticalScrollerOsaAdapter"]
        // The element kinds the row templates below show.
        property string elementTemplates: "line,notice"
        anchors { fill: parent; margins: 12 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 6
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "line"
                VListItem {
                    property var components: ["SimpleTextElementWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 44
                    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.surface }
                    Text {
                        objectName: "_text"
                        x: 14; width: parent.width - 28
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    }
                }
            }
            DelegateChoice {
                roleValue: "notice"
                VListItem {
                    property var components: ["SimpleTextElementWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 36
                    Text {
                        objectName: "_text"
                        anchors.centerIn: parent
                        color: Theme.gold
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; italic: true }
                    }
                }
            }
            // An element kind without a template takes no room and gets no row binding.
            DelegateChoice { VListItem { width: 0; height: 0; visible: false } }
        }
    }
}
