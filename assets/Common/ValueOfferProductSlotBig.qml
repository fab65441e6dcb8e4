import QtQuick

// A value offer's product in its big form: the picture its table gives the product type, its
// count below and the hint text the bubble shows on a press.
Item {
    property var components: ["ValueOfferProductSlotWithHintTMPLocalImage"]
    property bool isLocalImage: true
    property string productIcons: "1=emoji:🪙;3=emoji:🍀;14=emoji:🎡;15=emoji:👑;16=emoji:🏆;21=emoji:🗝️;23=emoji:🔑;29=emoji:🛡️;43=emoji:🎟️;51=emoji:💎;57=emoji:🍖;78=emoji:🔮"
    width: 84; height: 100
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 78; radius: 18; color: Theme.panelSoft
    }
    VImage {
        objectName: "_image"
        property var components: ["Image"]
        x: 10; y: 7; width: 64; height: 64
        emoji: "🎁"
    }
    Text {
        objectName: "_count"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        textFormat: Text.PlainText
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Text { objectName: "_hintPopupText"; visible: false; textFormat: Text.PlainText }
    Item { objectName: "_button"; property var components: ["Button"]; anchors.fill: parent }
}
