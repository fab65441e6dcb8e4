import QtQuick
import "../../../../assets/Common"

// Emoji icons beside the Text of the same emoji and size, and two icons whose names draw nothing
// (a text past the icons' length, a size past theirs), for the engine's tests of the icons.
Item {
    width: 540; height: 300
    Rectangle { anchors.fill: parent; color: "white" }
    Text { objectName: "_giftText"; x: 20; y: 20; text: "🎁"; font.pixelSize: 30 }
    EmojiIcon { objectName: "_gift"; x: 80; y: 20; text: "🎁"; pixelSize: 30 }
    Text { objectName: "_medalText"; x: 20; y: 80; text: "🏅"; font.pixelSize: 36 }
    EmojiIcon { objectName: "_medal"; x: 80; y: 80; text: "🏅"; pixelSize: 36 }
    EmojiIcon { objectName: "_tooLong"; x: 160; y: 20; text: "🎁🎁🎁🎁🎁🎁🎁🎁🎁"; pixelSize: 30 }
    EmojiIcon { objectName: "_tooLarge"; x: 160; y: 80; text: "🎁"; pixelSize: 5000 }
}
