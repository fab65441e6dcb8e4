import QtQuick

// Nested scroll areas for the pointer tests: a horizontal strip of two pages, the first a
// vertical list of tall rows, the second a plain page; a button and a drag catcher on top.
Item {
    width: 400; height: 600
    Flickable {
        objectName: "outer"
        x: 0; y: 0; width: 400; height: 400
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: 800; contentHeight: 400
        Flickable {
            objectName: "inner"
            x: 0; y: 0; width: 400; height: 400
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentWidth: 400; contentHeight: 1200
            Rectangle { objectName: "row"; x: 0; y: 0; width: 400; height: 1200; color: "#7c4aa8" }
        }
        Rectangle { objectName: "page2"; x: 400; y: 0; width: 400; height: 400; color: "#ff3d77" }
    }
    Rectangle {
        objectName: "button"
        property var components: ["Button"]
        signal clicked()
        x: 0; y: 420; width: 180; height: 80; color: "#27c97a"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle { objectName: "catcher"; x: 200; y: 420; width: 200; height: 180; color: "#ffc940" }
}
