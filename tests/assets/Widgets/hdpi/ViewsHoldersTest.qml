import QtQuick
import Qt.labs.qmlmodels
import "../../../../assets/Common"

// Lists for the row-holder tests: rows that size themselves, and a scroller with one template.
Item {
    width: 540; height: 960
    ListView {
        objectName: "_fitted"
        property var components: ["TestFittedAdapter"]
        x: 0; y: 0; width: 260; height: 400
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: VListItem {
            property var components: ["ContentSizeFitter", "FittedItemView"]
            width: 260; height: 20
            implicitHeight: 40 + (itemIndex % 3) * 10
        }
    }
    ListView {
        objectName: "_chat"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "ChatMessage"
        x: 270; y: 0; width: 260; height: 400
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "ChatMessage"
                VListItem {
                    property var components: ["ClickElementWidget"]
                    width: 260; height: 50
                }
            }
            DelegateChoice {
                roleValue: "ChatTopicMessage"
                VListItem {
                    property var components: ["ClickElementWidget"]
                    width: 260; height: 50
                }
            }
            // An element kind without a template takes no room and gets no row binding.
            DelegateChoice { VListItem { width: 0; height: 0; visible: false } }
        }
    }
}
