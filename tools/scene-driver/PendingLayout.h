#pragma once

class QQuickItem;

// Qt Quick positions a Column's children, and lays out a text, only when it next draws; virtual
// frames never draw, so the driver lays out what is pending before it measures or presses, and
// sees the layout a finger would see.
void layOutPendingItems(QQuickItem &root);
