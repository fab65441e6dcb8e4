import QtQuick
import "../../../Common"

// A page of the profile's leagues pager: the pager places and sizes the page, while the card on
// it keeps growing with what it holds (a cup grid that opens), so the pager can follow its height.
Item {
    id: page
    property alias title: card.title
    default property alias content: card.content
    readonly property real blockHeight: card.height
    // The room at each side of the card, so a neighbour page's card and shadow stay off the page.
    property real inset: 0
    width: parent ? parent.width : 480
    height: card.height
    Block { id: card; x: page.inset; width: page.width - 2 * page.inset }
}
