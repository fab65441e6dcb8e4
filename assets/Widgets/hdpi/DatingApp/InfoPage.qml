import QtQuick
import "../../../Common"

// A page with a title and one button.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "InfoPageView"]
    anchors.fill: parent
    PageBackground {}

    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 } text: "✨"; font.pixelSize: 160 }
    PageCard {
        PageTitle { objectName: "_titleText"; text: "Your matches are ready" }
        DatingAppButton { objectName: "_button"; text: "Show me"; baseColor: Theme.positive; edgeColor: Theme.positiveDark }
    }
}
