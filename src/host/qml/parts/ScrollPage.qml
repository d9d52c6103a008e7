import QtQuick
import Yunjie

// A page whose column scrolls.
Page {
    default property alias scrolled: scroller.content

    ScrollColumn { id: scroller }
}
