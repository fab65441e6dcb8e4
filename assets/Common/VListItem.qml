import QtQuick

// The root of a list row: the VirtualList handle binds it by its index.
Item {
    property int itemIndex: index
    property string kind: model.kind
    // A row the view let go waits in its pool, still holding its last index: it stands for no
    // index until the view takes it back, maybe for that same index and kind.
    property bool pooled: false
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
    GridView.onPooled: pooled = true
    GridView.onReused: pooled = false
}
