import QtQuick
import Qt.labs.qmlmodels
import "../../../../assets/Common"

// Lists for the adapter tests: one template, a grid, a looped picker, rows of several heights and a
// chat with two line kinds.
Item {
    width: 540; height: 960
    ListView {
        objectName: "_simple"
        property var components: ["TestSimpleAdapter"]
        x: 0; y: 0; width: 260; height: 300
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: VListItem {
            property var components: ["TestItemView"]
            width: 260; height: 50
            Text { objectName: "_label" }
        }
    }
    GridView {
        objectName: "_grid"
        property var components: ["TestGridAdapter"]
        x: 270; y: 0; width: 260; height: 300
        cellWidth: 130; cellHeight: 100
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: VListItem {
            property var components: ["TestItemView"]
            width: 130; height: 100
            Text { objectName: "_label" }
        }
    }
    ListView {
        objectName: "_looped"
        property var components: ["TestLoopedAdapter"]
        x: 0; y: 310; width: 260; height: 150
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: VListItem {
            property var components: ["TestGetterItemView"]
            width: 260; height: 50
            Text { objectName: "_label" }
        }
    }
    // Rows as tall as their text, one to four lines.
    ListView {
        objectName: "_varying"
        property var components: ["TestLinesAdapter"]
        x: 0; y: 620; width: 260; height: 300
        clip: true; reuseItems: true; cacheBuffer: 0
        spacing: 4
        delegate: VListItem {
            property var components: ["TestLinesItemView"]
            width: 260; height: label.height + 10
            Text { id: label; objectName: "_label"; y: 5; textFormat: Text.PlainText; font.pixelSize: 16 }
        }
    }
    ListView {
        objectName: "_chat"
        property var components: ["VerticalScrollerOsaAdapter"]
        x: 270; y: 310; width: 260; height: 300
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "ChatMessage"
                VListItem {
                    property var components: ["TestChatLineWidget"]
                    width: 260; height: 50
                    Text { objectName: "_text" }
                }
            }
            DelegateChoice {
                roleValue: "ChatTopicMessage"
                VListItem {
                    property var components: ["TestTopicWidget"]
                    width: 260; height: 50
                    Text { objectName: "_text" }
                }
            }
        }
    }
}
