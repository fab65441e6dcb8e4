import QtQuick

// Texts drawn with each of the styles, for the engine's tests of what a styled text may show.
Item {
    width: 540; height: 300
    Rectangle { anchors.fill: parent; color: "#3a1a5e" }
    Text { objectName: "_outline"; x: 20; y: 20; width: 500; height: 60; color: "white"; font { pixelSize: 40; bold: true }
           style: Text.Outline; styleColor: "black" }
    Text { objectName: "_raised"; x: 20; y: 100; width: 500; height: 60; color: "white"; font { pixelSize: 40; bold: true }
           style: Text.Raised; styleColor: "black" }
    Text { objectName: "_sunken"; x: 20; y: 180; width: 500; height: 60; color: "white"; font { pixelSize: 40; bold: true }
           style: Text.Sunken; styleColor: "black" }
}
