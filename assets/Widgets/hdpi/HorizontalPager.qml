import QtQuick
import "../../Common"

// A swipe pager over rounded cards, with its dots and arrows.
Item {
    width: 500; height: 330
    Flickable {
        id: pager
        objectName: "_pager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 270
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width * 3
        contentHeight: height
        Repeater {
            model: [["🎁", "Gift sale", "#ff3d77"], ["👑", "VIP week", "#ffc940"], ["🍾", "New bottle", "#27c97a"]]
            Card {
                objectName: "page" + index
                x: index * pager.width + 10
                width: pager.width - 20; height: pager.height - 10
                color: Theme.surfaceRaised
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                       text: modelData[0]; font.pixelSize: 84 }
                Text { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                       text: modelData[1]; color: modelData[2]
                       font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            }
        }
    }
    Rectangle {
        objectName: "prevButton"
        property var components: ["Button"]
        signal clicked()
        x: 6; y: pager.height / 2 - 26
        width: 52; height: 52; radius: 26; color: "#66140626"
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font.pixelSize: 36 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "nextButton"
        property var components: ["Button"]
        signal clicked()
        x: pager.width - 58; y: pager.height / 2 - 26
        width: 52; height: 52; radius: 26; color: "#66140626"
        Text { anchors.centerIn: parent; text: "›"; color: "white"; font.pixelSize: 36 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Row {
        objectName: "_dots"
        property var components: ["PagerTogglePanel"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        spacing: 10
        property Component _pagerToggleTemplate: Component {
            Rectangle {
                property var components: ["PagerToggleColor"]
                signal clicked()
                width: 16; height: 16; radius: 8
                color: "white"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
