import QtQuick
import Yunjie

// The scene's small print: what a thing costs, needs or does.
Label {
    size: Theme.small
    ink: Theme.muted
}
