import QtQuick
import "../../../Common"

// A page whose content comes from the content template the page names.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "UniversalPageView"]
    anchors.fill: parent
    PageBackground {}

    Item { objectName: "_contentTransform"; anchors.fill: parent }
}
