import QtQuick

// A picture element for the Image handle: a sprite or texture source, a tint where the renderer
// can draw one, a fill amount that cuts it from the left (horizontal) or the bottom.
Item {
    id: root
    property alias source: picture.source
    property alias fillMode: picture.fillMode
    property alias sourceSize: picture.sourceSize
    property alias sourceClipRect: picture.sourceClipRect
    property alias cache: picture.cache
    property color tint: "white"
    property string emoji: ""
    property real fillAmount: 1
    property bool fillHorizontal: true
    clip: fillAmount < 1
    Item {
        width: root.fillHorizontal ? root.width * root.fillAmount : root.width
        height: root.fillHorizontal ? root.height : root.height * root.fillAmount
        anchors.bottom: parent.bottom
        clip: true
        Image {
            id: picture
            width: root.width
            height: root.height
            anchors.bottom: parent.bottom
            visible: root.emoji.length === 0
        }
        Text {
            anchors.fill: parent
            visible: root.emoji.length > 0
            text: root.emoji
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Sized from the box at once: fitting by search lays an emoji out at many sizes, and
            // each size decodes the colour glyph afresh.
            font.pixelSize: Math.max(4, Math.min(width, height) * 0.78)
        }
    }
}
