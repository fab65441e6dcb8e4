import QtQuick

// Two empty grids of three places a line, one filled across and one down, for their measure.
Item {
    width: 800; height: 800
    Grid {
        objectName: "_across"
        columns: 3
        columnSpacing: 12; rowSpacing: 10
        leftPadding: 4; rightPadding: 6; topPadding: 2; bottomPadding: 3
    }
    Grid {
        objectName: "_down"
        flow: Grid.TopToBottom
        rows: 3
        columnSpacing: 12; rowSpacing: 10
    }
}
