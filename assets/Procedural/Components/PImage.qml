import QtQuick
import QtQuick.Layouts

// A procedural picture: a texture from the content host or a picture of the app's atlases.
Image {
    property var components: ["RawPicture"]
    width: 64
    height: 64
    fillMode: Image.Stretch
}
