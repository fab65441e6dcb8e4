import QtQuick
import "../../assets/Widgets/hdpi"

// The truth-or-dare table's middle with its own task, as the room screen has them, for the tests.
Item {
    width: 400; height: 400
    Item {
        objectName: "_toDLoopPanel"
        property var components: ["ToDLoopPanel"]
        visible: false
        width: 260; height: 150
        Item {
            objectName: "_toDCentralInfoPanel"
            property var components: ["ToDCentralInfoPanel"]
            anchors.fill: parent
            Text { objectName: "_infoText"; textFormat: Text.PlainText }
            Text { objectName: "_activityText"; visible: false; textFormat: Text.PlainText }
            Text { objectName: "_countdownText"; visible: false }
            Text { objectName: "_statusText"; visible: false; textFormat: Text.PlainText }
            Row {
                objectName: "_choicePanel"
                visible: false
                Item { objectName: "_truthButton"; property var components: ["Button"]; signal clicked(); width: 40; height: 20 }
                Item { objectName: "_dareButton"; property var components: ["Button"]; signal clicked(); width: 40; height: 20 }
            }
            Item {
                objectName: "_avatarZone"
                visible: false
                Item {
                    objectName: "_choiceIcon"
                    visible: false
                    Item { objectName: "_truthIcon" }
                    Item { objectName: "_dareIcon"; visible: false }
                }
            }
        }
        ToDTaskPanel { objectName: "_toDPanel"; visible: false; width: 400; height: 460 }
    }
}
